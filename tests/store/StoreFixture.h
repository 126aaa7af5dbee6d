/*
 * Writes a save game made by the builder to a temporary file and opens it as the store's current
 * one, so that tests can load lists from it, write records and compare the file's bytes. Open may
 * be called again within a test: it replaces the file at the same path. TearDown frees the save
 * game while the folder object still exists.
 */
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
#include "tests/support/ByteExpectations.h"
#include "tests/support/SaveGameBuilder.h"
#include "tests/support/StoreLists.h"

#include <gtest/gtest.h>

#include <dirent.h>

namespace testing_support {

// The count includes "." and ".." and the descriptor that opendir itself holds, so only the
// difference between two calls means anything.
inline int OpenFileDescriptors() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
    }
    return count;
}

// A zeroed record; the ID is set only in types that have one, decided at compile time.
template <class R> R Blank(std::int32_t id) {
    R r{};
    if constexpr (requires { r.ID; })
        r.ID = id;
    return r;
}

class StoreTest : public ::testing::Test {
protected:
    TempDir Dir;
    // Built from Dir, which must therefore be declared first.
    std::filesystem::path SavePath = Dir.File("game.sav");

    void Open(const SaveGameBuilder& builder) {
        builder.WriteTo(SavePath);
        OpenSaveGame(SavePath.string());
    }
    Bytes FileBytes() const { return ReadFile(SavePath); }
    void TearDown() override { FreeSaveGame(); }
};

} // namespace testing_support
