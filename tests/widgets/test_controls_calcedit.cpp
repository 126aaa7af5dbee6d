// The numeric edit on a real window: values set from code, typing, and leaving the field.
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "tests/support/FakeDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <limits>

namespace {

using qw::TRxCalcEdit;

// The settings of one numeric field, as the editor pages use them.
struct TFieldSettings {
    double Min;
    double Max;
    int Decimals;
    const char* Format;
    // Zero is shown as an empty text. This matters only where the range lets the value be zero.
    bool ZeroEmpty;
    // Goes to setMaxLength and counts the sign and the decimal separator: 4 leaves room for "-200"
    // or "0.75". With formatting while editing it counts digits only.
    int TypeLimit;
};

const TFieldSettings Strength{0.5, 1, 2, "0.00", true, 4};       // a continent's strength
const TFieldSettings Rating{1, 20, 0, ",0", true, 2};            // attraction, training
// The maximum has ten digits but only nine can be typed, so typing cannot pass the upper bound
// here.
const TFieldSettings Capacity{0, 2147483647, 0, ",0", false, 9}; // attendances, capacities
// Ten digits let 3000000000 be typed, which is what brings a value above the maximum to the range
// test.
const TFieldSettings WideCapacity{0, 2147483647, 0, ",0", false, 10};
const TFieldSettings Signed{-200, 200, 0, ",0", true, 4}; // officials' ratings
// Unlike Rating its range includes zero, so a zero stays zero and is shown empty instead of being
// clamped to 1.
const TFieldSettings ZeroRating{0, 20, 0, ",0", true, 2};

QLocale English() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
QLocale German() {
    return QLocale(QLocale::German, QLocale::Germany);
}

// A window with the edit and a plain edit after it to take the focus.
class CalcEditTest : public ::testing::Test {
protected:
    // Each test starts in the English locale with the focus on the plain edit, so that entering
    // the numeric edit is a real change of focus. Both edits are children of the window and are
    // deleted with it.
    void SetUp() override {
        QLocale::setDefault(English());
        auto* layout = new QVBoxLayout(&Window);
        Edit = new TRxCalcEdit(&Window);
        Next = new QLineEdit(&Window);
        layout->addWidget(Edit);
        layout->addWidget(Next);
        Window.show();
        QApplication::setActiveWindow(&Window);
        // Widgets have the keyboard focus only in the active window, so the focus checks would
        // fail if the test went on before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Next->setFocus(Qt::OtherFocusReason);
    }
    // The default locale belongs to the whole process and would otherwise leak into the tests that
    // run later.
    void TearDown() override { QLocale::setDefault(SavedLocale); }

    // The settings act on the value already in the edit, for example a lower maximum clamps it.
    // Tests that need a certain value therefore set it after this call.
    void Apply(const TFieldSettings& s) {
        Edit->SetMinValue(s.Min);
        Edit->SetMaxValue(s.Max);
        Edit->SetDecimalPlaces(s.Decimals);
        Edit->SetDisplayFormat(QString::fromLatin1(s.Format));
        Edit->SetZeroEmpty(s.ZeroEmpty);
        Edit->setMaxLength(s.TypeLimit);
    }
    // Focus into the edit as the Tab key would give it, with its text selected.
    void Enter() {
        // Giving the focus to a widget that already has it does nothing, so it is moved away first
        // to get a fresh entry.
        Next->setFocus(Qt::TabFocusReason);
        Edit->setFocus(Qt::TabFocusReason);
        // A failed assertion in a helper returns from the helper only, and the test itself goes
        // on.
        ASSERT_TRUE(Edit->hasFocus());
    }
    // The old text is deleted before typing, so an empty key string leaves the field empty. The
    // focus stays in the edit and the range is not tested until the field is left.
    void TypeOver(const QString& keys) {
        Enter();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, keys);
    }
    void Leave() { QTest::keyClick(Edit, Qt::Key_Tab); }

    // Takes the default locale when the fixture is constructed, which is before SetUp changes it.
    QLocale SavedLocale;
    // Members are destroyed in reverse order, so the fake outlives the window and the edits in it.
    testing_support::FakeDialogs Dialogs;
    QWidget Window;
    TRxCalcEdit* Edit = nullptr;
    QLineEdit* Next = nullptr;
};

