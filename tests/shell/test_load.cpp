// File > Load: refusals, failed tables, the status texts, the loaded state and closing.
#include "editors/qnClubFrame.h"
#include "editors/qnNationFrame.h"
#include "editors/qnOfficialFrame.h"
#include "platform/widgets/qnComboBox.h"
#include "tests/shell/ShellFixture.h"

#include <QEvent>
#include <QStatusBar>

#include <sys/stat.h>

#include <tuple>

using namespace testing_support;

namespace {

// Runs the load command through the fixture's Load, given a path or none, and compares what the
// user sees with what the program holds afterwards. Progress is judged by table offsets: a table
// counts as read when its Offset() equals the one the savegame builder reports for its slot. Two
// parameterised suites cover files refused at the start and files that end inside a table, and
// single tests cover success, retries, painting and closing. The dialog record, the tables and
// SaveGameStream are shared between loads, so a test that fails on purpose clears the dialogs
// before expecting success.
const QString SomeProblem = QStringLiteral("Some problem occured. Try again.");
const QString Uncompressed = QStringLiteral("SaveGame MUST be uncompressed.");

class LoadCommand : public ShellTest {
protected:
    // The Load entry must stay enabled so that the user can try another file. The open files are
    // checked apart from the pointer, since a null stream alone would not show that the descriptor
    // was closed.
    void ExpectNotLoaded() {
        EXPECT_FALSE(Form->MainPageControl()->isVisible());
        EXPECT_TRUE(Form->LoadItem()->isEnabled());
        // A refused or failed savegame is not kept open.
        EXPECT_EQ(SaveGameStream, nullptr);
        EXPECT_TRUE(OpenFilesUnder(Dir.Path()).empty());
    }

    // Demands that no message or error was recorded, so earlier refusals in the same test need
    // Dialogs.Clear() first. Load is disabled after a success, which leaves one loaded savegame
    // per window.
    void ExpectLoaded() {
        EXPECT_TRUE(Form->MainPageControl()->isVisible());
        EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetStaff());
        EXPECT_FALSE(Form->LoadItem()->isEnabled());
        EXPECT_EQ(Status(), QStringLiteral("Savegame Loaded."));
        EXPECT_TRUE(Dialogs.Messages.isEmpty());
        EXPECT_TRUE(Dialogs.Errors.isEmpty());
    }
};

// Each way the command refuses a file before reading any table.
struct TRefusal {
    const char* Name;
    // Makes the chosen path in the folder (or not); nothing: the dialog is cancelled.
    std::optional<std::filesystem::path> (*Choose)(const TempDir& dir);
    bool NeedsNonRoot;
    QString Message; // plain message box, or empty
    QString Error;   // error box, or empty ("%1" stands for the chosen path)
};

// Only the header differs from a full savegame, so a refusal can't come from missing tables.
std::optional<std::filesystem::path> WithHeader(const TempDir& dir, std::int32_t header) {
    const auto path = dir.File("header.sav");
    FullSaveGame().Header(header).WriteTo(path);
    return path;
}

// Both sizes used, 3 and 0, are below the four bytes of a 32-bit header, so the load ends in a
// read error instead of the message about compression.
std::optional<std::filesystem::path> ShortFile(const TempDir& dir, std::size_t size) {
    const auto path = dir.File("short.sav");
    SaveGameBuilder().Truncate(size).WriteTo(path);
    return path;
}

