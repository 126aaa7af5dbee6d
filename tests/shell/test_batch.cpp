// "Stupidity 1" and "Stupidity2" on the real main window: the confirmation, the records
// changed and written, every byte of the file, failed writes and runs before a load.
#include "editors/qnNationFrame.h"
#include "editors/qnStaffFrame.h"
#include "platform/widgets/qnDateEdit.h"
#include "tests/editors/EditorFixture.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/WriteFaults.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/resource.h>

using namespace testing_support;

namespace {

const QString ConfirmNations = QStringLiteral("All nation will be avaliable for manage. Continue?");
const QString ConfirmStaff = QStringLiteral("All staff birthdate will be set to 01.01.1910. "
                                            "Remeber to change your own age after this. Continue?");

// The bytes of 1 January 1910 as a game date: day 0, year 1910, no leap year.
const Bytes Birth1910 = {0x00, 0x00, 0x76, 0x07, 0x00, 0x00, 0x00, 0x00};

constexpr std::size_t NationSize = sizeof(TplNation);
constexpr std::size_t StaffSize = sizeof(TplStaff);
constexpr std::size_t StaffOffsetOfNumber = offsetof(TplNation, NumberOfStaff);
constexpr std::size_t DateOffset = offsetof(TplStaff, DateOfBirth);

TplNation NationOf(int position, std::int32_t continent, std::int32_t numberOfStaff) {
    // IDs apart from positions: the commands write by position.
    TplNation n = Patterned<TplNation>(70 + position);
    n.Continent = continent;
    n.NumberOfStaff = numberOfStaff;
    return n;
}

TplStaff StaffOf(int position, std::int32_t player, std::int32_t nonPlayer,
                 std::int32_t preference) {
    TplStaff s = Patterned<TplStaff>(90 + position);
    s.PlayerIdx = player;
    s.NonPlayerIdx = nonPlayer;
    s.PreferenceIdx = preference;
    return s;
}

template <class R> std::vector<R> PatternedTable(int count) {
    std::vector<R> records;
    for (int i = 0; i < count; ++i) {
        R r;
        auto* bytes = reinterpret_cast<unsigned char*>(&r);
        for (std::size_t k = 0; k < sizeof(R); ++k)
            bytes[k] = static_cast<unsigned char>(0x21 + k * 13 + static_cast<std::size_t>(i) * 7);
        records.push_back(r);
    }
    return records;
}

void PutInt32(Bytes& image, std::size_t at, std::int32_t v) {
    std::memcpy(image.data() + at, &v, 4);
}

void PutBytes(Bytes& image, std::size_t at, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
}

// Changes bytes of the file behind the editor's back, so that a test sees which records a
// command writes from memory and which it leaves alone.
void Tamper(const std::filesystem::path& path, std::size_t at, std::size_t count) {
    Bytes file = ReadFile(path);
    std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(at));
    for (std::size_t i = 0; i < count; ++i)
        out.put(static_cast<char>(~file[at + i]));
}

class BatchActions : public ShellTest {
protected:
    // Nations: no continent (5 kept, not written); continent 0 with 350 (kept, written);
    // continent 3 with -7 (raised); 199 raised; -7 as continent (not visited); exactly 200.
    static constexpr std::int32_t Continents[] = {-1, 0, 3, 2, -7, 1};
    static constexpr std::int32_t StaffNumbers[] = {5, 350, -7, 199, 10, 200};
    static constexpr std::int32_t Raised[] = {5, 350, 200, 200, 10, 200};
    static constexpr bool Visited[] = {false, true, true, true, false, true};
    static constexpr int NationCount = 6;

    // Staff: no links; all three links; a player and a preference; a non-player only.
    // Players 1, non-players 0 and 2 and preference 1 belong to nobody.
    struct TLinks {
        std::int32_t Player, NonPlayer, Preference;
    };
    static constexpr TLinks StaffLinks[] = {{-1, -1, -1}, {0, 1, 2}, {2, -1, 0}, {-1, 3, -1}};
    static constexpr int StaffCount = 4;