// --- values set from code ---------------------------------------------------------------

struct TShownCase {
    const char* Name;
    TFieldSettings Field;
    bool InGerman;
    double Set;
    const char* Shown;   // text while the field does not have the focus
    const char* Editing; // text once the user is in the field
    // What the edit returns after clamping and rounding, not the number that was set: 0.957 with
    // two places reads back as 0.96.
    double Value;
};

// Thousands separators belong to the display only: 1234567 is shown as "1,234,567" and becomes
// "1234567" on entry. Decimals keep their padding in both states, so 1.2 is clamped to 1 and reads
// "1.00" inside and outside the field.
const TShownCase ShownCases[] = {
    {"StrengthAboveMaxIsMax", Strength, false, 1.2, "1.00", "1.00", 1.0},
    {"StrengthBelowMinIsMin", Strength, false, 0.3, "0.50", "0.50", 0.5},
    {"StrengthRoundedToTwoPlaces", Strength, false, 0.957, "0.96", "0.96", 0.96},
    {"StrengthInRange", Strength, false, 0.75, "0.75", "0.75", 0.75},
    {"StrengthGermanComma", Strength, true, 0.75, "0,75", "0,75", 0.75},
    {"RatingAboveMax", Rating, false, 25, "20", "20", 20},
    {"RatingZeroClampedToMin", Rating, false, 0, "1", "1", 1},
    {"RatingRoundsHalfUp", Rating, false, 7.5, "8", "8", 8},
    {"ZeroShownEmpty", ZeroRating, false, 0, "", "", 0},
    {"NegativeCapacityIsZero", Capacity, false, -5, "0", "0", 0},
    {"ZeroShownAsZero", Capacity, false, 0, "0", "0", 0},
    {"ThousandsSeparators", Capacity, false, 1234567, "1,234,567", "1234567", 1234567},
    {"GermanThousandsSeparators", Capacity, true, 1234567, "1.234.567", "1234567", 1234567},
    {"LargestInt32", Capacity, false, 2147483647, "2,147,483,647", "2147483647", 2147483647},
    {"AboveInt32Clamped", Capacity, false, 3e9, "2,147,483,647", "2147483647", 2147483647},
    {"NegativeRating", Signed, false, -150, "-150", "-150", -150},
    {"NegativeBelowMin", Signed, false, -1000, "-200", "-200", -200},
};

TEST_F(CalcEditTest, ValueSetFromCodeIsClampedRoundedAndFormattedWithoutAMessage) {
    for (const TShownCase& c : ShownCases) {
        SCOPED_TRACE(c.Name);
        // The edit was made under the English locale, so the German rows also prove that the
        // default locale is read when the text is built and not when the edit is created.
        QLocale::setDefault(c.InGerman ? German() : English());
        // The formatted text appears only without the focus. With the focus in the edit, SetValue
        // would show the plain digits.
        Next->setFocus();
        Apply(c.Field);
        Edit->SetValue(c.Set);
        EXPECT_EQ(Edit->text(), QString::fromUtf8(c.Shown));
        EXPECT_DOUBLE_EQ(Edit->Value(), c.Value);

        Enter();
        EXPECT_EQ(Edit->text(), QString::fromUtf8(c.Editing));
        EXPECT_DOUBLE_EQ(Edit->Value(), c.Value);
        // Entering and leaving without typing must change neither the value nor the text, and must
        // raise no message.
        Leave();
        EXPECT_EQ(Edit->text(), QString::fromUtf8(c.Shown)) << "formatted again on leaving";
        EXPECT_DOUBLE_EQ(Edit->Value(), c.Value);
    }
    EXPECT_TRUE(Dialogs.All().isEmpty());
}

