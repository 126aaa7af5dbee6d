// Fonts and the locale's number settings.
#include "platform/runtime/NumberPicture.h"
#include "platform/widgets/qnFonts.h"
#include "platform/widgets/qnLocale.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The whole test depends on both font files being on disk, so a machine without them skips it
// instead of failing.
TEST(PlatformFontsTest, WineFacesAreUsedWhenPresent) {
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")) ||
        !QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")))
        GTEST_SKIP() << "fonts-wine is not installed";
    qw::RegisterPlatformFonts();
    qw::RegisterPlatformFonts(); // a second call changes nothing

    const QFont tahoma = qw::TahomaFont(8);
    // QFont::family() only repeats the name that was asked for. QFontInfo reports the face Qt
    // really matched, so it is what proves the registration worked.
    EXPECT_EQ(QFontInfo(tahoma).family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(tahoma.pointSize(), 8);
    EXPECT_FALSE(QFontInfo(tahoma).bold());

    const QFont bold = qw::TahomaFont(10, true);
    EXPECT_EQ(QFontInfo(bold).family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(QFontInfo(bold).bold());
    EXPECT_EQ(bold.pointSize(), 10);

    EXPECT_EQ(QFontInfo(qw::SansSerifFont(8)).family(), QStringLiteral("MS Sans Serif"));
}

TEST(PlatformFontsTest, MissingFaceFallsBackToTheSystemSans) {
    const QFont font = qw::PlatformFont(QStringLiteral("No Such Face Quarnel"), 9, true);
    // Here the QFont itself is asked, because the fallback has to put the system family's name
    // into the font while keeping the requested size and weight.
    EXPECT_EQ(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(font.pointSize(), 9);
    EXPECT_TRUE(font.bold());
}

TEST(LocaleFormatSettingsTest, SeparatorsFollowTheDefaultLocale) {
    // A default-constructed QLocale copies the current default, which the end of the test puts
    // back for the tests that run after it.
    const QLocale saved;
    struct {
        QLocale Locale;
        char Decimal;
        // A string, not a char, since U+202F and U+2019 each take three bytes in UTF-8.
        const char* Thousands;
        const char* Formatted; // 1234567.891 by ",0.00"
    } const cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), '.', ",", "1,234,567.89"},
        {QLocale(QLocale::German, QLocale::Germany), ',', ".", "1.234.567,89"},
        {QLocale(QLocale::French, QLocale::France), ',', "\u202f", "1\u202f234\u202f567,89"},
        {QLocale(QLocale::German, QLocale::Switzerland), '.', "\u2019", "1\u2019234\u2019567.89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale.name().toStdString());
        QLocale::setDefault(c.Locale);
        const rtl::TFormatSettings settings = qw::LocaleFormatSettings();
        EXPECT_EQ(settings.DecimalSeparator, c.Decimal);
        EXPECT_EQ(settings.ThousandSeparator, c.Thousands);
        // The picture's comma asks for grouping and its two zeros round .891 to .89; the
        // characters used come from the settings.
        EXPECT_EQ(rtl::FormatFloat(",0.00", 1234567.891, settings), c.Formatted);
    }
    QLocale::setDefault(saved);
}

} // namespace
