#pragma once
// Common ground of the store tests: a temporary folder, and the lists loaded from a file
// made by the builder.
#include "store/qnCity.h"
#include "store/qnClub.h"
#include "store/qnClubComp.h"
#include "store/qnCommon.h"
#include "store/qnContinent.h"
#include "store/qnName.h"
#include "store/qnNation.h"
#include "store/qnOfficial.h"
#include "store/qnPreference.h"
#include "store/qnStadium.h"
#include "store/qnStaff.h"
#include "tests/support/SaveGameBuilder.h"
#include "tests/support/StoreLists.h"

#include <gtest/gtest.h>

#include <dirent.h>

namespace testing_support {

inline int OpenFileDescriptors() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
    }
    return count;
}

template <class R> R Blank(std::int32_t id) {
    R r{};
    if constexpr (requires { r.ID; })
        r.ID = id;
    return r;
}

class StoreTest : public ::testing::Test {
protected:
    TempDir Dir;
    std::filesystem::path SavePath = Dir.File("game.sav");

    void Open(const SaveGameBuilder& builder) {
        builder.WriteTo(SavePath);
        OpenSaveGame(SavePath.string());
    }
    Bytes FileBytes() const { return ReadFile(SavePath); }
    void TearDown() override { FreeSaveGame(); }
};

// Expects that only the bytes in [from, from + count) differ between two file images of the
// same size.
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