TEST_F(CalcEditTest, IntegerValueSurvivesExactlyAndTruncatesTowardZero) {
    Apply(Capacity);
    Edit->SetAsInteger(2147483647);
    EXPECT_EQ(Edit->AsInteger(), 2147483647);
    // Integers are clamped like other values, so -1 becomes the minimum, 0.
    Edit->SetAsInteger(-1);
    EXPECT_EQ(Edit->AsInteger(), 0);

    const TFieldSettings tenths{-100, 100, 1, "0.0", true, 6};
    Apply(tenths);
    // The negative rows tell truncation from the other ways: -7.9 gives -7, where rounding down or
    // to the nearest would give -8.
    for (const auto& [value, truncated] : {std::pair{7.9, 7}, {-7.9, -7}, {0.4, 0}, {-0.4, 0}}) {
        Edit->SetValue(value);
        EXPECT_EQ(Edit->AsInteger(), truncated) << value;
    }
}

TEST_F(CalcEditTest, EmptyFieldReadsAsZero) {
    Apply(Capacity);
    Edit->SetValue(500);
    TypeOver(QString());
    // The old 500 is gone as soon as the text is empty, before the field is left.
    EXPECT_EQ(Edit->Value(), 0);
    Leave();
    // Zero lies in the range and this field does not hide it, so leaving writes a "0" into the
    // empty edit.
    EXPECT_EQ(Edit->text(), QStringLiteral("0"));
    EXPECT_EQ(Edit->AsInteger(), 0);
    EXPECT_TRUE(Dialogs.All().isEmpty());
}

TEST_F(CalcEditTest, ChangedSettingsReshowTheValue) {
    Apply(Capacity);
    Edit->SetValue(0);
    EXPECT_EQ(Edit->text(), QStringLiteral("0"));
    // Each setter rebuilds the text at once when the field does not have the focus, with no new
    // SetValue needed.
    Edit->SetZeroEmpty(true);
    EXPECT_EQ(Edit->text(), QString());
    Edit->SetValue(1500);
    Edit->SetMaxValue(1000);
    EXPECT_EQ(Edit->text(), QStringLiteral("1,000")) << "a narrower range clamps the value";
}

// --- typing -----------------------------------------------------------------------------

struct TTypingCase {
    const char* Name;
    TFieldSettings Field;
    bool InGerman;
    const char* Keys;
    const char* Text;
    double Value;
};

// Keys are refused one at a time and the rest still go in, so a refused separator joins the digits
// around it: "1.5" without decimals becomes "15", and "0.75" in German becomes "075", which is 75.
// That is far above the maximum of 1, since the range is not tested while typing.
const TTypingCase TypingCases[] = {
    {"LettersRefused", Rating, false, "1a2", "12", 12},
    {"TypeLimit", Rating, false, "123", "12", 12},
    {"NoMinusWithoutNegativeRange", Rating, false, "-5", "5", 5},
    {"NoSeparatorWithoutDecimals", Rating, false, "1.5", "15", 15},
    {"LeadingMinusWhenRangeIsNegative", Signed, false, "-12-", "-12", -12},
    {"MinusOnlyInFront", Signed, false, "1-2", "12", 12},
    {"OneDecimalSeparator", Strength, false, "0.7.5", "0.75", 0.75},
    {"LocaleSeparatorOnly", Strength, false, "0,7", "07", 7},
    {"GermanDecimalComma", Strength, true, "0,75", "0,75", 0.75},
    {"GermanRefusesPoint", Strength, true, "0.75", "075", 75},
    {"NoThousandsSeparators", Capacity, false, "1,234", "1234", 1234},
    {"NineDigits", Capacity, false, "12345678901", "123456789", 123456789},
    {"Blanks", Capacity, false, "1 2", "12", 12},
};

TEST_F(CalcEditTest, OnlyWhatMakesANumberCanBeTyped) {
    for (const TTypingCase& c : TypingCases) {
        SCOPED_TRACE(c.Name);
        QLocale::setDefault(c.InGerman ? German() : English());
        Apply(c.Field);
        TypeOver(QString::fromLatin1(c.Keys));
        EXPECT_EQ(Edit->text(), QString::fromLatin1(c.Text));
        EXPECT_EQ(Edit->Value(), c.Value) << "the value as typed, exactly";
        // The emptied field reads as zero, which is below the minimum of Rating and Strength.
        // Moving the focus then raises a range message, and Clear drops it so that it does not
        // count against a later case.
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        Next->setFocus();
        Dialogs.Clear();
    }
}

