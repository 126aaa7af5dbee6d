#pragma once
// Date edit: a date with a four-digit year, typed into fixed positions in the locale's
// day-month-year order, or chosen from a drop-down calendar; years 1 to 9999. An empty edit
// reads as day 0 (30 December 1899), and day 0 is shown as an empty edit.
#include "platform/runtime/CalendarDate.h"
#include "platform/widgets/qnComboEdit.h"

#include <QDate>
#include <QString>

class QCalendarWidget;

namespace qw {

class TDateEdit : public TComboEdit {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget* parent = nullptr);

    // The date shown; an empty edit reads as day 0. Text that is not a whole valid date
    // raises rtl::EConvertError ("'31.02.1990' is not a valid date").
    rtl::TDate Date() const;
    // Day 0 empties the edit; a day outside the years 1..9999 raises rtl::EConvertError.
    void SetDate(rtl::TDate date);
    bool IsEmpty() const;
    void Clear();

    // The text as shown, e.g. "29.02.1996", separators included; "  .  .    " when empty.
    QString Text() const { return displayText(); }
    // The date format in use, e.g. "dd.MM.yyyy" or "MM/dd/yyyy", taken from the default
    // locale's short format when the edit is made.
    QString DateFormat() const { return FFormat; }
    QLineEdit* LineEdit() { return this; }
    QToolButton* CalendarButton() const { return Button(); }
    // The drop-down calendar (made on first use).
    QCalendarWidget* Calendar();
    void ShowCalendar();
    bool CalendarVisible() const;

    static QDate ToQDate(rtl::TDate date);
    static rtl::TDate FromQDate(QDate date);

signals:
    // The user chose a date in the calendar.
    void DateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CalendarChosen(QDate date);

    QString FFormat;
    QWidget* FPopup = nullptr;
    QCalendarWidget* FCalendar = nullptr;
};

} // namespace qw
