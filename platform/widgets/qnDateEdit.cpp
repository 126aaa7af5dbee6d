#include "platform/widgets/qnDateEdit.h"

#include "platform/runtime/RtlErrors.h"
#include "platform/widgets/qnDialogs.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace qw {
namespace {

// The character typed between the fields: the first separator of the locale's short date that
// can be typed as it is shown, a punctuation mark or a symbol. A blank would be the input mask's
// blank character, so that a blank typed over a separator fills a field's position with
// nothing; a mark that prints nothing (the right-to-left mark of the Arabic dates) cannot be
// typed at all. The C locale's short date ("d MMM yyyy", with no locale configured) has only
// blanks between its fields: such a date takes a slash, in the locale's order of the fields
// ("20/06/1980"), as the most common separator of numeric dates and one on every keyboard.
QChar TypedSeparator(const QString& shortFormat) {
    for (const QChar c : shortFormat)
        if (c != QLatin1Char('\'') && (c.isPunct() || c.isSymbol()))
            return c;
    return QLatin1Char('/');
}

// The locale's short date order with two-digit day and month and a four-digit year, so that
// every date has the same width and can be typed into fixed positions.
QString FourDigitYearFormat() {
    const QString shortFormat = QLocale().dateFormat(QLocale::ShortFormat);
    std::array<std::pair<qsizetype, QString>, 3> parts{{
        {shortFormat.indexOf(QLatin1Char('d')), QStringLiteral("dd")},
        {shortFormat.indexOf(QLatin1Char('M')), QStringLiteral("MM")},
        {shortFormat.indexOf(QLatin1Char('y')), QStringLiteral("yyyy")},
    }};
    if (parts[0].first < 0 || parts[1].first < 0 || parts[2].first < 0)
        parts = {
            {{0, QStringLiteral("dd")}, {1, QStringLiteral("MM")}, {2, QStringLiteral("yyyy")}}};
    std::sort(parts.begin(), parts.end());
    const QChar separator = TypedSeparator(shortFormat);
    return parts[0].second + separator + parts[1].second + separator + parts[2].second;
}

// "dd.MM.yyyy" becomes "00\.00\.0000; ". A 0 permits a digit without requiring it, so the edit can
// be empty or half typed; the backslash keeps the separator literal, and the space after the
// semicolon stands for an unfilled position.
QString InputMaskFor(const QString& format) {
    QString mask;
    for (const QChar c : format)
        mask += c.isLetter() ? QString(QLatin1Char('0')) : QString(QLatin1Char('\\')) + c;
    return mask + QStringLiteral("; ");
}

QIcon CalendarIcon() {
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 11, 10);
    painter.fillRect(2, 3, 10, 3, QColor(160, 0, 0));
    for (int y = 7; y <= 10; y += 3)
        for (int x = 3; x <= 9; x += 3)
            painter.fillRect(x, y, 2, 2, QColor(64, 64, 64));
    painter.end();
    return QIcon(pixmap);
}

rtl::EConvertError InvalidDate(const QString& text) {
    // Joined as a QString: GCC 12 warns falsely about "..." + std::string&& when optimising.
    return rtl::EConvertError(
        (QLatin1Char('\'') + text + QStringLiteral("' is not a valid date")).toStdString());
}

} // namespace

TDateEdit::TDateEdit(QWidget* parent) : TComboEdit(parent), FFormat(FourDigitYearFormat()) {
    setInputMask(InputMaskFor(FFormat));
    Button()->setText(QString());
    Button()->setIcon(CalendarIcon());
    connect(this, &TComboEdit::ButtonClick, this, [this] { Guarded([this] { ShowCalendar(); }); });
    Clear();
}

// Going through year, month and day spares any offset between the two ways of counting days.
QDate TDateEdit::ToQDate(rtl::TDate date) {
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(date, year, month, day);
    return QDate(year, month, day);
}

rtl::TDate TDateEdit::FromQDate(QDate date) {
    return rtl::EncodeDate(date.year(), date.month(), date.day());
}

