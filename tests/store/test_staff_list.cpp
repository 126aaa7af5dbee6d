// The staff list: display names and the write of a staff record with its linked records.
#include "tests/store/StoreFixture.h"

using namespace testing_support;

namespace {

// Covers two jobs of the staff list: joining three name parts into a display name, and writing a
// staff record together with the player, non-player and preference records it links to. The name
// rule is tested alone first and then through the loaded name tables. The write tests fill the
// linked records in memory with marker bytes, call WriteRecord and compare images of the file from
// before and after.
struct NameCase {
    const char* common;
    const char* first;
    const char* second;
    const char* expected;
};

class DisplayNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(DisplayNameRule, JoinsTheTrimmedParts) {
    const NameCase c = GetParam();
    // The arguments run first, second, common, while a case lists the common name first, as the
    // result does.
    EXPECT_EQ(MakeDisplayName(c.first, c.second, c.common), c.expected);
}

// The first eight rows cover each mix of filled and empty parts. Trimming takes control characters
// such as tab and 0x01 off the ends but keeps inner spaces, and a common name of spaces counts as
// empty. The "\x01" literal is split because C and d are hex digits and would join the escape.
INSTANTIATE_TEST_SUITE_P(
    AllEightRows, DisplayNameRule,
    ::testing::Values(NameCase{"Ef", "Ab", "Cd", "Ef (Ab Cd)"}, NameCase{"Ef", "", "Cd", "Ef (Cd)"},
                      NameCase{"Ef", "Ab", "", "Ef (Ab)"}, NameCase{"Ef", "", "", "Ef"},
                      NameCase{"", "Ab", "Cd", "Ab Cd"}, NameCase{"", "", "Cd", "Cd"},
                      NameCase{"", "Ab", "", "Ab"}, NameCase{"", "", "", ""},
                      NameCase{"   ", " Ab\t",
                               "\x01"
                               "Cd ",
                               "Ab Cd"},
                      NameCase{"", "Jean Paul", "  van  Dyk ", "Jean Paul van  Dyk"}));

class StaffList : public StoreTest {
protected:
    SaveGameBuilder Game = EmptySaveGame();