    SaveGameBuilder Game = FullSaveGame();
    std::filesystem::path Path;

    void SetUp() override {
        ShellTest::SetUp();
        std::vector<TplNation> nations;
        for (int i = 0; i < NationCount; ++i)
            nations.push_back(NationOf(i, Continents[i], StaffNumbers[i]));
        std::vector<TplStaff> staff;
        for (int i = 0; i < StaffCount; ++i)
            staff.push_back(StaffOf(i, StaffLinks[i].Player, StaffLinks[i].NonPlayer,
                                    StaffLinks[i].Preference));
        Game.Records(SlotNations, nations)
            .Records(SlotStaff, staff)
            .Records(SlotPlayers, PatternedTable<TplPlayer>(3))
            .Records(SlotNonPlayers, PatternedTable<TplNonPlayer>(4))
            .Records(SlotPreferences, PatternedTable<TplPreference>(3))
            .FillUnread(0x6B);
        Path = Save(Game, "game.sav");
    }

    void LoadGame() {
        Load(Path);
        ASSERT_TRUE(Form->SaveGameLoaded()) << Dialogs.All().join(' ').toStdString();
        Dialogs.Clear();
    }

    void Run(QAction* command, bool ok) {
        Dialogs.ConfirmAnswers.push_back(ok);
        command->trigger();
    }

    std::size_t NationPlace(int i) const {
        return static_cast<std::size_t>(Game.OffsetOf(SlotNations)) + NationSize * i;
    }
    std::size_t StaffPlace(int i) const {
        return static_cast<std::size_t>(Game.OffsetOf(SlotStaff)) + StaffSize * i;
    }
    std::size_t Place(int slot, std::size_t size, int i) const {
        return static_cast<std::size_t>(Game.OffsetOf(slot)) + size * i;
    }

    void ExpectNothingChangedInMemory() const {
        for (int i = 0; i < NationCount; ++i) {
            const std::int32_t number =
                plNations->Records[static_cast<std::size_t>(i)].NumberOfStaff;
            EXPECT_EQ(number, StaffNumbers[i]) << "nation " << i;
        }
        for (int i = 0; i < StaffCount; ++i) {
            const TGameDate date = plStaffs->Records[static_cast<std::size_t>(i)].DateOfBirth;
            EXPECT_NE(date.Year, 1910) << "staff " << i;
        }
    }

    // The file as it must be after "Stupidity 1" over the original file.
    Bytes NationsRaised() const {
        Bytes image = Game.Data();
        for (int i = 0; i < NationCount; ++i)
            PutInt32(image, NationPlace(i) + StaffOffsetOfNumber, Raised[i]);
        return image;
    }

    Bytes BirthDatesReset() const {
        Bytes image = Game.Data();
        for (int i = 0; i < StaffCount; ++i)
            PutBytes(image, StaffPlace(i) + DateOffset, Birth1910);
        return image;
    }
};

TEST_F(BatchActions, CancelChangesAndWritesNothing) {
    LoadGame();
    for (QAction* command : {Form->DoIt1(), Form->DoIt2()}) {
        Run(command, false);
        EXPECT_EQ(ReadFile(Path), Game.Data());
    }
    EXPECT_EQ(Dialogs.Confirmations, (QStringList{ConfirmNations, ConfirmStaff}));
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    ExpectNothingChangedInMemory();
}

