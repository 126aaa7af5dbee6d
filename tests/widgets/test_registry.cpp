// The registry reader over a Wine prefix: the hive's text form, opening keys, reading string
// values, and mapping Windows paths to folders of this machine.
#include "platform/runtime/RtlErrors.h"
#include "platform/widgets/qnRegistry.h"
#include "tests/support/RegistryHives.h"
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

const QString GameKey = QString::fromLatin1(GameKeyPath);

// The values of the game's key in a hive whose game section holds `lines`.
std::optional<QHash<QString, qw::TRegValue>> GameValues(const std::string& lines) {
    // No value means that the key was not found; an empty hash means that the key is there without
    // values.
    return qw::ParseWineHiveKey(QByteArray::fromStdString(HiveWithGameKey(lines)), GameKey);
}

// Names are looked up in lower case because the parser stores them so: "Location" in the hive is
// "location" here. The marker text keeps a missing key or value apart from a value that is an
// empty string.
QString TextOf(const std::string& lines, const QString& name = QStringLiteral("location")) {
    const auto values = GameValues(lines);
    if (!values || !values->contains(name))
        return QStringLiteral("<none>");
    return values->value(name).Text;
}

} // namespace

namespace testing_support {
// GoogleTest finds this function through the namespace of its argument, so it must stand in
// testing_support and not in the unnamed namespace. Failures then show the case's name.
void PrintTo(const TLocationLines& c, std::ostream* os) {
    *os << c.Name;
}
} // namespace testing_support

namespace {

class HiveText : public ::testing::TestWithParam<TLocationLines> {};

// In the case "Octal", for example, a\1b\101 must give a, the character 1, b and A, as 101 in
// octal is 65. In "ShortHexEscape" the letter t ends the escape \xe9, since it is no hex digit.
TEST_P(HiveText, ReadsTheValueAsWineWroteIt) {
    EXPECT_EQ(TextOf(GetParam().Lines), QString::fromStdU16String(GetParam().Text));
}

// The case names become parts of test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Each, HiveText, ::testing::ValuesIn(LocationLines),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(HiveKeys, AreFoundWithoutRegardToCase) {
    const auto values = qw::ParseWineHiveKey(KeyInOtherCaseHive, GameKey);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->value(QStringLiteral("location")).Text, QStringLiteral("C:\\PL"));
}

// A section for a subkey implies its parent, so the key counts as found. The subkey's own
// "Location" must not show up among the parent's values.
TEST(HiveKeys, AKeyWithOnlySubkeysExistsWithoutValues) {
    const auto values = qw::ParseWineHiveKey(KeyWithOnlySubkeysHive, GameKey);
    ASSERT_TRUE(values);
    EXPECT_TRUE(values->isEmpty());
}

// The hives hold a longer name ending in " Demo", the parent key alone, and a sibling for other
// years.
TEST(HiveKeys, NeitherAPrefixOfANameNorAnotherKeyIsTheKey) {
    for (const std::string& hive : NotTheGameKeyHives)
        EXPECT_FALSE(qw::ParseWineHiveKey(QByteArray::fromStdString(hive), GameKey)) << hive;
}

TEST(HiveKeys, ValuesOfOtherTypesKeepTheirType) {
    const auto values = GameValues(OtherTypeLines);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->value("dw").Type, qw::TRegDataType::DWord);
    // The number 0000002a is kept as four bytes, lowest first. The length is given because the
    // literal holds zero bytes, which would otherwise end it after one.
    EXPECT_EQ(values->value("dw").Data, QByteArray("\x2a\0\0\0", 4));
    EXPECT_EQ(values->value("bin").Type, qw::TRegDataType::Binary);
    // The third byte stands on a continuation line in the hive, after a backslash.
    EXPECT_EQ(values->value("bin").Data, QByteArray("\x01\x02\x03"));
    // The key's default value, written as @ in the hive, is stored under the empty name.
    EXPECT_EQ(values->value("").Text, QStringLiteral("default"));
    EXPECT_EQ(values->value("multi").Type, qw::TRegDataType::MultiString);
    EXPECT_EQ(values->value("q").Type, qw::TRegDataType::QWord);
    // A type number is a DWORD: all eight digits count; a ninth makes the line no value.
    EXPECT_EQ(values->value("big").Type, static_cast<qw::TRegDataType>(0x8FFFFFFFu));
    EXPECT_EQ(values->value("big").Text, QStringLiteral("a"));
    EXPECT_FALSE(values->contains("nine"));
}

TEST(HiveKeys, MalformedLinesAreSkipped) {
    const auto values = GameValues(MalformedLines);
    ASSERT_TRUE(values);
    // A "Location" with bad hex digits comes before the good one, so the bad line must neither
    // leave a value nor stop the parsing.
    EXPECT_EQ(values->value("location").Text, QStringLiteral("kept"));
    EXPECT_FALSE(values->contains("bad"));
}

