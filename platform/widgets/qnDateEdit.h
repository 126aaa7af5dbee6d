#pragma once
// Date edit: a date with a four-digit year and a drop-down calendar, years 1 to 9999, and an
// empty state that reads as day 0 (30 December 1899).
#include "platform/runtime/CalendarDate.h"

#include <QWidget>

class QLineEdit;
class QToolButton;
class QCalendarWidget;

namespace qw {

class TDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget* parent = nullptr);

    // The date shown; an empty edit reads as day 0. Text that is no date raises
    // rtl::EConvertError.
    rtl::TDate Date() const;
    void SetDate(rtl::TDate date);
    bool IsEmpty() const;
    void Clear();

    // The date text the edit shows, "dd.MM.yyyy"-like in the locale's short order with a
    // four-digit year.
    QString Text() const;
    QLineEdit* LineEdit() const { return FEdit; }
    QToolButton* CalendarButton() const { return FButton; }
    // The drop-down calendar (created on first use).
    QCalendarWidget* Calendar();
    void ShowCalendar();

signals:
    void DateChanged();

private:
    QLineEdit* FEdit = nullptr;
    QToolButton* FButton = nullptr;
    QWidget* FPopup = nullptr;
    QCalendarWidget* FCalendar = nullptr;
};

} // namespace qw
