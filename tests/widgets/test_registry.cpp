// The registry reader over a Wine prefix: the hive's text form, opening keys, reading string
// values, and mapping Windows paths to folders of this machine.
#include "platform/runtime/RtlErrors.h"
#include "platform/widgets/qnRegistry.h"
#include "tests/support/SaveGameBuilder.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The path has single backslashes once compiled, while section headers in a hive double them, so
// the parser must unescape a header before comparing.
const QString GameKey = QStringLiteral("Software\\Brandelmoor Ltd\\Pitchlord 99-00");

// The values of the game's key in a hive whose game section holds `lines`.
std::optional<QHash<QString, qw::TRegValue>> GameValues(const std::string& lines) {
    // Four backslashes in this source are two in the hive text, which stand for one in the key.
    // The section that follows also holds a Location, so a parser that runs past the end of the
    // game's section would show up as "other".
    const std::string hive = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                             "[Software\\\\Brandelmoor Ltd\\\\Pitchlord 99-00] 1700000000\n"
                             "#time=1d9c2e3a4b5c6d7\n" +
                             lines + "\n[Software\\\\Other] 1700000000\n\"Location\"=\"other\"\n";
    return qw::ParseWineHiveKey(QByteArray::fromStdString(hive), GameKey);
}

// The marker keeps a missing key or value apart from one whose text is empty. The default name is
// in lower case because the parsed values are keyed that way, whatever case the hive uses.
QString TextOf(const std::string& lines, const QString& name = QStringLiteral("location")) {
    const auto values = GameValues(lines);
    if (!values || !values->contains(name))
        return QStringLiteral("<none>");
    return values->value(name).Text;
}

struct TEscapeCase {
    const char* Name;
    const char* Line;
    QString Text;
};

// Found by googletest through argument lookup, so a failing case is shown by its name.
void PrintTo(const TEscapeCase& c, std::ostream* os) {
    *os << c.Name;
}

// Raw strings hold the line just as it stands in the hive. A hex escape takes at most four digits:
// in \x00dfball it must stop after 00df, though b and a are hex digits too, while \xe9t ends early
// at the t. Octal works alike: \1 ends at b, and \101 is 65, the letter A. In the hex(1) form each
// byte pair is a little-endian UTF-16 unit, so 43,00 is C, and the closing 00,00 stays in Text as
// a zero character.
const TEscapeCase EscapeCases[] = {
    {"Backslashes", R"("Location"="C:\\Games\\PL")", QStringLiteral("C:\\Games\\PL")},
    {"Quote", R"("Location"="a\"b")", QStringLiteral("a\"b")},
    {"HexEscape", R"("Location"="C:\\Spiele\\Fu\x00dfball")",
     QStringLiteral("C:\\Spiele\\Fu\u00DFball")},
    {"ShortHexEscape", R"("Location"="\xe9t\xe9")", QStringLiteral("\u00E9t\u00E9")},
    {"CyrillicHex", R"("Location"="\x0418\x0433\x0440\x044b")",
     QStringLiteral("\u0418\u0433\u0440\u044B")},
    {"Controls", R"("Location"="a\tb\nc\rd")", QStringLiteral("a\tb\nc\rd")},
    {"Octal", R"("Location"="a\1b\101")", QStringLiteral("a\u0001bA")},
    {"ExpandString", R"("Location"=str(2):"%ProgramFiles%\\PL")",
     QStringLiteral("%ProgramFiles%\\PL")},
    {"StringInHexForm", "\"Location\"=hex(1):43,00,3a,00,5c,00,\\\n  50,00,4c,00,00,00",
     QStringLiteral("C:\\PL") + QChar(0)},
    {"CarriageReturns", "\"Location\"=\"C:\\\\PL\"\r", QStringLiteral("C:\\PL")},
    {"NameInOtherCase", R"("LOCATION"="C:\\PL")", QStringLiteral("C:\\PL")},
    {"EqualsInName", "\"Loc=ation\"=\"x\"\n\"Location\"=\"y\"", QStringLiteral("y")},
};

class HiveText : public ::testing::TestWithParam<TEscapeCase> {};

