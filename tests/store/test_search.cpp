// The editors' text search on record bytes.
#include "store/qnSearch.h"

#include <gtest/gtest.h>

namespace {

// Runs the text search over pairs of needle and key, comparing bytes exactly, with no folding of
// case and no trimming of spaces.
struct SearchCase {
    const char* needle;
    std::string_view key;
    bool matches;
};

class TextSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(TextSearch, IsACaseSensitiveSubstringTest) {
    const SearchCase c = GetParam();
    EXPECT_EQ(TTextSearch(c.needle).Matches(c.key), c.matches) << c.needle << " in " << c.key;
}

// An empty needle matches nothing, not even an empty key. "aab" is found from the second letter of
// "aaab", after a partial match at the first. The last key needs its explicit length, since a
// plain literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextSearch,
    ::testing::Values(SearchCase{"Europ", "Europe", true}, SearchCase{"europ", "Europe", false},
                      SearchCase{"", "Europe", false}, SearchCase{"", "", false},
                      SearchCase{"pe", "Europe", true}, SearchCase{"Europe!", "Europe", false},
                      SearchCase{" Europe", "Europe", false}, SearchCase{"a b", "Ana  b", false},
                      SearchCase{"a b", "Ana b", true},
                      SearchCase{"\x8A",
                                 "\x8A"
                                 "koda",
                                 true},
                      SearchCase{"aab", "aaab", true},
                      SearchCase{"e", std::string_view("\0e", 2), true}));

} // namespace
