// The date edit: dates set and read back over the whole year range, typing, the empty state
// and the drop-down calendar.
#include "platform/runtime/CalendarDate.h"
#include "platform/runtime/RtlErrors.h"
#include "platform/widgets/qnDateEdit.h"
#include "tests/support/FakeDialogs.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using qw::TDateEdit;

class DateEditTest : public ::testing::Test {
protected:
    void SetUp() override { Make(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override {
        // The widgets go first, while the locale they were made under is still the default.
        Window.reset();
        QLocale::setDefault(SavedLocale);
    }
    // The edit takes its date order from the default locale when it is made.
    void Make(const QLocale& locale) {
        // Deletes the old edits with their window, so a pointer taken from Edit or Next before
        // this call is no longer valid afterwards.
        Window.reset();
        QLocale::setDefault(locale);
        Window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(Window.get());
        Edit = new TDateEdit(Window.get());
        Next = new QLineEdit(Window.get());
        layout->addWidget(Edit);
        layout->addWidget(Next);
        Window->show();
        QApplication::setActiveWindow(Window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }
    void TypeOver(const QString& keys) {
        Edit->setFocus(Qt::TabFocusReason);
        Edit->Clear();
        // The edit has fixed positions for day, month and year, so typing has to start at the
        // first one. The separators are not typed: "29021996" becomes "29.02.1996".
        Edit->home(false);
        QTest::keyClicks(Edit, keys);
    }

    QLocale SavedLocale;
    testing_support::FakeDialogs Dialogs;
    // Owns both edits below, which are plain pointers to children of the window.
    std::unique_ptr<QWidget> Window;
    TDateEdit* Edit = nullptr;
    QLineEdit* Next = nullptr;
};

struct TDateCase {
    int Year, Month, Day;
    const char* German;
    const char* American;
};

// The rows include the first and last day that can be held, leap days, and the two neighbours of
// day zero, which is 30 December 1899. The 29th lies before day zero and gives a negative number,
// yet it must be shown like any other date.
const TDateCase DateCases[] = {
    {1996, 2, 29, "29.02.1996", "02/29/1996"},  {1910, 1, 1, "01.01.1910", "01/01/1910"},
    {9999, 12, 31, "31.12.9999", "12/31/9999"}, {1, 1, 1, "01.01.0001", "01/01/0001"},
    {1899, 12, 31, "31.12.1899", "12/31/1899"}, {2000, 2, 29, "29.02.2000", "02/29/2000"},
    {1899, 12, 29, "29.12.1899", "12/29/1899"},
};

TEST_F(DateEditTest, DateSetIsShownWithFourDigitYearsAndReadBack) {
    for (const bool american : {false, true}) {
        // An existing edit keeps its order of day and month, so each order needs a new one.
        Make(american ? QLocale(QLocale::English, QLocale::UnitedStates)
                      : QLocale(QLocale::German, QLocale::Germany));
        for (const TDateCase& c : DateCases) {
            SCOPED_TRACE(c.German);
            const rtl::TDate date = rtl::EncodeDate(c.Year, c.Month, c.Day);
            Edit->SetDate(date);
            EXPECT_FALSE(Edit->IsEmpty());
            EXPECT_EQ(Edit->Text(), QString::fromLatin1(american ? c.American : c.German));
            EXPECT_EQ(Edit->Date(), date);
        }
    }
}

TEST_F(DateEditTest, EmptyEditReadsAsDayZeroAndDayZeroIsShownEmpty) {
    EXPECT_TRUE(Edit->IsEmpty()) << "a new edit";
    EXPECT_EQ(Edit->Date(), 0);

    Edit->SetDate(rtl::EncodeDate(1996, 2, 29));
    Edit->Clear();
    EXPECT_TRUE(Edit->IsEmpty());
    EXPECT_EQ(Edit->Date(), 0);

    Edit->SetDate(rtl::EncodeDate(1996, 2, 29));
    // Day zero is a real calendar date but stands for "no date" here, so setting it empties the
    // edit and the two cannot be told apart when read back.
    Edit->SetDate(rtl::EncodeDate(1899, 12, 30));
    EXPECT_TRUE(Edit->IsEmpty());
    EXPECT_EQ(Edit->Date(), 0);
}

TEST_F(DateEditTest, DayOutsideTheYearRangeIsRefused) {
    Edit->SetDate(rtl::EncodeDate(1996, 2, 29));
    for (const rtl::TDate date : {rtl::MinDate() - 1, rtl::MaxDate() + 1}) {
        EXPECT_THROW(Edit->SetDate(date), rtl::EConvertError) << date;
        // The refusal comes before anything is changed, so the date set earlier is still there.
        EXPECT_EQ(Edit->Date(), rtl::EncodeDate(1996, 2, 29)) << "unchanged";
    }
}

TEST_F(DateEditTest, TypedDateIsReadInTheLocaleOrder) {
    TypeOver(QStringLiteral("29021996"));
    EXPECT_EQ(Edit->Text(), QStringLiteral("29.02.1996"));
    EXPECT_EQ(Edit->Date(), rtl::EncodeDate(1996, 2, 29));

    // The letters are skipped without using up a position, which leaves 12032004, the 12th of
    // March.
    TypeOver(QStringLiteral("1a2b0c3d2004"));
    EXPECT_EQ(Edit->Date(), rtl::EncodeDate(2004, 3, 12)) << "only digits go in";

    Make(QLocale(QLocale::English, QLocale::UnitedStates));
    // Only the month-first order makes this a date. Read day first, it would have a month 31.
    TypeOver(QStringLiteral("12311999"));
    EXPECT_EQ(Edit->Date(), rtl::EncodeDate(1999, 12, 31));
}

TEST_F(DateEditTest, TypedTextThatIsNoDateIsAnErrorNotDayZero) {
    auto expectInvalid = [this] {
        // An invalid text must count as not empty, so that a caller can tell it from a missing
        // date, which reads as zero without an error.
        EXPECT_FALSE(Edit->IsEmpty());
        try {
            (void)Edit->Date();
            ADD_FAILURE() << "no error for " << Edit->Text().toStdString();
        } catch (const rtl::EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + Edit->Text().toStdString() + "' is not a valid date");
        }
    };
    // In turn: a day February lacks, a leap day in 1900, which was no leap year, month 13, day 0,
    // a date without its year, and year 0.
    for (const char* keys : {"31021990", "29021900", "01131990", "00011990", "0101", "01010000"}) {
        SCOPED_TRACE(keys);
        TypeOver(QString::fromLatin1(keys));
        expectInvalid();
    }
    // A day with one blank position: not the first of the month.
    TypeOver(QStringLiteral("1"));
    // Steps over the second position of the day and leaves it blank, so the digits that follow
    // still land in the month and the year.
    QTest::keyClick(Edit, Qt::Key_Right);
    QTest::keyClicks(Edit, QStringLiteral("021996"));
    EXPECT_EQ(Edit->Text(), QStringLiteral("1 .02.1996"));
    expectInvalid();
}

TEST_F(DateEditTest, CalendarOpensOnTheShownDateAndGivesTheChosenDate) {
    // The spy is in place before SetDate, so the single signal counted at the end covers both the
    // date set from code and the one chosen in the calendar.
    QSignalSpy changed(Edit, &TDateEdit::DateChanged);
    Edit->SetDate(rtl::EncodeDate(1996, 2, 29));
    QTest::mouseClick(Edit->CalendarButton(), Qt::LeftButton);
    ASSERT_TRUE(Edit->CalendarVisible());
    QCalendarWidget* calendar = Edit->Calendar();
    EXPECT_EQ(calendar->selectedDate(), QDate(1996, 2, 29));
    EXPECT_EQ(calendar->minimumDate(), QDate(1, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(9999, 12, 31));

    calendar->setSelectedDate(QDate(1910, 1, 1));
    // The calendar handles its keys in the table view inside it, so the key has to be sent there.
    // Return confirms the day that was only selected so far.
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_FALSE(Edit->CalendarVisible());
    EXPECT_EQ(Edit->Date(), rtl::EncodeDate(1910, 1, 1));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(Dialogs.All().isEmpty());
}

TEST_F(DateEditTest, CalendarOfAnEmptyOrHalfTypedEditOpensOnToday) {
    // "3102" is a 31st of February without a year. Opening the calendar must not raise the error
    // that reading such a text gives, so it falls back to today as it does for an empty edit.
    for (const char* keys : {"", "3102"}) {
        SCOPED_TRACE(keys);
        TypeOver(QString::fromLatin1(keys));
        QTest::mouseClick(Edit->CalendarButton(), Qt::LeftButton);
        ASSERT_TRUE(Edit->CalendarVisible());
        EXPECT_EQ(Edit->Calendar()->selectedDate(), QDate::currentDate());
        // Escape closes the calendar without choosing a day.
        QTest::keyClick(Edit->Calendar()->findChild<QTableView*>(), Qt::Key_Escape);
        EXPECT_FALSE(Edit->CalendarVisible());
    }
    EXPECT_TRUE(Dialogs.All().isEmpty());
}

} // namespace