// Each row fills exactly one of Message and Error, and the test requires the other list to be
// empty. "Cancelled" gives no path at all, while "EmptyName" gives a path that is empty; both must
// end in the same message.
const TRefusal Refusals[] = {
    {"Cancelled",
     [](const TempDir&) -> std::optional<std::filesystem::path> { return {}; },
     false,
     SomeProblem,
     {}},
    {"NoSuchFile",
     [](const TempDir& dir) -> std::optional<std::filesystem::path> {
         // The path is returned without creating the file. The lambda spells out its return type
         // because it would otherwise return a plain path and not convert to the function pointer
         // in Choose.
         return dir.File("missing.sav");
     },
     false,
     SomeProblem,
     {}},
    {"EmptyName",
     [](const TempDir&) -> std::optional<std::filesystem::path> { return std::filesystem::path(); },
     false,
     SomeProblem,
     {}},
    {"HeaderZero", [](const TempDir& dir) { return WithHeader(dir, 0); }, false, Uncompressed, {}},
    {"HeaderTwo", [](const TempDir& dir) { return WithHeader(dir, 2); }, false, Uncompressed, {}},
    {"HeaderFour", [](const TempDir& dir) { return WithHeader(dir, 4); }, false, Uncompressed, {}},
    {"HeaderThreeBigEndian",
     [](const TempDir& dir) { return WithHeader(dir, 0x03000000); },
     false,
     Uncompressed,
     {}},
    {"HeaderMinusThree",
     [](const TempDir& dir) { return WithHeader(dir, -3); },
     false,
     Uncompressed,
     {}},
    {"ThreeByteFile",
     [](const TempDir& dir) { return ShortFile(dir, 3); },
     false,
     {},
     QStringLiteral("Stream read error.")},
    {"EmptyFile",
     [](const TempDir& dir) { return ShortFile(dir, 0); },
     false,
     {},
     QStringLiteral("Stream read error.")},
    // Runs for root as well: no one opens a folder for writing.
    {"FolderChosen",
     [](const TempDir& dir) -> std::optional<std::filesystem::path> {
         const auto path = dir.File("folder.sav");
         std::filesystem::create_directory(path);
         return path;
     },
     false,
     {},
     QStringLiteral("Cannot open file %1.")},
    // Root opens a read-only file for writing all the same, so this case needs another user.
    {"ReadOnlyFile",
     [](const TempDir& dir) -> std::optional<std::filesystem::path> {
         const auto path = dir.File("readonly.sav");
         // The file has to be written before its mode becomes 0444, which lets everyone read it
         // and no one write it.
         FullSaveGame().WriteTo(path);
         ::chmod(path.c_str(), 0444);
         return path;
     },
     true,
     {},
     QStringLiteral("Cannot open file %1.")},
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const TRefusal& c, std::ostream* os) {
    *os << c.Name;
}

class LoadRefusal : public LoadCommand, public ::testing::WithParamInterface<TRefusal> {};