TEST_F(BatchActions, StupidityOneRaisesTheStaffNumberOfNationsWithAContinent) {
    LoadGame();
    // Bytes that memory does not hold any more: a nation written from memory restores them,
    // a nation that is not written keeps them.
    for (int i = 0; i < NationCount; ++i)
        Tamper(Path, NationPlace(i) + 200, 3);
    Run(Form->DoIt1(), true);
    EXPECT_EQ(Dialogs.Confirmations, QStringList{ConfirmNations});
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    for (int i = 0; i < NationCount; ++i) {
        SCOPED_TRACE(i);
        const TplNation& n = plNations->Records[static_cast<std::size_t>(i)];
        const std::int32_t number = n.NumberOfStaff;
        EXPECT_EQ(number, Raised[i]);
    }
    Bytes expected = NationsRaised();
    for (int i = 0; i < NationCount; ++i)
        if (!Visited[i])
            for (std::size_t k = 0; k < 3; ++k)
                expected[NationPlace(i) + 200 + k] =
                    static_cast<std::uint8_t>(~expected[NationPlace(i) + 200 + k]);
    // Nations without a continent keep their old staff number in the file too.
    for (int i = 0; i < NationCount; ++i)
        if (!Visited[i])
            PutInt32(expected, NationPlace(i) + StaffOffsetOfNumber, StaffNumbers[i]);
    EXPECT_EQ(ReadFile(Path), expected);

    // A second run leaves the same file.
    Run(Form->DoIt1(), true);
    EXPECT_EQ(ReadFile(Path), expected);
}

TEST_F(BatchActions, StupidityTwoSetsEveryBirthDateAndWritesTheLinkedRecordsUnchanged) {
    LoadGame();
    // Tamper with every linked and unlinked detail and preference record in the file.
    const int players = 3, nonPlayers = 4, preferences = 3;
    for (int i = 0; i < players; ++i)
        Tamper(Path, Place(SlotPlayers, sizeof(TplPlayer), i) + 30, 2);
    for (int i = 0; i < nonPlayers; ++i)
        Tamper(Path, Place(SlotNonPlayers, sizeof(TplNonPlayer), i) + 40, 2);
    for (int i = 0; i < preferences; ++i)
        Tamper(Path, Place(SlotPreferences, sizeof(TplPreference), i) + 1, 2);
    Run(Form->DoIt2(), true);
    EXPECT_EQ(Dialogs.Confirmations, QStringList{ConfirmStaff});
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());

    Bytes expected = BirthDatesReset();
    // Records that no staff member links to are not written: the tampered bytes stay.
    auto flipped = [&](int slot, std::size_t size, int i, std::size_t at) {
        for (std::size_t k = 0; k < 2; ++k) {
            std::uint8_t& b = expected[Place(slot, size, i) + at + k];
            b = static_cast<std::uint8_t>(~b);
        }
    };
    flipped(SlotPlayers, sizeof(TplPlayer), 1, 30);
    flipped(SlotNonPlayers, sizeof(TplNonPlayer), 0, 40);
    flipped(SlotNonPlayers, sizeof(TplNonPlayer), 2, 40);
    flipped(SlotPreferences, sizeof(TplPreference), 1, 1);
    const Bytes after = ReadFile(Path);
    EXPECT_EQ(after, expected);
    for (int i = 0; i < StaffCount; ++i)
        EXPECT_EQ(Bytes(after.begin() + static_cast<std::ptrdiff_t>(StaffPlace(i) + 16),
                        after.begin() + static_cast<std::ptrdiff_t>(StaffPlace(i) + 24)),
                  Birth1910)
            << "staff " << i;

    Run(Form->DoIt2(), true);
    EXPECT_EQ(ReadFile(Path), expected);
}