// The reader over the prefix's system.reg.
class Registry : public ::testing::Test {
protected:
    // The order of these members matters: each is built from the one before, and PrefixEnv is
    // destroyed before Dir removes the folder.
    TempDir Dir;
    fs::path Prefix = Dir.File("prefix");
    ScopedEnv PrefixEnv{"WINEPREFIX", Prefix.c_str()};

    void SetUp() override { fs::create_directory(Prefix); }

    void WriteHive(const std::string& lines) {
        // The temporary stream is closed at the end of this statement, so the hive is complete
        // before a test opens it. A second call replaces the file.
        std::ofstream(Prefix / "system.reg", std::ios::binary) << PrefixHive(lines);
    }
};

TEST_F(Registry, ReadsTheStringValuesOfAnOpenedKey) {
    WriteHive(StringValueLines);
    qw::TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly(GameKey));
    // The hive has \0junk after the path, and the string ends at that zero.
    EXPECT_EQ(registry.ReadString(QStringLiteral("Location")), QStringLiteral("C:\\PL"));
    // Variables in an expandable string come back as written, not replaced.
    EXPECT_EQ(registry.ReadString(QStringLiteral("Folder")), QStringLiteral("%WINDIR%"));
    // An empty value and a missing one read the same; only ValueExists() tells them apart.
    EXPECT_EQ(registry.ReadString(QStringLiteral("Empty")), QString());
    EXPECT_FALSE(registry.ValueExists(QStringLiteral("Missing")));
    EXPECT_EQ(registry.ReadString(QStringLiteral("Missing")), QString());
    registry.CloseKey();
    EXPECT_FALSE(registry.ValueExists(QStringLiteral("Location")));
}

TEST_F(Registry, RefusesToReadAnotherTypeAsAString) {
    for (const std::string& line : LocationOfAnotherTypeLines) {
        WriteHive(line);
        qw::TRegistry registry;
        // A wrong type does not stop the key from opening; the error comes when the value is read.
        // The second line has quoted text but an unknown type number, and that is refused too.
        ASSERT_TRUE(registry.OpenKeyReadOnly(GameKey)) << line;
        try {
            registry.ReadString(QStringLiteral("Location"));
            ADD_FAILURE() << "no error: " << line;
        } catch (const rtl::ERegistryException& e) {
            EXPECT_STREQ(e.what(), "Invalid data type for 'Location'") << line;
        }
    }
}

TEST_F(Registry, OpensNoKeyWithoutAHive) {
    qw::TRegistry registry;
    EXPECT_FALSE(registry.OpenKeyReadOnly(GameKey));
    EXPECT_TRUE(fs::is_empty(Prefix));           // nothing made
    fs::create_directory(Prefix / "system.reg"); // unreadable as a file
    // The same object is used again, so a failed open must not spoil the next attempt.
    EXPECT_FALSE(registry.OpenKeyReadOnly(GameKey));
}

TEST(WinePrefix, IsTheEnvironmentsOrTheHomeFolders) {
    {
        ScopedEnv prefix("WINEPREFIX", "/somewhere/prefix");
        EXPECT_EQ(qw::WinePrefix(), QStringLiteral("/somewhere/prefix"));
    }
    ScopedEnv home("HOME", "/home/player");
    // The cast gives both elements one type, without which the list would not compile. A null and
    // an empty value must both lead to .wine in the home folder.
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

    void SetUp() override {
        fs::create_directories(Prefix / "drive_c" / "Games" / "Pitchlord 99-00");
        fs::create_directories(Prefix / "dosdevices");
        // The link's target is relative to dosdevices, hence the step up. Drive d: instead points
        // to a folder outside the prefix.
        fs::create_directory_symlink("../drive_c", Prefix / "dosdevices" / "c:");
        fs::create_directories(Dir.File("cdrom") / "PL");
        fs::create_directory_symlink(Dir.File("cdrom"), Prefix / "dosdevices" / "d:");
        std::ofstream(Prefix / "drive_c" / "Games" / "readme.txt") << "x";
    }

    // Resolves links, so an expected path is the real folder and never one through dosdevices. It
    // throws when the path does not exist.
    QString Local(const fs::path& p) { return QString::fromStdString(fs::canonical(p).string()); }
};

TEST_F(WindowsPaths, MapThroughTheDriveToAFolderOfThisMachine) {
    const fs::path game = Prefix / "drive_c" / "Games" / "Pitchlord 99-00";
    // The paths that map cover a bare drive, other case, forward and doubled slashes, and spaces
    // around the path. An empty result is expected for a missing folder, a file, a drive without a
    // link, a network share, a relative path, an unexpanded variable and empty text.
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
    // This removes the link alone and leaves drive_c in place, so the lookup must go by the link
    // and not fall back on the folder. The last check shows that the lookup does not make the link
    // again.
    fs::remove(Prefix / "dosdevices" / "c:");
    EXPECT_EQ(qw::LocalFolderOf(QStringLiteral("c:")), QString());
    EXPECT_FALSE(fs::exists(Prefix / "dosdevices" / "c:"));
}

} // namespace
