// The version block the build puts into the program file, and reading it back.
#include "platform/widgets/qnVersionInfo.h"
#include "tests/shell/VersionFiles.h"

#include <QCoreApplication>
#include <QFile>

using namespace testing_support;

namespace {

// Gives the text up to its first zero, so a value compares equal to plain text whether or not its
// terminator was stored with it. Nullopt means the string is not in the block, while one that is
// there but blank gives u"". On success length takes the Length that the query reported, before
// the cut; when nothing is found it keeps the caller's value.
std::optional<std::u16string> StringOf(const std::vector<std::uint8_t>& block,
                                       std::string_view path, std::uint32_t* length = nullptr) {
    const auto value = qw::QueryVersionString(block, path);
    if (!value)
        return std::nullopt;
    if (length)
        *length = value->Length;
    std::u16string text = value->Chars;
    text.erase(std::find(text.begin(), text.end(), u'\0'), text.end());
    return text;
}

TEST(VersionBlock, TheProgramFileCarriesItsVersions) {
    const auto block = qw::ReadFileVersionInfo(QN_EDITOR_FILE);
    ASSERT_TRUE(block);
    // The eight hex digits name the string table: language 0x0419, then code page 0x04E3, the same
    // pair that QueryTranslation gives below.
    EXPECT_EQ(StringOf(*block, "\\StringFileInfo\\041904E3\\FileVersion"), u"2.4.2.27");
    EXPECT_EQ(StringOf(*block, "\\StringFileInfo\\041904E3\\ProductVersion"), u"1.0.0.0");
    // Keys match without regard to case, as the platform's query does.
    EXPECT_EQ(StringOf(*block, "\\stringfileinfo\\041904e3\\fileversion"), u"2.4.2.27");
    for (const char* name : {"CompanyName", "FileDescription", "InternalName", "LegalCopyright",
                             "LegalTrademarks", "OriginalFilename", "ProductName", "Comments"}) {
        // 99 can't pass the check below, so the test also fails if the length is never set.
        std::uint32_t length = 99;
        EXPECT_EQ(StringOf(*block, std::string("\\StringFileInfo\\041904E3\\") + name, &length),
                  u"")
            << name;
        // A blank string may count 0 characters or just its terminator, 1.
        EXPECT_LT(length, 2u) << name;
    }
    // An absent table and an absent name both give no value, unlike the blank strings above.
    EXPECT_FALSE(StringOf(*block, "\\StringFileInfo\\040904E4\\FileVersion"));
    EXPECT_FALSE(StringOf(*block, "\\StringFileInfo\\041904E3\\NoSuchString"));

    const auto fixed = qw::QueryFixedFileInfo(*block);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->FileVersionMS, (2u << 16) | 4u);
    EXPECT_EQ(fixed->FileVersionLS, (2u << 16) | 27u);
    EXPECT_EQ(fixed->ProductVersionMS, (2u << 16) | 4u);
    EXPECT_EQ(fixed->ProductVersionLS, (2u << 16) | 27u);
    EXPECT_EQ(qw::QueryTranslation(*block),
              (std::pair<std::uint16_t, std::uint16_t>{0x0419, 0x04E3}));

    EXPECT_EQ(qw::FileVersionText(QN_EDITOR_FILE), "2.4.2.27");
}

// Files that give no version, each made from the real program file or from nothing.
struct TNoVersion {
    const char* Name;
    // Gets a path in a new folder where nothing exists yet, and may leave a file, a folder or
    // nothing there.
    void (*Make)(const std::filesystem::path& path);
};

const TNoVersion NoVersions[] = {
    {"OtherLanguage", [](const auto& p) { WriteWithTable(p, u"040904E3"); }},
    {"OtherCodePage", [](const auto& p) { WriteWithTable(p, u"041904B0"); }},
    {"Missing", [](const auto&) {}},
    {"Folder", [](const auto& p) { std::filesystem::create_directory(p); }},
    {"Empty", [](const auto& p) { WriteBytes(p, {}); }},
    {"Text",
     [](const auto& p) {
         WriteBytes(p, {'V', 'S', '_', 'V', 'E', 'R'});
     }},
    {"HeaderOnly",
     [](const auto& p) {
         Bytes data = ProgramFile();
         data.resize(64);
         WriteBytes(p, data);
     }},
    {"CutShort",
     [](const auto& p) {
         Bytes data = ProgramFile();
         data.resize(data.size() / 2);
         WriteBytes(p, data);
     }},
    {"BlockLengthPastItsSection",
     [](const auto& p) {
         Bytes data = ProgramFile();
         // Three 16-bit words stand right before a key: wLength, wValueLength and wType. So
         // wLength starts 6 bytes before the key and wValueLength 4, low byte first. Here the
         // length becomes 0xFFFF, 65535 bytes.
         const std::size_t key = OnlyPlaceOf(data, Utf16(u"VS_VERSION_INFO"));
         data[key - 6] = 0xFF; // wLength of the block
         data[key - 5] = 0xFF;
         WriteBytes(p, data);
     }},
    {"StringLengthPastItsTable",
     [](const auto& p) {
         Bytes data = ProgramFile();
         const std::size_t key = OnlyPlaceOf(data, Utf16(u"FileVersion"));
         // Low byte first, this makes a length of 0x7FFF, 32767 bytes.
         data[key - 6] = 0xFF; // wLength of the FileVersion string
         data[key - 5] = 0x7F;
         WriteBytes(p, data);
     }},
    {"EmptyFileVersion",
     [](const auto& p) {
         Bytes data = ProgramFile();
         const std::size_t key = OnlyPlaceOf(data, Utf16(u"FileVersion"));
         data[key - 4] = 1; // wValueLength: the terminating zero only
         data[key - 3] = 0;
         WriteBytes(p, data);
     }},
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const TNoVersion& c, std::ostream* os) {
    *os << c.Name;
}

class NoVersionFile : public ::testing::TestWithParam<TNoVersion> {};

TEST_P(NoVersionFile, GivesNoughts) {
    TempDir dir;
    const auto path = dir.File("program");
    GetParam().Make(path);
    EXPECT_EQ(qw::FileVersionText(path.string()), "0.0.0.0");
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Each, NoVersionFile, ::testing::ValuesIn(NoVersions),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(VersionBlock, AProgramBuiltWithoutTheBlockGivesNoughts) {
    // The running test program serves as an intact program file without a version block.
    const std::string self =
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    EXPECT_FALSE(qw::ReadFileVersionInfo(self));
    EXPECT_EQ(qw::FileVersionText(self), "0.0.0.0");
}

} // namespace