    // The bytes marked unused hold 0x3C, a '<', so a 51-character name read beyond its field would
    // show them in the result.
    static TplName Name(const std::string& text) {
        TplName n{};
        SetText(n.Name, text);
        std::memset(n.Unused51, 0x3C, sizeof n.Unused51);
        return n;
    }
    // All three links start at -1, which means no linked record; a test sets the ones it needs.
    static TplStaff Person(std::int32_t id, std::int32_t first, std::int32_t second,
                           std::int32_t common) {
        TplStaff s = Blank<TplStaff>(id);
        s.FirstName = first;
        s.SecondName = second;
        s.CommonName = common;
        s.PlayerIdx = s.NonPlayerIdx = s.PreferenceIdx = -1;
        return s;
    }
};

// Person 3 points above and below the name tables and gets an empty name. Person 4 refers to an
// existing but empty second name, so no space may trail after "Ab".
TEST_F(StaffList, DisplayNamesComeFromTheThreeNameTables) {
    const std::string full51(51, 'W');
    Game.Records(SlotFirstNames, std::vector<TplName>{Name("Ab"), Name(full51)})
        .Records(SlotSecondNames, std::vector<TplName>{Name("Cd"), Name("")})
        .Records(SlotCommonNames, std::vector<TplName>{Name(""), Name("  Ef ")})
        .Records(SlotStaff,
                 std::vector<TplStaff>{Person(0, 0, 0, 0), Person(1, 0, 0, 1), Person(2, 1, 1, 0),
                                       Person(3, 5, -1, 99), Person(4, 0, 1, 0)});
    Open(Game);
    // The names have to be loaded before MakeDisplayNames, which looks them up by position.
    plNames->Load();
    plStaffs->Load();
    plStaffs->MakeDisplayNames();
    ASSERT_EQ(plStaffs->DisplayNames.size(), 5u);
    EXPECT_EQ(plStaffs->DisplayNames[0], "Ab Cd");
    EXPECT_EQ(plStaffs->DisplayNames[1], "Ef (Ab Cd)");
    EXPECT_EQ(plStaffs->DisplayNames[2], full51) << "a name without a zero byte is taken whole";
    EXPECT_EQ(plStaffs->DisplayNames[3], "") << "references outside the name tables are empty";
    EXPECT_EQ(plStaffs->DisplayNames[4], "Ab");
}

TEST_F(StaffList, AnEmptyStaffTableGivesNoDisplayNames) {
    Open(Game);
    TplStaffs staff;
    staff.Load();
    staff.MakeDisplayNames();
    EXPECT_TRUE(staff.DisplayNames.empty());
}

// Staff, players, non-players and preferences all start at the same file offset, so the
// bytes found there afterwards tell the order of the four writes.
TEST_F(StaffList, WritesStaffThenPlayerThenNonPlayerThenPreference) {
    TplStaff s = Person(0, 0, 0, 0);
    s.PlayerIdx = 0;
    s.NonPlayerIdx = 0;
    s.PreferenceIdx = 0;
    Game.Records(SlotStaff, std::vector<TplStaff>{s});
    const std::int32_t at = Game.OffsetOf(SlotStaff);
    // One record each, of 70, 68 and 52 bytes, laid over the 110-byte staff record.
    Game.Descriptor(SlotPlayers, at, 70).Descriptor(SlotNonPlayers, at, 68);
    Game.Descriptor(SlotPreferences, at, 52);
    Open(Game);
    plStaffs->Load();
    plPreferences->Load();
    // Loading the staff list has also filled its players and non-players; the preferences are a
    // list of their own and needed their own load.
    std::memset(&plStaffs->Players.Records[0], 0x22, 70);
    std::memset(&plStaffs->NonPlayers.Records[0], 0x33, 68);
    std::memset(&plPreferences->Records[0], 0x44, 52);
    const Bytes before = FileBytes();
    plStaffs->WriteRecord(0);
    const Bytes after = FileBytes();
    ExpectOnlyChanged(before, after, static_cast<std::size_t>(at), 110);
    const auto base = static_cast<std::size_t>(at);
    // Each later write is shorter and leaves the tail of the one before: preference in 0 to 51,
    // non-player in 52 to 67, player in 68 and 69, staff from 70 on. In another order a longer
    // record would cover a shorter one.
    EXPECT_EQ(after[base + 0], 0x44);
    EXPECT_EQ(after[base + 51], 0x44);
    EXPECT_EQ(after[base + 52], 0x33);
    EXPECT_EQ(after[base + 67], 0x33);
    EXPECT_EQ(after[base + 68], 0x22);
    EXPECT_EQ(after[base + 69], 0x22);
    EXPECT_EQ(0,
              std::memcmp(after.data() + base + 70,
                          reinterpret_cast<const std::uint8_t*>(&plStaffs->Records[0]) + 70, 40));
}

TEST_F(StaffList, LinksOfMinusOneWriteOnlyTheStaffRecordAndZeroIsTheFirstRecord) {
    TplStaff alone = Person(0, 0, 0, 0);
    TplStaff linked = Person(1, 0, 0, 0);
    // The non-player link differs from the other two, so mixing up the links would change the
    // wrong record.
    linked.PlayerIdx = 0;
    linked.NonPlayerIdx = 1;
    linked.PreferenceIdx = 0;
    Game.Records(SlotStaff, std::vector<TplStaff>{alone, linked})
        .Table(SlotPlayers, Bytes(70 * 2, 0x01))
        .Table(SlotNonPlayers, Bytes(68 * 2, 0x02))
        .Table(SlotPreferences, Bytes(52 * 2, 0x03));
    Open(Game);
    plStaffs->Load();
    plPreferences->Load();
    std::memset(&plStaffs->Players.Records[0], 0x71, 70);
    std::memset(&plStaffs->NonPlayers.Records[1], 0x72, 68);
    std::memset(&plPreferences->Records[0], 0x73, 52);
    // Makes the record in memory differ from the file; the changed byte is looked for at offset 34
    // of the record.
    plStaffs->Records[0].InternationalCaps = 9;

    const Bytes before = FileBytes();
    plStaffs->WriteRecord(0);
    const Bytes afterAlone = FileBytes();
    // The linked tables already differ in memory, so writing any of them here would show outside
    // these 110 bytes.
    ExpectOnlyChanged(before, afterAlone, static_cast<std::size_t>(plStaffs->TableOffset), 110);
    EXPECT_EQ(afterAlone[static_cast<std::size_t>(plStaffs->TableOffset) + 34], 9);

    plStaffs->WriteRecord(1);
    const Bytes afterLinked = FileBytes();
    EXPECT_EQ(afterLinked[static_cast<std::size_t>(plStaffs->Players.TableOffset)], 0x71);
    // Link 0 wrote the first player, and the second keeps its old bytes. For non-players it is the
    // other way round, as the link is 1 and the record starts 68 bytes in.
    EXPECT_EQ(afterLinked[static_cast<std::size_t>(plStaffs->Players.TableOffset) + 70], 0x01);
    EXPECT_EQ(afterLinked[static_cast<std::size_t>(plStaffs->NonPlayers.TableOffset)], 0x02);
    EXPECT_EQ(afterLinked[static_cast<std::size_t>(plStaffs->NonPlayers.TableOffset) + 68], 0x72);
    EXPECT_EQ(afterLinked[static_cast<std::size_t>(plPreferences->TableOffset)], 0x73);
}

TEST_F(StaffList, ALinkOutsideItsTableRefusesTheWholeWrite) {
    Game.Records(SlotStaff, std::vector<TplStaff>{Person(0, 0, 0, 0)})
        .Table(SlotPlayers, Bytes(70, 0x01))
        .Table(SlotNonPlayers, Bytes(68, 0x02))
        .Table(SlotPreferences, Bytes(52, 0x03));
    Open(Game);
    plStaffs->Load();
    plPreferences->Load();
    // Without a change in memory, a staff record written too early would leave the file equal and
    // go unnoticed.
    plStaffs->Records[0].InternationalGoals = 5;
    const Bytes before = FileBytes();
    struct Links {
        std::int32_t player, nonPlayer, preference;
    };
    // Each table holds one record, so 1 is just past the end, and negative links other than -1 are
    // refused too. In {0, 0, 1} the first two links are valid: the last one must be checked before
    // anything is written.
    for (Links links :
         {Links{1, -1, -1}, Links{-2, -1, -1}, Links{0, 1, -1}, Links{0, 0, 1}, Links{0, 0, -5}}) {
        plStaffs->Records[0].PlayerIdx = links.player;
        plStaffs->Records[0].NonPlayerIdx = links.nonPlayer;
        plStaffs->Records[0].PreferenceIdx = links.preference;
        EXPECT_THROW(plStaffs->WriteRecord(0), rtl::ERangeError)
            << links.player << " " << links.nonPlayer << " " << links.preference;
        EXPECT_EQ(FileBytes(), before) << "nothing may be written";
    }
    // The staff position itself is checked as well; -1 means "none" for a link but is no valid
    // position.
    EXPECT_THROW(plStaffs->WriteRecord(1), rtl::ERangeError);
    EXPECT_THROW(plStaffs->WriteRecord(-1), rtl::ERangeError);
}

} // namespace