TEST_F(BatchActions, BeforeACompletedLoadNothingIsChangedOrWritten) {
    // No savegame at all.
    Run(Form->DoIt1(), true);
    Run(Form->DoIt2(), true);
    EXPECT_EQ(Dialogs.Confirmations, (QStringList{ConfirmNations, ConfirmStaff}));
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());

    // A load that fails at its last table leaves the nations and the staff in memory and no
    // file open.
    SaveGameBuilder broken = Game;
    broken.Descriptor(SlotStadiums, Game.OffsetOf(SlotStadiums),
                      static_cast<std::int32_t>(Game.Data().size() - Game.OffsetOf(SlotStadiums)) +
                          78);
    const auto brokenPath = Save(broken, "broken.sav");
    Load(brokenPath);
    ASSERT_EQ(Dialogs.Errors, QStringList{QStringLiteral("Stream read error.")});
    ASSERT_EQ(plNations->Records.size(), static_cast<std::size_t>(NationCount));
    ASSERT_FALSE(Form->SaveGameLoaded());
    Dialogs.Clear();
    Run(Form->DoIt1(), true);
    Run(Form->DoIt2(), true);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    ExpectNothingChangedInMemory();
    EXPECT_EQ(ReadFile(brokenPath), broken.Data());

    // A later load that completes lets the commands work.
    LoadGame();
    Run(Form->DoIt1(), true);
    EXPECT_EQ(ReadFile(Path), NationsRaised());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(BatchActions, AWriteThatFailsStopsTheRunAndIsReported) {
    LoadGame();
    // Writes at or past nation 2's place fail: the process may not write that far.
    const std::size_t limit = NationPlace(2);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit capped = old;
    capped.rlim_cur = limit;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    Run(Form->DoIt1(), true);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(Dialogs.Errors.size(), 1);
    EXPECT_TRUE(Dialogs.Errors[0].startsWith(QStringLiteral("Stream write error: File too large")))
        << Dialogs.Errors[0].toStdString();
    // Nation 1 was written before; nation 2 failed and keeps its change in memory only;
    // nation 3 was neither changed nor written.
    Bytes expected = Game.Data();
    PutInt32(expected, NationPlace(1) + StaffOffsetOfNumber, Raised[1]);
    EXPECT_EQ(ReadFile(Path), expected);
    const std::int32_t second = plNations->Records[2].NumberOfStaff;
    const std::int32_t third = plNations->Records[3].NumberOfStaff;
    const std::int32_t last = plNations->Records[5].NumberOfStaff;
    EXPECT_EQ(second, 200);
    EXPECT_EQ(third, StaffNumbers[3]);
    EXPECT_EQ(last, StaffNumbers[5]);
}

TEST_F(BatchActions, AStaffMemberWithALinkOutsideItsTableStopsTheRun) {
    // Staff 1 links to a player that does not exist; nothing of it may reach the file.
    std::vector<TplStaff> staff;
    for (int i = 0; i < StaffCount; ++i)
        staff.push_back(
            StaffOf(i, StaffLinks[i].Player, StaffLinks[i].NonPlayer, StaffLinks[i].Preference));
    staff[1].PlayerIdx = 3;
    Game.Records(SlotStaff, staff);
    Path = Save(Game, "game.sav");
    LoadGame();
    Run(Form->DoIt2(), true);
    EXPECT_EQ(Dialogs.Errors, QStringList{QStringLiteral("Range check error.")});
    Bytes expected = Game.Data();
    PutBytes(expected, StaffPlace(0) + DateOffset, Birth1910);
    EXPECT_EQ(ReadFile(Path), expected);
    const TGameDate failed = plStaffs->Records[1].DateOfBirth;
    const TGameDate after = plStaffs->Records[2].DateOfBirth;
    EXPECT_EQ(failed.Year, 1910);
    EXPECT_NE(after.Year, 1910);
}

} // namespace

namespace {

// The pages are not refreshed by the commands: what they showed before stays on screen, and
// their Save writes what they show.
class BatchAndPages : public ShellTest {
protected:
    SaveGameBuilder Game = EmptySaveGame();
    std::filesystem::path Path;

    void SetUp() override {
        ShellTest::SetUp();
        TplNation nation = Named<TplNation>(0, "Nation");
        nation.Continent = 0;
        nation.NumberOfStaff = 5;
        // Values the pages' Save writes back as they are (a ticked-off member, ratings 1).
        nation.EccMember = 1;
        std::vector<TplStaff> staff;
        for (int i = 0; i < 2; ++i) {
            TplStaff s{};
            s.ID = i;
            s.DateOfBirth = TGameDate{10, 1975, 0};
            s.Club = -1;
            s.PlayerIdx = s.NonPlayerIdx = s.PreferenceIdx = -1;
            for (int k = 0; k < 8; ++k)
                s.PersonalAttributes[k] = 1;
            staff.push_back(s);
        }
        Game.Records(SlotContinents, std::vector<TplContinent>{Named<TplContinent>(0, "Europe")})
            .Records(SlotNations, std::vector<TplNation>{nation})
            .Records(SlotStaff, staff)
            .FillUnread(0x6B);
        Path = Save(Game, "game.sav");
        Load(Path);
        ASSERT_TRUE(Form->SaveGameLoaded()) << Dialogs.All().join(' ').toStdString();
        Dialogs.Clear();
        ShowActive(*Form);
    }

