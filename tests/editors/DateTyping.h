#pragma once
// One date typed into a page's date edit as each kind of locale shows it: with the separators
// it shows, and as digits alone.
#include "platform/widgets/qnDateEdit.h"
#include "store/qnCommon.h"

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

} // namespace testing_support
