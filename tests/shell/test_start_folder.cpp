// Where File > Load starts its dialog: drive C, or the game's folder from the registry, and
// the user's home folder when that names no folder here.
#include "tests/shell/ShellFixture.h"
#include "tests/support/RegistryHives.h"

#include <fstream>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Builds a small Wine prefix on disk, runs the load command with a cancelled dialog and compares
// the folder the dialog was offered. The hive text written to system.reg decides the outcome: no
// key of the game gives drive C, a Location that maps to an existing folder gives that folder, and
// an unusable one gives the home folder. A Location of a wrong type ends the command with an error
// box instead. The hives are put together from text pieces, so a test writes its hive before it
// loads.
const char* const HiveHead = "WINE REGISTRY Version 2\n"
                             ";; All keys relative to \\\\Machine\n\n#arch=win32\n\n"
                             "[Software\\\\Wine] 1700000000\n#time=1d9c2e3a4b5c6d7\n"
                             "\"Version\"=\"win98\"\n\n";
// Ends inside the key, so a test appends its value lines directly. It has to follow HiveHead,
// whose last blank line closes the section before it.
const char* const GameSection = "[Software\\\\Brandelmoor Ltd\\\\Pitchlord 99-00] 1700000000\n"
                                "#time=1d9c2e3a4b5c6d7\n";

class StartFolder : public ShellTest {
protected:
    fs::path DriveC;
    fs::path HomeFolder = Dir.File("home");
    // Initialised from HomeFolder, so it must stay declared below it: members are built in the
    // order of their declaration.
    ScopedEnv HomeEnv{"HOME", HomeFolder.string()};

    void SetUp() override {
        ShellTest::SetUp();
        fs::create_directory(HomeFolder);
        DriveC = Prefix / "drive_c";
        fs::create_directories(DriveC / "games" / "Pitchlord");
        fs::create_directories(Prefix / "dosdevices");
        // The link target is relative to dosdevices, so it leads to drive_c in the same prefix.
        fs::create_directory_symlink("../drive_c", Prefix / "dosdevices" / "c:");
    }

    // Replaces the whole hive. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next load reads it.
    void WriteHive(const std::string& text) {
        std::ofstream(Prefix / "system.reg", std::ios::binary) << text;
    }

    // The start folder of a load command that the user cancels.
    QString StartFolderOfLoad() {
        // Drops the folders and boxes of earlier loads, so entry 0 belongs to this one. If the
        // command ends before its dialog, the marker text is returned and the comparison fails
        // readably.
        Dialogs.Clear();
        Load(std::nullopt);
        return Dialogs.OpenFolders.value(0, QStringLiteral("<no dialog>"));
    }

    // Resolves links as well, and throws for a path that does not exist, so a test must create the
    // expected folder first.
    QString Local(const fs::path& p) const {
        return QString::fromStdString(fs::canonical(p).string());
    }
};

// The message checked at the end comes from the second load alone, as each load clears the
// recorded boxes first.
TEST_F(StartFolder, IsDriveCWithoutTheGamesKey) {
    EXPECT_EQ(StartFolderOfLoad(), Local(DriveC)); // no hive at all
    WriteHive(HiveHead);
    EXPECT_EQ(StartFolderOfLoad(), Local(DriveC));
    EXPECT_EQ(Dialogs.Messages, QStringList{QStringLiteral("Some problem occured. Try again.")});
}

// Never the folder the program happens to be started from (the source checkout, for one).
TEST_F(StartFolder, IsTheHomeFolderWhenDriveCIsNotMapped) {
    // Removes the link and not its target: drive_c is still there, yet without a mapping it must
    // not be offered.
    fs::remove(Prefix / "dosdevices" / "c:");
    EXPECT_EQ(StartFolderOfLoad(), Local(HomeFolder));
    fs::remove_all(Prefix / "dosdevices");
    EXPECT_EQ(StartFolderOfLoad(), Local(HomeFolder));
}

TEST_F(StartFolder, IsTheHomeFolderWithoutAWinePrefix) {
    const ScopedEnv noPrefix("WINEPREFIX", nullptr);
    const ScopedEnv home("HOME", Dir.File("bare-home").string()); // no ~/.wine there
    fs::create_directory(Dir.File("bare-home"));
    EXPECT_EQ(StartFolderOfLoad(), Local(Dir.File("bare-home")));
    // A prefix that is named but missing must end in the same folder as no prefix at all.
    const ScopedEnv gonePrefix("WINEPREFIX", Dir.File("no-such-prefix").string());
    EXPECT_EQ(StartFolderOfLoad(), Local(Dir.File("bare-home")));
}

// The key exists here, so the result is the home folder and not drive C, which stands for a
// missing key.
TEST_F(StartFolder, IsTheHomeFolderWhenTheKeyHasNoLocation) {
    WriteHive(std::string(HiveHead) + GameSection + "\"Other\"=\"C:\\\\games\"\n");
    EXPECT_EQ(StartFolderOfLoad(), Local(HomeFolder));
}

// Name also becomes the test's name suffix, so it must be unique and hold letters, digits or
// underscores only.
struct TLocationCase {
    const char* Name;
    const char* Line;   // the value line of the game's key
    const char* Folder; // under drive_c, or "" for the home folder
};