TEST_F(CalcEditTest, ValueLongerThanTheTypeLimitIsShownWholeAndCanBeShortened) {
    Apply(Capacity);
    Edit->SetValue(2147483647);
    Enter();
    // A plain QLineEdit cuts a text set from code to its maximum length. Here the limit holds back
    // typing only, so all ten digits must be visible.
    EXPECT_EQ(Edit->text(), QStringLiteral("2147483647"));
    // Entering selected the whole text, and Backspace would delete all of it. Moving to the end
    // also removes the selection.
    Edit->end(false);
    QTest::keyClick(Edit, Qt::Key_Backspace);
    EXPECT_EQ(Edit->text(), QStringLiteral("214748364"));
    QTest::keyClick(Edit, Qt::Key_5);
    EXPECT_EQ(Edit->text(), QStringLiteral("214748364")) << "no tenth digit typed";
}

// --- leaving the field ------------------------------------------------------------------

struct TLeaveCase {
    const char* Name;
    TFieldSettings Field;
    bool InGerman;
    const char* Keys;
    const char* Error; // nullptr: accepted
    const char* Shown; // text after leaving (accepted) or still in the field (refused)
};

// The bounds in a message use the field's decimals and the locale's decimal sign, but no thousands
// separators. A text without digits counts as zero: "." is refused for Strength because 0 is below
// 0.5, while "-" is accepted for Signed and then shown empty. An unfinished "1." is taken as 1.
const TLeaveCase LeaveCases[] = {
    {"AboveMax", Rating, false, "25", "Value must be between 1 and 20.", "25"},
    {"BelowMin", Rating, false, "0", "Value must be between 1 and 20.", "0"},
    {"EmptyIsZeroBelowMin", Rating, false, "", "Value must be between 1 and 20.", ""},
    {"InRange", Rating, false, "7", nullptr, "7"},
    {"Bounds", Rating, false, "20", nullptr, "20"},
    {"DecimalBounds", Strength, false, "1.5", "Value must be between 0.50 and 1.00.", "1.5"},
    {"GermanDecimalBounds", Strength, true, "1,5", "Value must be between 0,50 and 1,00.", "1,5"},
    {"DecimalInRange", Strength, false, "0.75", nullptr, "0.75"},
    {"DecimalPadded", Strength, false, "0.5", nullptr, "0.50"},
    {"NegativeBelowMin", Signed, false, "-201", "Value must be between -200 and 200.", "-201"},
    {"Negative", Signed, false, "-199", nullptr, "-199"},
    {"TrailingSeparator", Strength, false, "1.", nullptr, "1.00"},
    {"SeparatorAlone", Strength, false, ".", "Value must be between 0.50 and 1.00.", "."},
    {"MinusAlone", Signed, false, "-", nullptr, ""},
    {"LargeNumberWithSeparators", Capacity, false, "123456789", nullptr, "123,456,789"},
    {"AboveInt32", WideCapacity, false, "3000000000", "Value must be between 0 and 2147483647.",
     "3000000000"},
};

TEST_F(CalcEditTest, LeavingTestsTheRangeAndKeepsTheFocusOnARefusedValue) {
    for (const TLeaveCase& c : LeaveCases) {
        SCOPED_TRACE(c.Name);
        QLocale::setDefault(c.InGerman ? German() : English());
        Apply(c.Field);
        // Gives every case the same kind of start, a value that the range accepts.
        Edit->SetValue(c.Field.Min);
        TypeOver(QString::fromLatin1(c.Keys));
        Dialogs.Clear();
        Leave();
        if (c.Error) {
            // Comparing the whole list also proves that the refusal gave exactly one message.
            EXPECT_EQ(Dialogs.Errors, QStringList{QString::fromLatin1(c.Error)});
            EXPECT_TRUE(Edit->hasFocus()) << "focus back in the field";
            EXPECT_EQ(QApplication::focusWidget(), Edit);
            EXPECT_EQ(Edit->selectedText(), Edit->text()) << "refused text selected";
        } else {
            EXPECT_TRUE(Dialogs.All().isEmpty());
            EXPECT_TRUE(Next->hasFocus());
        }
        // A refused text stays as typed, "1.5" and not "1.50", while an accepted one has been
        // formatted by now.
        EXPECT_EQ(Edit->text(), QString::fromLatin1(c.Shown));
        // A refused text is still in the edit here. It has to be replaced by a valid value before
        // the focus moves, or leaving would be refused once more and the focus would come back.
        Edit->SetValue(c.Field.Min);
        Next->setFocus(Qt::OtherFocusReason);
    }
}

