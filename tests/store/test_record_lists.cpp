// Loading the record tables and writing single records back in place.
#include "tests/store/StoreFixture.h"

#include <csignal>
#include <sys/resource.h>

using namespace testing_support;

namespace {

class RecordLists : public StoreTest {};

// Each club's ID equals its position and its name ends in the same number, so a test can tell
// which record it got; the other fields are zero.
std::vector<TplClub> Clubs(int n) {
    std::vector<TplClub> clubs;
    for (int i = 0; i < n; ++i) {
        TplClub c = Blank<TplClub>(i);
        SetText(c.Name, "Club " + std::to_string(i));
        clubs.push_back(c);
    }
    return clubs;
}

// Strength and Unused30 differ from record to record, for example 0.51 and 0xC1 in record 1, so
// that mixed-up records or a lost byte show in comparisons.
std::vector<TplContinent> Continents(int n) {
    std::vector<TplContinent> v;
    for (int i = 0; i < n; ++i) {
        TplContinent c = Blank<TplContinent>(i);
        SetText(c.Name, "Continent " + std::to_string(i));
        c.RegionalStrength = 0.5 + i / 100.0;
        c.Unused30 = static_cast<std::uint8_t>(0xC0 + i);
        v.push_back(c);
    }
    return v;
}

// The descriptor position and the record size are there before any load. The non-players'
// descriptor stands before the players', 4836 against 5104, though both belong to the staff list.
TEST_F(RecordLists, ANewListIsEmpty) {
    TplStadiums list;
    EXPECT_EQ(list.RecCount, 0);
    EXPECT_EQ(list.TableOffset, 0);
    EXPECT_TRUE(list.Records.empty());
    EXPECT_EQ(list.DescPos, 4032);
    EXPECT_EQ(list.RecSize, 78);
    TplNames names;
    EXPECT_EQ(names.FirstNames.DescPos, 548);
    EXPECT_EQ(names.SecondNames.DescPos, 816);
    EXPECT_EQ(names.CommonNames.DescPos, 1084);
    TplStaffs staff;
    EXPECT_EQ(staff.DescPos, 4300);
    EXPECT_EQ(staff.Players.DescPos, 5104);
    EXPECT_EQ(staff.NonPlayers.DescPos, 4836);
    EXPECT_TRUE(staff.DisplayNames.empty());
}

TEST_F(RecordLists, LoadReadsEveryTableThroughItsDescriptor) {
    SaveGameBuilder b = EmptySaveGame();
    b.Records(SlotClubs, Clubs(3)).Records(SlotContinents, Continents(2));
    // Only the last of the four names has text, so finding it at index 3 shows that the whole
    // table was read at the right record size.
    std::vector<TplName> first(4, TplName{});
    SetText(first[3].Name, "Zed");
    b.Records(SlotFirstNames, first);
    Open(b);
    LoadAllLists();
    EXPECT_EQ(plClubs->RecCount, 3);
    EXPECT_EQ(FixedText(plClubs->Records[2].Name), "Club 2");
    EXPECT_EQ(plClubs->TableOffset, b.OffsetOf(SlotClubs));
    EXPECT_EQ(plContinents->RecCount, 2);
    EXPECT_DOUBLE_EQ(+plContinents->Records[1].RegionalStrength, 0.51);
    EXPECT_EQ(plNames->FirstNames.RecCount, 4);
    EXPECT_EQ(FixedText(plNames->FirstNames.Records[3].Name), "Zed");
    // A table without records loads as an empty list and raises nothing.
    EXPECT_EQ(plStaffs->RecCount, 0);
}

TEST_F(RecordLists, ANegativeCountFailsWithARangeErrorBeforeAnyRecordIsRead) {
    SaveGameBuilder b = EmptySaveGame();
    b.Records(SlotContinents, Continents(2));
    Open(b);
    TplContinents list;
    list.Load();
    // The descriptor gives the table's length in bytes, and the count is that length divided by
    // the record size: -198 / 198 = -1.
    b.Descriptor(SlotContinents, b.OffsetOf(SlotContinents), -198);
    Open(b);
    EXPECT_THROW(list.Load(), rtl::ERangeError);
    // The count is already the new one when the error comes, while the records are still those of
    // the first load. After a failed load the two need not agree.
    EXPECT_EQ(list.RecCount, -1);
    ASSERT_EQ(list.Records.size(), 2u) << "the records read before stay";
    EXPECT_EQ(FixedText(list.Records[1].Name), "Continent 1");
}

TEST_F(RecordLists, AFileEndingInsideTheThirdClubKeepsTheFirstTwo) {
    SaveGameBuilder b = EmptySaveGame();
    b.Records(SlotClubs, Clubs(4));
    // Leaves two whole clubs of 581 bytes and the first 100 bytes of the third, 1262 bytes in all.
    b.Truncate(static_cast<std::size_t>(b.OffsetOf(SlotClubs)) + 2 * 581 + 100);
    Open(b);
    TplClubs list;
    try {
        list.Load();
        FAIL() << "no error";
    } catch (const rtl::EReadError& e) {
        EXPECT_EQ(e.Message(), "Stream read error");
    }
    EXPECT_EQ(list.RecCount, 4);
    // All four records are made before the reading starts, so the size of the vector does not tell
    // how many were read.
    ASSERT_EQ(list.Records.size(), 4u);
    EXPECT_EQ(FixedText(list.Records[0].Name), "Club 0");
    EXPECT_EQ(FixedText(list.Records[1].Name), "Club 1");
    // The ID lies within the 100 bytes that were left, so it arrives although the record is
    // incomplete.
    EXPECT_EQ(+list.Records[2].ID, 2) << "the bytes that could be read";
    EXPECT_EQ(+list.Records[3].ID, 0) << "never read";
}

TEST_F(RecordLists, AShortNameTableStopsTheLaterNameTables) {
    SaveGameBuilder b = EmptySaveGame();
    std::vector<TplName> names(3, TplName{});
    b.Records(SlotSecondNames, names).Records(SlotCommonNames, names);
    // Placed 30 bytes before the end of the data but 120 bytes long, so the read runs out. The
    // size must be taken after the other two tables were added, or the table would not lie at the
    // end.
    b.Descriptor(SlotFirstNames, static_cast<std::int32_t>(b.Data().size()) - 30, 120);
    Open(b);
    TplNames list;
    EXPECT_THROW(list.Load(), rtl::EReadError);
    // The first names are read first and their error leaves Load at once, so these two lists stay
    // as they were made, even though their own tables are intact.
    EXPECT_EQ(list.SecondNames.RecCount, 0);
    EXPECT_EQ(list.CommonNames.RecCount, 0);
}

TEST_F(RecordLists, ATableThatCannotFitInTheFileIsRefusedWithoutAllocatingIt) {
    // 2 GiB of records in a file of a few kilobytes: refused up front, held as empty.
    SaveGameBuilder good = EmptySaveGame();
    // Three people are loaded first so that the empty list further down shows the refusal dropping
    // the old records. A negative count, in contrast, keeps them.
    std::vector<TplStaff> people(3, TplStaff{});
    good.Records(SlotStaff, people);
    Open(good);
    TplStaffs staff;
    staff.Load();
    ASSERT_EQ(staff.Records.size(), 3u);

    SaveGameBuilder b = EmptySaveGame();
    b.Descriptor(SlotStaff, 6000, 0x7FFFFFF0);
    // One city of 56 bytes that would end exactly at the start of the file: the length is fine,
    // and only the position is wrong.
    b.Descriptor(SlotCities, -56, 56);
    Open(b);
    EXPECT_THROW(staff.Load(), rtl::EReadError);
    EXPECT_EQ(staff.RecCount, 0);
    EXPECT_TRUE(staff.Records.empty());
    TplCities cities;
    EXPECT_THROW(cities.Load(), rtl::EReadError) << "a table before the start of the file";
    EXPECT_EQ(cities.RecCount, 0);
}

TEST_F(RecordLists, ASecondLoadTakesTheNewCountAndReadsEveryRecordAgain) {
    SaveGameBuilder big = EmptySaveGame();
    big.Records(SlotClubs, Clubs(5));
    Open(big);
    TplClubs list;
    list.Load();

    // The second file has fewer clubs and another first name, so both a leftover record and a
    // skipped read would show.
    SaveGameBuilder small = EmptySaveGame();
    std::vector<TplClub> other = Clubs(2);
    SetText(other[0].Name, "Other");
    small.Records(SlotClubs, other);
    Open(small);
    list.Load();
    ASSERT_EQ(list.RecCount, 2);
    ASSERT_EQ(list.Records.size(), 2u);
    EXPECT_EQ(FixedText(list.Records[0].Name), "Other");
    EXPECT_EQ(list.TableOffset, small.OffsetOf(SlotClubs));
}

TEST_F(RecordLists, WriteRecordChangesExactlyTheRecordsBytes) {
    SaveGameBuilder b = EmptySaveGame();
    b.FillUnread(0x5A);
    b.Records(SlotContinents, Continents(7));
    // Bytes behind the table, so that a write running past it would change something.
    b.Append(Bytes(50, 0xEE));
    Open(b);
    TplContinents list;
    list.Load();
    const Bytes before = FileBytes();

    list.Records[5].RegionalStrength = 0.75;
    list.WriteRecord(5);
    const Bytes after = FileBytes();
    // Record 5 starts 5 * 198 = 990 bytes into the table.
    const auto place = static_cast<std::size_t>(list.TableOffset) + 990;
    ExpectOnlyChanged(before, after, place, 198);
    TplContinent written{};
    std::memcpy(&written, after.data() + place, sizeof written);
    EXPECT_EQ(0, std::memcmp(&written, &list.Records[5], sizeof written));

    // Unchanged and repeated writes put back the same bytes.
    list.WriteRecord(2);
    list.WriteRecord(5);
    EXPECT_EQ(FileBytes(), after);
}

TEST_F(RecordLists, WriteRecordRefusesAPlaceOutsideTheTableOrTheFile) {
    SaveGameBuilder b = EmptySaveGame();
    b.Records(SlotContinents, Continents(3));
    Open(b);
    TplContinents list;
    list.Load();
    const Bytes before = FileBytes();
    // With three records the valid indexes are 0 to 2; -1 and 3 are the nearest ones outside.
    for (std::int32_t index : {-1, 3, 1000000})
        EXPECT_THROW(list.WriteRecord(index), rtl::ERangeError) << index;

    // A table whose records run past the end of the file (a load that failed midway).
    TplClubs clubs;
    SaveGameBuilder cut = EmptySaveGame();
    cut.Records(SlotClubs, Clubs(3));
    // Club 0 is whole and club 1 has only 10 of its 581 bytes.
    cut.Truncate(static_cast<std::size_t>(cut.OffsetOf(SlotClubs)) + 581 + 10);
    Open(cut);
    EXPECT_THROW(clubs.Load(), rtl::EReadError);
    const Bytes cutBefore = FileBytes();
    EXPECT_NO_THROW(clubs.WriteRecord(0));
    // Index 1 is below the count of 3, so here it is the end of the file that forbids the write.
    // Writing it would lengthen the file by 571 bytes.
    EXPECT_THROW(clubs.WriteRecord(1), rtl::ERangeError);
    EXPECT_EQ(FileBytes(), cutBefore) << "the file must not grow";
}

TEST_F(RecordLists, AFailedWriteIsReportedAndTheChangeStaysInMemory) {
    SaveGameBuilder b = EmptySaveGame();
    b.Records(SlotContinents, Continents(3));
    Open(b);
    TplContinents list;
    list.Load();
    const Bytes before = FileBytes();
    list.Records[2].RegionalStrength = 0.9;

    // The kernel refuses writes at or past the file-size limit.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit also raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call fails and the list can report it.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit low = old;
    // Only the soft limit is lowered, since a process may raise that again up to the hard one.
    // Record 2 lies wholly beyond the new limit.
    low.rlim_cur = static_cast<rlim_t>(list.TableOffset);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    // The result is kept in a flag and checked later, because leaving the test here would keep the
    // limit in force for the whole process and hit later tests that write files.
    bool raised = false;
    try {
        list.WriteRecord(2);
    } catch (const rtl::EWriteError& e) {
        raised = true;
        EXPECT_NE(e.Message().find("Stream write error"), std::string::npos) << e.Message();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(raised);
    // The change is not rolled back, so after a failed write memory and file differ until a later
    // write succeeds or the list is loaded again.
    EXPECT_DOUBLE_EQ(+list.Records[2].RegionalStrength, 0.9);
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(RecordLists, EveryRecordTypeGoesBackByteForByte) {
    // Records filled with a pattern in every byte (fields and the bytes between them) are
    // written back unchanged by every list with a write.
    auto pattern = [](std::size_t size, int seed) {
        Bytes bytes(size);
        // The sum is cut to a byte: seed 5 at i = 40 gives 155 + 280 + 1 = 436, stored as 180.
        // Steps of 7 repeat only after 256 bytes, so the two records of each table differ and
        // swapping them would show.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>(seed * 31 + i * 7 + 1);
        return bytes;
    };
    SaveGameBuilder b = EmptySaveGame();
    // The factors are the record sizes in the file, two records to each table.
    b.Table(SlotContinents, pattern(198 * 2, 1))
        .Table(SlotOfficials, pattern(43 * 2, 2))
        .Table(SlotCities, pattern(56 * 2, 3))
        .Table(SlotNations, pattern(290 * 2, 4))
        .Table(SlotClubs, pattern(581 * 2, 5))
        .Table(SlotClubComps, pattern(107 * 2, 6))
        .Table(SlotPreferences, pattern(52 * 2, 7))
        .Table(SlotStadiums, pattern(78 * 2, 8));
    Open(b);
    LoadAllLists();
    const Bytes before = FileBytes();
    // Record 1 is written rather than 0, because at index 0 a wrong record size would still give
    // the right place.
    plContinents->WriteRecord(1);
    plOfficials->WriteRecord(1);
    plCities->WriteRecord(1);
    plNations->WriteRecord(1);
    plClubs->WriteRecord(1);
    plClubComps->WriteRecord(1);
    plPreferences->WriteRecord(1);
    plStadiums->WriteRecord(1);
    EXPECT_EQ(FileBytes(), before);
}

} // namespace