// Four backslashes here are two in the hive and one in the value. OtherCase differs from the disk
// in the case of its letters and ends in a backslash, yet must find games/Pitchlord.
const TLocationCase LocationCases[] = {
    {"String", "\"Location\"=\"C:\\\\games\\\\Pitchlord\"", "games/Pitchlord"},
    {"OtherCase", "\"location\"=\"c:\\\\GAMES\\\\pitchLORD\\\\\"", "games/Pitchlord"},
    {"ExpandString", "\"Location\"=str(2):\"C:\\\\games\\\\Pitchlord\"", "games/Pitchlord"},
    {"ExpandStringIsNotExpanded", "\"Location\"=str(2):\"%SystemDrive%\\\\games\\\\Pitchlord\"",
     ""},
    {"Empty", "\"Location\"=\"\"", ""},
    {"NoSuchFolder", "\"Location\"=\"C:\\\\games\\\\Gone\"", ""},
    {"UnmappedDrive", "\"Location\"=\"D:\\\\games\\\\Pitchlord\"", ""},
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const TLocationCase& c, std::ostream* os) {
    *os << c.Name;
}

class StartFolderFromLocation : public StartFolder,
                                public ::testing::WithParamInterface<TLocationCase> {};

TEST_P(StartFolderFromLocation, MapsTheGamesFolderToThisMachine) {
    const TLocationCase& c = GetParam();
    // Another section follows the value, so it is read from the middle of a hive and not just at
    // its end.
    WriteHive(std::string(HiveHead) + GameSection + c.Line + "\n\n[Software\\\\Other] 1\n");
    const QString expected = *c.Folder ? Local(DriveC / c.Folder) : Local(HomeFolder);
    EXPECT_EQ(StartFolderOfLoad(), expected);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, StartFolderFromLocation, ::testing::ValuesIn(LocationCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Calls Load directly, because no dialog is expected. Clearing in each round lets Errors be
// compared with exactly one text, and the load item must still be enabled afterwards.
TEST_F(StartFolder, ALocationOfAnotherTypeEndsTheCommandBeforeTheDialog) {
    for (const char* line : {"\"Location\"=dword:00000001", "\"Location\"=hex:43,3a,5c,00",
                             "\"Location\"=str(7):\"C:\\\\games\\0\""}) {
        WriteHive(std::string(HiveHead) + GameSection + line + "\n");
        Dialogs.Clear();
        Load(std::nullopt);
        EXPECT_TRUE(Dialogs.OpenFolders.isEmpty()) << line;
        EXPECT_TRUE(Dialogs.Messages.isEmpty()) << line;
        EXPECT_EQ(Dialogs.Errors, QStringList{QStringLiteral("Invalid data type for 'Location'")})
            << line;
        EXPECT_TRUE(Form->LoadItem()->isEnabled());
    }
}

TEST_F(StartFolder, ReadingTheRegistryChangesNothingInThePrefix) {
    // The folder named does not exist, so creating it would add an entry to the listing.
    WriteHive(std::string(HiveHead) + GameSection + "\"Location\"=\"C:\\\\Nowhere\\\\New\"\n");
    // The iterator does not follow directory links, so c: is one entry and drive_c is walked once.
    // Its order is unspecified, hence the sort.
    auto listing = [&] {
        std::vector<std::string> entries;
        for (const auto& e : fs::recursive_directory_iterator(Prefix))
            entries.push_back(e.path().string() + " " +
                              std::to_string(e.is_regular_file() ? fs::file_size(e.path()) : 0));
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const auto before = listing();
    // The listing holds sizes only; comparing the bytes also catches a rewrite of equal length.
    const Bytes hive = ReadFile(Prefix / "system.reg");
    EXPECT_EQ(StartFolderOfLoad(), Local(HomeFolder));
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(ReadFile(Prefix / "system.reg"), hive);
}

struct TPrefixCase {
    const char* Name;
    std::vector<const char*> Hive;
    const char* Folder; // under drive_c, or "" for drive C itself
};

TEST_F(StartFolder, IsTheGamesKeyAsA32BitProgramSeesItInAWinePrefix) {
    // The game is a 32-bit program: in a 64-bit prefix its key lives under Wow6432Node, in a
    // 32-bit prefix under Software itself. The key of the other view is not the game's, just
    // as the game does not see it.
    const TPrefixCase cases[] = {
        {"Win64BothKeys", {Win64Head, PlainKey, Wow6432Key}, "Games/Pitchlord 32"},
        {"Win64Wow6432NodeOnly", {Win64Head, Wow6432Key}, "Games/Pitchlord 32"},
        {"Win64PlainKeyOnly", {Win64Head, PlainKey}, ""},
        {"Win32BothKeys", {Win32Head, PlainKey, Wow6432Key}, "Games/Pitchlord 64"},
        {"Win32PlainKeyOnly", {Win32Head, PlainKey}, "Games/Pitchlord 64"},
        {"Win32Wow6432NodeOnly", {Win32Head, Wow6432Key}, ""},
    };
    // Both folders exist, so reading the wrong view yields the other folder and not a fallback
    // that could hide the mistake.
    fs::create_directories(DriveC / "Games" / "Pitchlord 32");
    fs::create_directories(DriveC / "Games" / "Pitchlord 64");
    for (const TPrefixCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string hive;
        for (const char* part : c.Hive)
            hive += part;
        WriteHive(hive);
        // An empty Folder only adds a trailing separator to DriveC, which canonical drops again.
        EXPECT_EQ(StartFolderOfLoad(), Local(DriveC / c.Folder));
        EXPECT_TRUE(Dialogs.Errors.isEmpty());
    }
}

} // namespace