TEST_P(LoadRefusal, ShowsItsMessageAndLeavesEverythingAsItWas) {
    const TRefusal& c = GetParam();
    // The effective user decides file permissions, so that is the one asked for. Skipping comes
    // before Choose, so a skipped case creates no file.
    if (c.NeedsNonRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root may open a read-only file for writing";
    // The file is made here and not in the table because the folder belongs to the running test.
    const auto chosen = c.Choose(Dir);
    std::optional<Bytes> before;
    // Stays empty for a cancelled dialog, an empty or missing path and a folder, so the comparison
    // of contents at the end is left out for them.
    if (chosen && std::filesystem::is_regular_file(*chosen))
        before = ReadFile(*chosen);
    // A marker text: a command that set or cleared the status before refusing would overwrite it.
    Form->StatusPanel()->setText(QStringLiteral("as before"));

    Load(chosen);

    EXPECT_EQ(Dialogs.OpenFilters, QStringList{QStringLiteral("pl 99/00 savegame (*.sav)")});
    EXPECT_EQ(Dialogs.Messages, c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
    // Works on a copy, as replace changes the string in place and the case is const. For
    // "FolderChosen" the %1 becomes the full path of folder.sav; texts without %1 stay as they
    // are.
    const QString error = QString(c.Error).replace(
        QStringLiteral("%1"), chosen ? QString::fromStdString(chosen->string()) : QString());
    EXPECT_EQ(Dialogs.Errors, c.Error.isEmpty() ? QStringList() : QStringList{error});
    EXPECT_EQ(Status(), QStringLiteral("as before"));
    // No table was read.
    for (const TTableOfList& t : TablesInLoadOrder())
        EXPECT_NE(t.Offset(), FullSaveGame().OffsetOf(t.Slot)) << "slot " << t.Slot;
    ExpectNotLoaded();
    if (before) {
        // The command opens the file for writing, so a refusal must be shown to leave its bytes
        // alone.
        EXPECT_EQ(ReadFile(*chosen), *before);
    }
}

// The case name ends the test name, as in
// Each/LoadRefusal.ShowsItsMessageAndLeavesEverythingAsItWas/HeaderZero. GoogleTest needs these
// names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, LoadRefusal, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.Name); });

// A table that the file does not hold whole ends the command at that table.
struct TCutTable {
    const char* Name;
    std::size_t Table; // index into TablesInLoadOrder
    const char* Status;
};

// Indexes 4 and 10 lie inside groups that share one status text: names are tables 2 to 4 and staff
// 9 to 11. The cut may therefore come at the last or the middle table of a group. Index 13 is the
// last table of all.
const TCutTable CutTables[] = {
    {"Continents", 0, "Loading Continents..."}, {"CommonNames", 4, "Loading Names..."},
    {"Clubs", 7, "Loading Clubs..."},           {"Players", 10, "Loading Staff..."},
    {"Stadiums", 13, "Loading Stadiums..."},
};

void PrintTo(const TCutTable& c, std::ostream* os) {
    *os << c.Name;
}

class LoadCutTable : public LoadCommand, public ::testing::WithParamInterface<TCutTable> {};

TEST_P(LoadCutTable, ShowsTheReadErrorAndKeepsTheTablesStatus) {
    const TCutTable& c = GetParam();
    const auto& tables = TablesInLoadOrder();
    const TTableOfList& cut = tables[c.Table];
    // The cut table goes last in the file, and the file ends inside its last record.
    SaveGameBuilder b = FullSaveGame();
    b.Table(cut.Slot, Bytes(static_cast<std::size_t>(2 * cut.RecSize), 0xEE));
    // With records of r bytes the table has 2r, and dropping one leaves a whole first record and r
    // - 1 bytes of the second.
    b.Truncate(b.Data().size() - 1);
    const auto path = Save(b, "cut.sav");

    Load(path);

    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    EXPECT_EQ(Dialogs.Errors, QStringList{QStringLiteral("Stream read error.")});
    EXPECT_EQ(Status(), QLatin1String(c.Status));
    // The tables before the cut one were read from the file; none after it.
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // Nothing is asserted for the cut table itself, where i equals c.Table; its offset may or
        // may not be set when the read fails.
        if (i < c.Table) {
            EXPECT_EQ(tables[i].Offset(), b.OffsetOf(tables[i].Slot)) << "table " << i;
        } else if (i > c.Table) {
            EXPECT_NE(tables[i].Offset(), b.OffsetOf(tables[i].Slot)) << "table " << i;
        }
    }
    ExpectNotLoaded();
}

INSTANTIATE_TEST_SUITE_P(Each, LoadCutTable, ::testing::ValuesIn(CutTables),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LoadCommand, LoadsASoundSavegameWithTheStaffPageInFront) {
    const SaveGameBuilder b = FullSaveGame();
    const auto path = Save(b, "game.sav");

    Load(path);

    ExpectLoaded();
    for (const TTableOfList& t : TablesInLoadOrder())
        EXPECT_EQ(t.Offset(), b.OffsetOf(t.Slot)) << "slot " << t.Slot;
    // In a full savegame the table at index i holds i + 1 records: continents at 0 have 1,
    // non-players at 11 have 12 and stadiums at 13 have 14.
    EXPECT_EQ(plContinents->RecCount, 1);
    EXPECT_EQ(plStadiums->RecCount, 14);
    EXPECT_EQ(plStaffs->NonPlayers.RecCount, 12);
    // Index 13 is the last of the 14 stadiums, so this looks at the end of the last table.
    // EXPECT_EQ takes its arguments by reference, which can't bind to a packed field.
    const std::int32_t lastId = plStadiums->Records[13].ID; // a packed field: copy it first
    EXPECT_EQ(lastId, 0x0E0E0E0E);
    // The savegame stays open for the frames' writes, and the menu keeps its other entries.
    ASSERT_NE(SaveGameStream, nullptr);
    EXPECT_EQ(OpenFilesUnder(Dir.Path()).size(), 1u);
    for (QAction* a : {Form->ExitItem(), Form->AboutItem(), Form->DoIt1(), Form->DoIt2()})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

// A table of zero records is valid and must not be taken for a short file.
TEST_F(LoadCommand, AcceptsASavegameWithEmptyTables) {
    Load(Save(EmptySaveGame(), "empty.sav"));
    ExpectLoaded();
    EXPECT_EQ(plStaffs->RecCount, 0);
}

// Records each text the status panel paints, with how far the tables had been read then.
class StatusPaints : public QObject {
public:
    // Offsets[i] belongs to TablesInLoadOrder()[i], taken at the moment of the paint.
    struct TPaint {
        QString Text;
        std::vector<std::int32_t> Offsets;
    };
    std::vector<TPaint> Paints;

    // Qt calls a filter before the watched object handles the event. Returning false lets the
    // label paint as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The cast holds only while the filter is installed on a QLabel, as it is on the
            // status panel.
            const QString text = static_cast<QLabel*>(watched)->text();
            // A label may be painted several times with one text. Only the first paint of a run is
            // kept, so its offsets are the earliest ones seen with that text.
            if (!text.isEmpty() && (Paints.empty() || Paints.back().Text != text)) {
                TPaint paint{text, {}};
                for (const TTableOfList& t : TablesInLoadOrder())
                    paint.Offsets.push_back(t.Offset());
                Paints.push_back(paint);
            }
        }
        return false;
    }
};

