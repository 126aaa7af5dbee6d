#pragma once
// The search of the editors: a case-sensitive substring test on the bytes of a record's text.
// Nothing is trimmed and there are no wildcards; an empty search text matches nothing.
#include <cstring>
#include <string>
#include <string_view>

class TTextSearch {
public:
    explicit TTextSearch(std::string needle) : FNeedle(std::move(needle)) {}

    bool Matches(std::string_view key) const {
        const std::size_t n = FNeedle.size();
        if (n == 0 || key.size() < n)
            return false;
        const char first = FNeedle[0];
        const char* p = key.data();
        const char* const last = key.data() + (key.size() - n);
        while (p <= last) {
            p = static_cast<const char*>(
                std::memchr(p, first, static_cast<std::size_t>(last - p) + 1));
            if (!p)
                return false;
            if (std::memcmp(p + 1, FNeedle.data() + 1, n - 1) == 0)
                return true;
            ++p;
        }
        return false;
    }

private:
    std::string FNeedle;
};