TEST_F(CalcEditTest, CorrectedValueIsAcceptedOnTheNextLeave) {
    Apply(Rating);
    Edit->SetValue(5);
    TypeOver(QStringLiteral("25"));
    Leave();
    ASSERT_EQ(Dialogs.Errors.size(), 1);
    ASSERT_TRUE(Edit->hasFocus());

    QTest::keyClicks(Edit, QStringLiteral("17")); // the refused text is selected: typed over
    // If the refused text were not selected, the limit of two digits would keep "17" out and this
    // leave would fail again.
    Leave();
    EXPECT_EQ(Dialogs.Errors.size(), 1) << "no second box";
    EXPECT_TRUE(Next->hasFocus());
    EXPECT_EQ(Edit->Value(), 17);
    EXPECT_EQ(Edit->AsInteger(), 17);
}

TEST_F(CalcEditTest, WithoutTheExitCheckAValueOutsideIsClampedSilently) {
    Apply(Rating);
    // The exit check decides between a message and silent clamping: with it off, 25 becomes 20 and
    // the focus moves on.
    Edit->SetCheckOnExit(false);
    TypeOver(QStringLiteral("25"));
    Leave();
    EXPECT_TRUE(Dialogs.All().isEmpty());
    EXPECT_TRUE(Next->hasFocus());
    EXPECT_EQ(Edit->Value(), 20);
}

// The focus goes back before the next control really had it: that control must not run its
// own leaving logic for a visit it never made.
TEST_F(CalcEditTest, RefusedValueKeepsTheNextPickerFromBeingLeft) {
    auto* picker = new qw::TComboBox(&Window, true);
    picker->AddItem(QStringLiteral("France"));
    picker->SetItemIndex(-1);
    Window.layout()->addWidget(picker);
    // A child added to a window that is already on screen is not shown at once, and a hidden
    // widget cannot take the focus.
    picker->show();
    QSignalSpy exited(picker, &qw::TComboBox::Exited);
    Apply(Rating);
    TypeOver(QStringLiteral("25"));
    // The focus is set directly because the Tab key would stop at the plain edit first.
    picker->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Dialogs.Errors, QStringList{QStringLiteral("Value must be between 1 and 20.")});
    EXPECT_TRUE(Edit->hasFocus());
    // The picker was the target of the focus change, but the edit took the focus back, so this
    // must not count as a visit.
    EXPECT_EQ(exited.count(), 0);

    // The refused "25" is selected, so the 9 replaces it and the edit can be left.
    QTest::keyClicks(Edit, QStringLiteral("9"));
    picker->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(picker->hasFocus());
    Next->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(exited.count(), 1) << "a real visit is left as usual";
}

// A field taken out of sight cannot get the focus back to have its value mended: one that the
// range test would refuse is dropped without a message, and the value before it stays; one
// inside the range is taken.
TEST_F(CalcEditTest, HiddenFieldIsNotTestedAndDropsAValueItWouldRefuse) {
    Apply(Rating);
    Edit->SetValue(7);
    TypeOver(QStringLiteral("25"));
    // Hiding the widget that has the focus makes Qt take the focus away, so the leaving code runs
    // while the field is already out of sight.
    Edit->hide();
    EXPECT_TRUE(Dialogs.All().isEmpty());
    EXPECT_EQ(Edit->Value(), 7);
    Edit->show();
    // The refused text went together with its value: the edit shows the 7 again and not the typed
    // 25.
    EXPECT_EQ(Edit->text(), QStringLiteral("7"));
    TypeOver(QStringLiteral("12"));
    Edit->hide();
    EXPECT_EQ(Edit->Value(), 12);
}