    void ShowFirst(QWidget* sheet, TVirtualFrame& frame) {
        Form->MainPageControl()->setCurrentWidget(sheet);
        Click(frame.btLoadAll);
        ClickLine(frame, 0);
        ASSERT_TRUE(Shows(frame));
    }

    std::size_t Place(int slot, std::size_t size, int i) const {
        return static_cast<std::size_t>(Game.OffsetOf(slot)) + size * i;
    }
};

TEST_F(BatchAndPages, ThePagesKeepTheirValuesAndTheirSaveWritesWhatTheyShow) {
    TNationFrame& nations = *Form->NationFrame();
    TStaffFrame& staff = *Form->StaffFrame();
    ShowFirst(Form->SheetNation(), nations);
    ShowFirst(Form->SheetStaff(), staff);
    const QString shownNumber = nations.edNumberS->text();
    const rtl::TDate shownBirth = staff.edDateOfBirth->Date();
    Dialogs.ConfirmAnswers = {true, true};
    Form->DoIt1()->trigger();
    Form->DoIt2()->trigger();
    EXPECT_EQ(nations.edNumberS->text(), shownNumber);
    EXPECT_EQ(staff.edDateOfBirth->Date(), shownBirth);

    // The nation's Save leaves the raised number alone; the staff page's Save writes the
    // date it shows back over 1 January 1910.
    Form->MainPageControl()->setCurrentWidget(Form->SheetNation());
    Click(nations.btUpdate);
    Form->MainPageControl()->setCurrentWidget(Form->SheetStaff());
    Click(staff.btUpdate);
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    Bytes expected = Game.Data();
    PutInt32(expected, Place(SlotNations, NationSize, 0) + StaffOffsetOfNumber, 200);
    PutBytes(expected, Place(SlotStaff, StaffSize, 1) + DateOffset, Birth1910);
    EXPECT_EQ(ReadFile(Path), expected);
}

TEST_F(BatchActions, AFailureAtAnyWriteOfEitherCommandIsReportedAndEndsTheRunThere) {
    LoadGame();
    std::vector<WrittenRecord> nations;
    for (int i = 0; i < NationCount; ++i)
        if (Visited[i])
            nations.push_back({NationPlace(i), NationSize});
    WalkWriteFaults(Path, Dialogs, nations, [&] { Run(Form->DoIt1(), true); });

    // Each person, then its player, non-player and preference records.
    std::vector<WrittenRecord> staff;
    for (const TLinks& links : StaffLinks) {
        const auto i = static_cast<int>(&links - StaffLinks);
        staff.push_back({StaffPlace(i), StaffSize});
        if (links.Player != -1)
            staff.push_back(
                {Place(SlotPlayers, sizeof(TplPlayer), links.Player), sizeof(TplPlayer)});
        if (links.NonPlayer != -1)
            staff.push_back({Place(SlotNonPlayers, sizeof(TplNonPlayer), links.NonPlayer),
                             sizeof(TplNonPlayer)});
        if (links.Preference != -1)
            staff.push_back({Place(SlotPreferences, sizeof(TplPreference), links.Preference),
                             sizeof(TplPreference)});
    }
    WalkWriteFaults(Path, Dialogs, staff, [&] { Run(Form->DoIt2(), true); });
    EXPECT_TRUE(Form->DoIt1()->isEnabled());
}

} // namespace