TEST_P(HiveText, ReadsTheValueAsWineWroteIt) {
    EXPECT_EQ(TextOf(GetParam().Line), GetParam().Text);
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Each, HiveText, ::testing::ValuesIn(EscapeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(HiveKeys, AreFoundWithoutRegardToCase) {
    const QByteArray hive = "WINE REGISTRY Version 2\n"
                            "[software\\\\BRANDELMOOR LTD\\\\pitchlord 99-00] 1\n"
                            "\"Location\"=\"C:\\\\PL\"\n";
    const auto values = qw::ParseWineHiveKey(hive, GameKey);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->value(QStringLiteral("location")).Text, QStringLiteral("C:\\PL"));
}

// A section for a subkey is enough to make its parent exist, but the subkey's own Location must
// not appear among the parent's values.
TEST(HiveKeys, AKeyWithOnlySubkeysExistsWithoutValues) {
    const QByteArray hive = "WINE REGISTRY Version 2\n"
                            "[Software\\\\Brandelmoor Ltd\\\\Pitchlord 99-00\\\\Settings] 1\n"
                            "\"Location\"=\"C:\\\\Elsewhere\"\n";
    const auto values = qw::ParseWineHiveKey(hive, GameKey);
    ASSERT_TRUE(values);
    EXPECT_TRUE(values->isEmpty());
}

// Covers a longer name that starts the same, the parent key and a sibling. Each must give no
// result at all, which differs from the empty set of values returned for a key that exists.
TEST(HiveKeys, NeitherAPrefixOfANameNorAnotherKeyIsTheKey) {
    for (const char* section : {"[Software\\\\Brandelmoor Ltd\\\\Pitchlord 99-00 Demo] 1",
                                "[Software\\\\Brandelmoor Ltd] 1",
                                "[Software\\\\Brandelmoor Ltd\\\\Pitchlord 98-99] 1"}) {
        const QByteArray hive =
            QByteArray("WINE REGISTRY Version 2\n") + section + "\n\"Location\"=\"C:\\\\PL\"\n";
        EXPECT_FALSE(qw::ParseWineHiveKey(hive, GameKey)) << section;
    }
}

TEST(HiveKeys, ValuesOfOtherTypesKeepTheirType) {
    const auto values =
        GameValues("\"Dw\"=dword:0000002a\n\"Bin\"=hex:01,02,\\\n  03\n@=\"default\"\n"
                   "\"Multi\"=str(7):\"a\\0b\\0\"\n\"Q\"=hex(b):01,00,00,00,00,00,00,00");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->value("dw").Type, qw::TRegDataType::DWord);
    // The text 0000002a becomes four bytes, lowest first. The explicit length is needed because
    // the literal contains zeros, at which QByteArray would otherwise stop.
    EXPECT_EQ(values->value("dw").Data, QByteArray("\x2a\0\0\0", 4));
    EXPECT_EQ(values->value("bin").Type, qw::TRegDataType::Binary);
    EXPECT_EQ(values->value("bin").Data, QByteArray("\x01\x02\x03"));
    // The hive writes a key's default value as @, and it is stored under the empty name.
    EXPECT_EQ(values->value("").Text, QStringLiteral("default"));
    EXPECT_EQ(values->value("multi").Type, qw::TRegDataType::MultiString);
    EXPECT_EQ(values->value("q").Type, qw::TRegDataType::QWord);
}

TEST(HiveKeys, MalformedLinesAreSkipped) {
    // The unreadable Location comes before the good one, so the test also shows that a skipped
    // line neither ends the section nor blocks a later value of the same name.
    const auto values = GameValues("\"Unclosed=\"x\n\"Location\"=hex:zz\n\"Bad\"=str(:\"x\"\n"
                                   "garbage\n\"Location\"=\"kept\"");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->value("location").Text, QStringLiteral("kept"));
    EXPECT_FALSE(values->contains("bad"));
}

// The reader over the prefix's system.reg.
class Registry : public ::testing::Test {
protected:
    TempDir Dir;
    fs::path Prefix = Dir.File("prefix");
    // Members are initialised in the order they are declared: the folder, then the path inside it,
    // then the variable that points there. Reordering them would use a path not yet built.
    ScopedEnv PrefixEnv{"WINEPREFIX", Prefix.c_str()};

    void SetUp() override { fs::create_directory(Prefix); }

    void WriteHive(const std::string& values) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test opens the registry.
        std::ofstream(Prefix / "system.reg", std::ios::binary)
            << "WINE REGISTRY Version 2\n\n[Software\\\\Brandelmoor Ltd\\\\Pitchlord 99-00] 1\n"
            << values << "\n";
    }
};

TEST_F(Registry, ReadsTheStringValuesOfAnOpenedKey) {
    // The \0 in Location is an escape in the hive for a zero character. ReadString ends the text
    // there, giving C:\PL without the junk, and it returns %WINDIR% unexpanded.
    WriteHive("\"Location\"=\"C:\\\\PL\\0junk\"\n\"Folder\"=str(2):\"%WINDIR%\"\n\"Empty\"=\"\"");
    qw::TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly(GameKey));
    EXPECT_EQ(registry.ReadString(QStringLiteral("Location")), QStringLiteral("C:\\PL"));
    EXPECT_EQ(registry.ReadString(QStringLiteral("Folder")), QStringLiteral("%WINDIR%"));
    EXPECT_EQ(registry.ReadString(QStringLiteral("Empty")), QString());
    // An empty value and a missing one both read as an empty string, so only ValueExists can tell
    // them apart.
    EXPECT_FALSE(registry.ValueExists(QStringLiteral("Missing")));
    EXPECT_EQ(registry.ReadString(QStringLiteral("Missing")), QString());
    registry.CloseKey();
    EXPECT_FALSE(registry.ValueExists(QStringLiteral("Location")));
}