rtl::TDate TDateEdit::Date() const {
    // Must come before the fields are read, since blank fields raise an error.
    if (IsEmpty())
        return 0;
    // The positions are fixed by the mask: read each field where the format puts it.
    const QString shown = displayText();
    // For "dd.MM.yyyy" the letter M is first found at 3 and occurs twice, so "29.02.1996" yields
    // "02", thus 2. This needs displayText, which keeps the blanks that text() would strip,
    // shifting the later fields.
    auto field = [&](QChar letter) {
        const qsizetype at = FFormat.indexOf(letter);
        const qsizetype length = FFormat.count(letter);
        // Every position of a field filled: "1 .02.1996" is not the first of February.
        const QString digits = shown.mid(at, length);
        if (digits.size() != length ||
            !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            throw InvalidDate(shown);
        return digits.toInt();
    };
    const int day = field(QLatin1Char('d'));
    const int month = field(QLatin1Char('M'));
    const int year = field(QLatin1Char('y'));
    // The order matters: DaysInMonth is asked only once year and month are in range. 31.02.1990
    // fails at this last test, as 31 is more than 28.
    if (year < rtl::MinYear || year > rtl::MaxYear || month < 1 || month > 12 || day < 1 ||
        day > rtl::DaysInMonth(year, month))
        throw InvalidDate(shown);
    return rtl::EncodeDate(year, month, day);
}

void TDateEdit::SetDate(rtl::TDate date) {
    if (date == 0) {
        Clear();
        return;
    }
    // Checked before the text is touched, so a refused date leaves the edit as it was.
    if (date < rtl::MinDate() || date > rtl::MaxDate())
        throw rtl::EConvertError::DateEncode();
    setText(ToQDate(date).toString(FFormat));
}

// A single digit makes the edit non-empty, so half-typed text reaches the parser in Date and is
// refused there instead of reading as day 0.
bool TDateEdit::IsEmpty() const {
    for (const QChar c : displayText())
        if (c.isDigit())
            return false;
    return true;
}

void TDateEdit::Clear() {
    setText(QString());
}

// Popup and calendar are made together, so FPopup is set whenever FCalendar is. Both belong to the
// edit through their Qt parents.
QCalendarWidget* TDateEdit::Calendar() {
    if (!FCalendar) {
        FPopup = new QWidget(this, Qt::Popup);
        FPopup->setObjectName(QStringLiteral("CalendarPopup"));
        auto* layout = new QVBoxLayout(FPopup);
        layout->setContentsMargins(1, 1, 1, 1);
        FCalendar = new QCalendarWidget(FPopup);
        FCalendar->setObjectName(QStringLiteral("Calendar"));
        FCalendar->setDateRange(QDate(rtl::MinYear, 1, 1), QDate(rtl::MaxYear, 12, 31));
        // Weekends look like every other day.
        QTextCharFormat plain;
        plain.setForeground(palette().color(QPalette::Text));
        FCalendar->setWeekdayTextFormat(Qt::Saturday, plain);
        FCalendar->setWeekdayTextFormat(Qt::Sunday, plain);
        layout->addWidget(FCalendar);
        FPopup->installEventFilter(this);
        // The Enter key reports activated and a mouse click reports clicked; both lead to the same
        // choice.
        connect(FCalendar, &QCalendarWidget::activated, this,
                [this](QDate date) { Guarded([&] { CalendarChosen(date); }); });
        connect(FCalendar, &QCalendarWidget::clicked, this,
                [this](QDate date) { Guarded([&] { CalendarChosen(date); }); });
    }
    return FCalendar;
}

void TDateEdit::ShowCalendar() {
    // Must come first, because it creates the FPopup used below.
    QCalendarWidget* calendar = Calendar();
    QDate shown = QDate::currentDate();
    try {
        if (!IsEmpty())
            shown = ToQDate(Date());
    } catch (const rtl::Exception&) {
        // Half-typed text: the calendar opens on today.
    }
    // Selecting from code emits neither clicked nor activated, so this does not count as a choice.
    calendar->setSelectedDate(shown);
    FPopup->adjustSize();
    // The popup is a window of its own, so the edit's lower left corner is converted to screen
    // coordinates.
    FPopup->move(mapToGlobal(QPoint(0, height())));
    FPopup->show();
    calendar->setFocus(Qt::PopupFocusReason);
}

bool TDateEdit::CalendarVisible() const {
    return FPopup && FPopup->isVisible();
}

// Escape closes the calendar and is consumed here, leaving the text unchanged.
bool TDateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FPopup && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        FPopup->hide();
        return true;
    }
    return TComboEdit::eventFilter(watched, event);
}

// The signal comes last, so that a receiver calling Date already gets the new day. Typing and
// SetDate do not emit it.
void TDateEdit::CalendarChosen(QDate date) {
    FPopup->hide();
    setText(date.toString(FFormat));
    setFocus(Qt::PopupFocusReason);
    emit DateChanged();
}

} // namespace qw