TEST_F(LoadCommand, PaintsEachStatusTextBeforeItsTableIsRead) {
    // Tables at offsets no other fixture uses, so that a table read shows in its list.
    const SaveGameBuilder b = FullSaveGame(1001);
    const auto path = Save(b, "game.sav");
    StatusPaints watcher;
    Form->StatusPanel()->installEventFilter(&watcher);

    Load(path);
    // Delivers paints still waiting after the load, before the filter is removed.
    QCoreApplication::processEvents();
    Form->StatusPanel()->removeEventFilter(&watcher);

    // status text -> the tables (indexes into TablesInLoadOrder) read after it
    const std::vector<std::pair<QString, std::vector<std::size_t>>> steps = {
        {QStringLiteral("Loading Continents..."), {0}},
        {QStringLiteral("Loading Officials..."), {1}},
        {QStringLiteral("Loading Names..."), {2, 3, 4}},
        {QStringLiteral("Loading Cities..."), {5}},
        {QStringLiteral("Loading Nations..."), {6}},
        {QStringLiteral("Loading Clubs..."), {7}},
        {QStringLiteral("Loading Club Competions..."), {8}},
        {QStringLiteral("Loading Staff..."), {9, 10, 11}},
        {QStringLiteral("Loading Preferences..."), {12}},
        {QStringLiteral("Loading Stadiums..."), {13}},
        {QStringLiteral("Initializing..."), {}},
    };
    // There may be more paints than steps, since the final "Savegame Loaded." can be painted too.
    // Fewer must stop the test, because the loop indexes Paints by step.
    ASSERT_GE(watcher.Paints.size(), steps.size());
    std::size_t read = 0; // tables read before the current step
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const auto& paint = watcher.Paints[s];
        EXPECT_EQ(paint.Text, steps[s].first) << "paint " << s;
        for (std::size_t i = 0; i < paint.Offsets.size(); ++i) {
            const std::int32_t fileOffset = b.OffsetOf(TablesInLoadOrder()[i].Slot);
            // At "Loading Names..." read is 2: tables 0 and 1 must have their file offsets and
            // tables 2 to 13 must not. The step then adds 3, so "Loading Cities..." expects tables
            // 0 to 4.
            if (i < read) {
                EXPECT_EQ(paint.Offsets[i], fileOffset) << paint.Text.toStdString() << " " << i;
            } else {
                EXPECT_NE(paint.Offsets[i], fileOffset) << paint.Text.toStdString() << " " << i;
            }
        }
        read += steps[s].second.size();
    }
    ExpectLoaded();
}

TEST_F(LoadCommand, LoadsASecondFileAfterARefusedOne) {
    const auto refused = Save(FullSaveGame().Header(0), "refused.sav");
    const auto cut = Save(FullSaveGame().Truncate(6000), "cut.sav");
    // The argument shifts the tables, so offsets left over from the cut file can't pass for those
    // of this one.
    const SaveGameBuilder good = FullSaveGame(33);
    const auto goodPath = Save(good, "good.sav");

    Load(refused);
    Load(std::nullopt);
    Load(cut);
    ASSERT_EQ(Dialogs.Messages, (QStringList{Uncompressed, SomeProblem}));
    ASSERT_EQ(Dialogs.Errors, QStringList{QStringLiteral("Stream read error.")});
    // ExpectLoaded requires empty lists, and the three failures above have filled them.
    Dialogs.Clear();
    Load(goodPath);

    ExpectLoaded();
    for (const TTableOfList& t : TablesInLoadOrder())
        EXPECT_EQ(t.Offset(), good.OffsetOf(t.Slot)) << "slot " << t.Slot;
    ASSERT_NE(SaveGameStream, nullptr);
    // Shows that the stream belongs to the last file chosen and not to the cut one.
    EXPECT_EQ(SaveGameStream->FileName(), goodPath.string());
    const auto open = OpenFilesUnder(Dir.Path());
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], std::filesystem::canonical(goodPath).string());
}

TEST_F(LoadCommand, FillsThePickersOnceWhenEveryTableIsRead) {
    TClubFrame& clubs = *Form->ClubFrame();
    // Reads the pickers anew at each call, so one lambda serves before and after the loads.
    const auto counts = [&] {
        return std::pair{clubs.edProfStatus->count(), clubs.edHomeMatchDay->count()};
    };
    EXPECT_EQ(counts(), std::pair(0, 0));
    Load(Save(FullSaveGame().Header(0), "refused.sav"));
    Load(Save(FullSaveGame().Truncate(6000), "cut.sav"));
    EXPECT_EQ(counts(), std::pair(0, 0));
    Dialogs.Clear();
    Load(Save(FullSaveGame(), "game.sav"));
    ExpectLoaded();
    // Filling that appended the entries twice would give 6 and 16.
    EXPECT_EQ(counts(), std::pair(3, 8));
    EXPECT_EQ(clubs.edProfStatus->itemText(0), QStringLiteral("Professional"));
    EXPECT_EQ(clubs.edHomeMatchDay->itemText(7), QStringLiteral("SAT"));
}