TEST_F(Registry, RefusesToReadAnotherTypeAsAString) {
    WriteHive("\"Location\"=dword:00000001");
    qw::TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly(GameKey));
    // Caught by hand rather than with EXPECT_THROW so that the message, which names the value, can
    // be compared as well.
    try {
        registry.ReadString(QStringLiteral("Location"));
        FAIL() << "no error";
    } catch (const rtl::ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Invalid data type for 'Location'");
    }
}

TEST_F(Registry, OpensNoKeyWithoutAHive) {
    qw::TRegistry registry;
    EXPECT_FALSE(registry.OpenKeyReadOnly(GameKey));
    EXPECT_TRUE(fs::is_empty(Prefix));           // nothing made
    // A folder of that name exists but cannot be read as a file; opening the key must then return
    // false, just as with no hive.
    fs::create_directory(Prefix / "system.reg"); // unreadable as a file
    EXPECT_FALSE(registry.OpenKeyReadOnly(GameKey));
}

TEST(WinePrefix, IsTheEnvironmentsOrTheHomeFolders) {
    {
        ScopedEnv prefix("WINEPREFIX", "/somewhere/prefix");
        EXPECT_EQ(qw::WinePrefix(), QStringLiteral("/somewhere/prefix"));
    }
    ScopedEnv home("HOME", "/home/player");
    // An empty WINEPREFIX counts as none, so both rounds end at .wine under HOME. The cast gives
    // both list elements one type, without which the loop variable could not be deduced.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnv prefix("WINEPREFIX", unset);
        EXPECT_EQ(qw::WinePrefix(), QStringLiteral("/home/player/.wine"));
    }
}

// Windows paths through the prefix's drives.
class WindowsPaths : public ::testing::Test {
protected:
    TempDir Dir;
    fs::path Prefix = Dir.File("prefix");
    ScopedEnv PrefixEnv{"WINEPREFIX", Prefix.c_str()};

    // Drive c: is a relative link, resolved from dosdevices, and d: an absolute one to a folder
    // outside the prefix. No e: is made, so that letter stands for an unmapped drive.
    void SetUp() override {
        fs::create_directories(Prefix / "drive_c" / "Games" / "Pitchlord 99-00");
        fs::create_directories(Prefix / "dosdevices");
        fs::create_directory_symlink("../drive_c", Prefix / "dosdevices" / "c:");
        fs::create_directories(Dir.File("cdrom") / "PL");
        fs::create_directory_symlink(Dir.File("cdrom"), Prefix / "dosdevices" / "d:");
        std::ofstream(Prefix / "drive_c" / "Games" / "readme.txt") << "x";
    }

    // Resolves links, so the expected text is the real folder and not the route through
    // dosdevices. The path must exist, or canonical throws.
    QString Local(const fs::path& p) { return QString::fromStdString(fs::canonical(p).string()); }
};

TEST_F(WindowsPaths, MapThroughTheDriveToAFolderOfThisMachine) {
    const fs::path game = Prefix / "drive_c" / "Games" / "Pitchlord 99-00";
    // D:\pl, for example, goes through the d: link to cdrom and there matches PL without regard to
    // case. Repeated or trailing separators and outer spaces do no harm. An empty result is
    // expected for a missing folder, a plain file, an unmapped drive, a network path, a relative
    // path, an unexpanded variable and empty input.
    const std::pair<QString, QString> cases[] = {
        {"c:", Local(Prefix / "drive_c")},
        {"C:\\", Local(Prefix / "drive_c")},
        {"C:\\Games\\Pitchlord 99-00", Local(game)},
        {"c:\\GAMES\\pitchlord 99-00\\", Local(game)},
        {"C:/Games//Pitchlord 99-00", Local(game)},
        {"  C:\\Games  ", Local(Prefix / "drive_c" / "Games")},
        {"D:\\pl", Local(Dir.File("cdrom") / "PL")},
        {"C:\\Games\\Missing", ""},
        {"C:\\Games\\readme.txt", ""},
        {"E:\\Games", ""},
        {"\\\\server\\share\\PL", ""},
        {"Games\\PL", ""},
        {"%ProgramFiles%\\PL", ""},
        {"", ""},
    };
    for (const auto& [windows, local] : cases)
        EXPECT_EQ(qw::LocalFolderOf(windows), local) << windows.toStdString();
}

TEST_F(WindowsPaths, NeedAPrefixWithDrives) {
    // Removes only the link; drive_c itself remains, so the lookup must neither fall back to that
    // folder nor make the link again.
    fs::remove(Prefix / "dosdevices" / "c:");
    EXPECT_EQ(qw::LocalFolderOf(QStringLiteral("c:")), QString());
    EXPECT_FALSE(fs::exists(Prefix / "dosdevices" / "c:"));
}

} // namespace
