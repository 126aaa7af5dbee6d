// Opening the savegame, reading the table directory and the count rule.
#include "tests/store/StoreFixture.h"

using namespace testing_support;

namespace {

// Checks how a savegame is opened into the shared SaveGameStream and how the table descriptors
// turn into offsets and record counts. The tests mostly build a small file, open it and then read
// through that stream, either directly or by loading a list. Since the stream is global, the tests
// also watch which file it belongs to and how many descriptors stay open.
class SaveGameFile : public StoreTest {};

TEST_F(SaveGameFile, OpenSaveGameNeverCreatesAFileAndKeepsTheHeldStreamOnFailure) {
    Open(EmptySaveGame());
    rtl::TFileStream* held = SaveGameStream.get();
    const auto missing = Dir.File("missing.sav");
    try {
        OpenSaveGame(missing.string());
        FAIL() << "no error";
    } catch (const rtl::EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file " + missing.string());
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    // The same object is still held: a failed open must not replace or free the stream in use.
    EXPECT_EQ(SaveGameStream.get(), held);
}

TEST_F(SaveGameFile, ADirectoryCannotBeOpenedAsASavegame) {
    EXPECT_THROW(OpenSaveGame(Dir.Path().string()), rtl::EFOpenError);
    // Nothing was opened before, so the failed open must leave no half-made stream behind.
    EXPECT_EQ(SaveGameStream, nullptr);
}

TEST_F(SaveGameFile, OpeningASecondFileClosesTheFirstAndLaterReadsGoToTheSecond) {
    // Taken before the first open, so a descriptor leaked by any later step shows as a higher
    // count.
    const int before = OpenFileDescriptors();
    SaveGameBuilder first = EmptySaveGame();
    first.Header(7);
    Open(first);
    EXPECT_EQ(OpenFileDescriptors(), before + 1);

    const auto second = Dir.File("second.sav");
    std::vector<TplContinent> continents = {Blank<TplContinent>(0)};
    EmptySaveGame().Records(SlotContinents, continents).WriteTo(second);
    for (int i = 0; i < 5; ++i)
        OpenSaveGame(second.string());
    EXPECT_EQ(OpenFileDescriptors(), before + 1);

    // The first file's header was set to 7, so reading 3 proves that the bytes come from the
    // second one.
    std::int32_t header = 0;
    SaveGameStream->Seek(0);
    SaveGameStream->ReadBuffer(&header, 4);
    EXPECT_EQ(header, 3);
    TplContinents list;
    list.Load();
    EXPECT_EQ(list.RecCount, 1);
    FreeSaveGame();
    EXPECT_EQ(OpenFileDescriptors(), before);
}

TEST_F(SaveGameFile, ReadTableInfoReadsTheDescriptorAndLeavesTheStreamAtTheTable) {
    SaveGameBuilder b = EmptySaveGame();
    b.Descriptor(SlotCities, 6000, 560);
    b.Truncate(7000);
    Open(b);
    // Both start at a value the descriptor does not hold, so each must really be written: 560
    // bytes of 56-byte records give 10.
    std::int32_t offset = -5, count = -5;
    ReadTableInfo(DescriptorPos(SlotCities), offset, count, 56);
    EXPECT_EQ(offset, 6000);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(SaveGameStream->Position(), 6000);
}

TEST_F(SaveGameFile, ADescriptorCutShortByTheEndOfTheFileKeepsWhatTheFieldsHeld) {
    SaveGameBuilder b;
    // The file ends after the offset and two of the four bytes of the size.
    b.Descriptor(SlotPlayers, 300, 0x01020304).Truncate(DescriptorPos(SlotPlayers) + 6);
    Open(b);
    // The size is stored low byte first, so the two bytes present are 04 and 03. They replace the
    // low half of 0x7F7F0000 and give 0x7F7F0304; the record size of 1 leaves that value as it is.
    std::int32_t offset = 0, count = 0x7F7F0000;
    ReadTableInfo(DescriptorPos(SlotPlayers), offset, count, 1);
    EXPECT_EQ(offset, 300);
    EXPECT_EQ(count, 0x7F7F0304);
}

struct CountCase {
    std::int32_t tableBytes;
    std::int32_t expectedCount;
};

class CountRule : public StoreTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountRule, RecordCountIsTheByteSizeDivRecordSizeTruncatedTowardZero) {
    const CountCase c = GetParam();
    SaveGameBuilder b = EmptySaveGame();
    // A negative size cannot size a buffer, so the table is written empty and its descriptor is
    // overwritten below.
    Bytes table(static_cast<std::size_t>(std::max(c.tableBytes, 0)), 0x11);
    b.Table(SlotContinents, table);
    if (c.tableBytes < 0)
        b.Descriptor(SlotContinents, b.OffsetOf(SlotContinents), c.tableBytes);
    Open(b);
    TplContinents list;
    list.Load();
    EXPECT_EQ(list.RecCount, c.expectedCount);
    EXPECT_EQ(list.Records.size(), static_cast<std::size_t>(c.expectedCount));
}

// A record takes 198 bytes: 400 gives 2 with 4 left over. -197 gives 0, where rounding down would
// give -1.
INSTANTIATE_TEST_SUITE_P(Sizes, CountRule,
                         ::testing::Values(CountCase{0, 0}, CountCase{197, 0}, CountCase{198, 1},
                                           CountCase{199, 1}, CountCase{400, 2}, CountCase{-1, 0},
                                           CountCase{-197, 0}));

TEST_F(SaveGameFile, TheSixUnusedDescriptorsMayHoldAnything) {
    SaveGameBuilder b = EmptySaveGame();
    // A negative offset with a huge size: a load that used one of these descriptors could not
    // succeed unnoticed.
    for (int slot : {7, 8, 10, 11, 12, 13})
        b.Descriptor(slot, -123456, 0x7FFFFFFF);
    std::vector<TplContinent> continents = {Blank<TplContinent>(0), Blank<TplContinent>(1)};
    b.Records(SlotContinents, continents);
    Open(b);
    ASSERT_NO_THROW(LoadAllLists());
    EXPECT_EQ(plContinents->RecCount, 2);
}

} // namespace