TEST_F(LoadCommand, FillsTheOfficialAndNationPickersOnceFromTheLoadedTables) {
    TOfficialFrame& officials = *Form->OfficialFrame();
    TNationFrame& nations = *Form->NationFrame();
    const auto counts = [&] {
        return std::tuple{officials.edNation->count(), officials.edCity->count(),
                          nations.edState->count()};
    };
    Load(Save(FullSaveGame().Truncate(6000), "cut.sav"));
    EXPECT_EQ(counts(), std::tuple(0, 0, 0));
    Dialogs.Clear();
    // Cities are the sixth table and nations the seventh: six and seven records.
    Load(Save(FullSaveGame(), "game.sav"));
    ExpectLoaded();
    // Seven nations give seven entries; six cities plus the leading "none" also give seven.
    EXPECT_EQ(counts(), std::tuple(7, 7, 3));
    EXPECT_EQ(officials.edCity->itemText(0), QStringLiteral("none"));
    EXPECT_EQ(nations.edState->itemText(2), QStringLiteral("Third World"));
}

TEST_F(LoadCommand, LeavesNoFileOpenAfterAnyNumberOfRefusals) {
    const auto refused = Save(FullSaveGame().Header(7), "refused.sav");
    const auto tiny = Save(SaveGameBuilder().Truncate(2), "tiny.sav");
    const auto cut = Save(FullSaveGame().Truncate(6000), "cut.sav");
    const auto folder = Dir.File("folder.sav");
    std::filesystem::create_directory(folder);
    // One round makes six loads: five bad paths and one cancelled dialog.
    auto refuseAll = [&] {
        for (const auto& choice : {refused, tiny, cut, folder, Dir.File("missing.sav")})
            Load(choice);
        Load(std::nullopt);
    };
    refuseAll(); // the first round may make Qt open what it keeps for later (fonts and such)
    const int before = OpenDescriptorCount();

    for (int round = 0; round < 5; ++round)
        refuseAll();

    EXPECT_EQ(OpenDescriptorCount(), before);
    EXPECT_TRUE(OpenFilesUnder(Dir.Path()).empty());
    EXPECT_EQ(SaveGameStream, nullptr);
    // Six rounds, the first included, of six loads each give 36 reports, so every refusal reports
    // exactly once.
    EXPECT_EQ(Dialogs.Messages.size() + Dialogs.Errors.size(), 36);
}

TEST_F(LoadCommand, ClosingWritesNothingAndClosesTheSavegame) {
    const auto path = Save(FullSaveGame(), "game.sav");
    const Bytes before = ReadFile(path);
    Load(path);
    // Proves the file was open, so that finding none open after the exit means something.
    ASSERT_EQ(OpenFilesUnder(Dir.Path()).size(), 1u);

    Form->ExitItem()->trigger();

    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(SaveGameStream, nullptr);
    EXPECT_TRUE(OpenFilesUnder(Dir.Path()).empty());
    // Read after closing, so that anything written out at the close would show as well.
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_TRUE(Dialogs.All().isEmpty());
}

TEST_F(LoadCommand, ClosingBeforeAnyLoadShowsNothing) {
    EXPECT_TRUE(Form->close());
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(Dialogs.All().isEmpty());
}

TEST_F(LoadCommand, TheBatchEntriesAskBeforeAndAfterALoadAndCancelLeavesTheFile) {
    const auto path = Save(FullSaveGame(), "game.sav");
    const Bytes before = ReadFile(path);
    EXPECT_TRUE(Form->DoIt1()->isEnabled());
    EXPECT_TRUE(Form->DoIt2()->isEnabled());
    Form->DoIt1()->trigger();
    Form->DoIt2()->trigger();
    Load(path);
    EXPECT_TRUE(Form->DoIt1()->isEnabled());
    EXPECT_TRUE(Form->DoIt2()->isEnabled());
    Form->DoIt1()->trigger();
    // Two entries triggered before the load and again after it make the four confirmations counted
    // below.
    Form->DoIt2()->trigger();
    // The fake boxes answer Cancel.
    EXPECT_EQ(Dialogs.Confirmations.size(), 4);
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    EXPECT_EQ(ReadFile(path), before);
}

} // namespace