TEST_F(CalcEditTest, SettingAValueWhileInTheFieldShowsItPlain) {
    Apply(Capacity);
    Enter();
    // The text depends on the focus at the moment of the call. The separators appear only once the
    // field is left.
    Edit->SetValue(1234567);
    EXPECT_EQ(Edit->text(), QStringLiteral("1234567"));
    Leave();
    EXPECT_EQ(Edit->text(), QStringLiteral("1,234,567"));
}

} // namespace

// --- formatting while editing -------------------------------------------------------------

namespace {

// Text is what stands in the edit before it is left, with the separators already placed by the
// typing.
struct TFormatTypingCase {
    const char* Name;
    bool InGerman;
    const char* Keys;
    const char* Text;
    double Value;
};

// The limit of nine applies to digits, so "123,456,789" fits with its eleven characters.
// Separators typed by the user do not stay where they were put: "12,34" ends as "1,234".
const TFormatTypingCase FormatTypingCases[] = {
    {"GroupsAsTyped", false, "1234567", "1,234,567", 1234567},
    {"GermanGroups", true, "1234567", "1.234.567", 1234567},
    {"ShortNumberHasNoSeparator", false, "999", "999", 999},
    {"LimitCountsDigitsOnly", false, "12345678901", "123,456,789", 123456789},
    {"TypedSeparatorsAreRegrouped", false, "12,34", "1,234", 1234},
};

} // namespace

TEST_F(CalcEditTest, FormattingWhileEditingKeepsTheSeparatorsInPlaceAsTheUserTypes) {
    for (const TFormatTypingCase& c : FormatTypingCases) {
        SCOPED_TRACE(c.Name);
        QLocale::setDefault(c.InGerman ? German() : English());
        Apply(Capacity);
        Edit->SetFormatOnEditing(true);
        TypeOver(QString::fromLatin1(c.Keys));
        EXPECT_EQ(Edit->text(), QString::fromUtf8(c.Text));
        EXPECT_EQ(Edit->Value(), c.Value);
        Leave();
        // The separators in the text must not disturb the reading of the number on leaving.
        EXPECT_EQ(Edit->AsInteger(), static_cast<qint64>(c.Value));
        EXPECT_TRUE(Dialogs.Errors.isEmpty());
        Dialogs.Clear();
    }
}

TEST_F(CalcEditTest, FormattingWhileEditingShowsTheFormattedValueOnEntryAndKeepsTheCursor) {
    Apply(Capacity);
    Edit->SetFormatOnEditing(true);
    Edit->SetValue(1234567);
    Enter();
    EXPECT_EQ(Edit->text(), QStringLiteral("1,234,567"));
    // This also removes the selection made on entry. Otherwise the 9 would replace the whole
    // number.
    Edit->setCursorPosition(1); // after the "1"
    QTest::keyClick(Edit, Qt::Key_9);
    EXPECT_EQ(Edit->text(), QStringLiteral("19,234,567"));
    QTest::keyClick(Edit, Qt::Key_8);
    EXPECT_EQ(Edit->text(), QStringLiteral("198,234,567"));
    // With 198,234,567 the nine digits are used up. The refused key must change neither the text
    // nor the cursor.
    QTest::keyClick(Edit, Qt::Key_7);
    EXPECT_EQ(Edit->text(), QStringLiteral("198,234,567")) << "the typing limit of nine digits";
    EXPECT_EQ(Edit->cursorPosition(), 3) << "the cursor stays behind the typed 8";
    // Every edit regroups the text, so the cursor has to be put back beside the same digit:
    // position 3 behind the 8 becomes 2 behind the 9, and the 5 typed next lands there.
    QTest::keyClick(Edit, Qt::Key_Backspace);
    EXPECT_EQ(Edit->text(), QStringLiteral("19,234,567"));
    EXPECT_EQ(Edit->cursorPosition(), 2);
    QTest::keyClick(Edit, Qt::Key_5);
    EXPECT_EQ(Edit->text(), QStringLiteral("195,234,567"));
    Leave();
    EXPECT_EQ(Edit->AsInteger(), 195234567);
}
