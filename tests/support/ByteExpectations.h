#pragma once
// Checks on file images after a write.
#include "tests/support/SaveGameBuilder.h"

#include <gtest/gtest.h>

namespace testing_support {

// Expects that only the bytes in [from, from + count) may differ between two file images,
// and that the file kept its size.
inline void ExpectOnlyChanged(const Bytes& before, const Bytes& after, std::size_t from,
                              std::size_t count) {
    ASSERT_EQ(before.size(), after.size()) << "the file's size changed";
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i >= from && i < from + count)
            continue;
        ASSERT_EQ(before[i], after[i]) << "byte " << i << " outside the record changed";
    }
}

} // namespace testing_support
