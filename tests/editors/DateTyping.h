#pragma once
// One date typed into a page's date edit as each kind of locale shows it: with the separators
// it shows, and as digits alone.
#include "platform/widgets/qnDateEdit.h"
#include "store/qnCommon.h"
#include "tests/editors/EditorFixture.h"

#include <QLocale>
#include <QTest>

namespace testing_support {

struct DateTypingCase {
    const char* Locale;
    const char* Shown;  // 20 June 1980 as the edit shows it, typed key by key
    const char* Digits; // the same without the separators
};

// No locale configured (C: no numeric separator of its own), a dot, a slash and a dash, and
// the year first.
inline const DateTypingCase DateTypingCases[] = {
    {"C", "20/06/1980", "20061980"},     {"de_DE", "20.06.1980", "20061980"},
    {"en_US", "06/20/1980", "06201980"}, {"nl_NL", "20-06-1980", "20061980"},
    {"sv_SE", "1980-06-20", "19800620"},
};

// 20 June 1980 in the savegame: the 172nd day of a leap year.
inline constexpr TGameDate TypedGameDate{171, 1980, 1};

// Empties the edit and types `keys` from its first position, as a user does.
inline void TypeDate(qw::TDateEdit* date, const QString& keys) {
    date->setFocus(Qt::TabFocusReason);
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Backspace);
    date->home(false);
    QTest::keyClicks(date, keys);
}

// For each case, typed with its separators and as digits: `fresh` puts the record on line 1 back
// as the file had it and makes the page anew in the case's locale, as the date edit takes its
// order when it is made; the record is shown, the date typed into its Born edit and saved, and
// `saved` reads the record back from the file.
template <class Frame, class Fresh, class Saved>
void ExpectDatesTypedAsShown(FakeDialogs& boxes, Fresh fresh, Saved saved, const Bytes& expected) {
    for (const DateTypingCase& c : DateTypingCases) {
        for (const char* keys : {c.Shown, c.Digits}) {
            SCOPED_TRACE(std::string(c.Locale) + ": " + keys);
            QLocale::setDefault(QLocale(QString::fromLatin1(c.Locale)));
            Frame& page = fresh();
            ShowActive(page);
            Click(page.btLoadAll);
            ClickLine(page, 1);
            TypeDate(page.edDateOfBirth, QString::fromLatin1(keys));
            EXPECT_EQ(page.edDateOfBirth->Text(), QString::fromLatin1(c.Shown));
            Click(page.btUpdate);
            EXPECT_TRUE(boxes.All().isEmpty()) << boxes.All().join(' ').toStdString();
            EXPECT_EQ(saved(), expected);
            boxes.Clear();
        }
    }
}

} // namespace testing_support
