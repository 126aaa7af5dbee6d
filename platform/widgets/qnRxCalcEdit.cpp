#include "platform/widgets/qnRxCalcEdit.h"

#include "platform/runtime/NumberPicture.h"
#include "platform/runtime/RtlErrors.h"
#include "platform/widgets/qnDialogs.h"
#include "platform/widgets/qnLocale.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qw {

// Lets through only what can become a number of the edit: digits, one decimal separator
// when the edit has decimals, a leading minus when its range admits negative values, and no
// more characters than the typing limit.
class TNumberValidator final : public QValidator {
public:
    explicit TNumberValidator(TRxCalcEdit* edit) : QValidator(edit), FEdit(edit) {}

    State validate(QString& input, int&) const override {
        const QChar point = QLatin1Char(LocaleFormatSettings().DecimalSeparator);
        const bool minusAllowed = FEdit->FMinValue < 0 || !FEdit->HasRange();
        const QString group = FEdit->Grouping() ? FEdit->GroupSeparator() : QString();
        bool seenPoint = false;
        qsizetype typed = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (!group.isEmpty() && !seenPoint && group.contains(c))
                continue; // separators placed by the edit itself do not count as typed
            ++typed;
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                continue;
            if (c == QLatin1Char('-') && i == 0 && minusAllowed)
                continue;
            if (c == point && FEdit->FDecimalPlaces > 0 && !seenPoint) {
                seenPoint = true;
                continue;
            }
            return Invalid;
        }
        // Text set from code may be longer than the limit; shortening it stays possible.
        const int limit = FEdit->FTypeLimit;
        if (limit > 0 && typed > limit && input.size() > FEdit->FShownLength)
            return Invalid;
        return Acceptable;
    }

private:
    TRxCalcEdit* FEdit;
};

TRxCalcEdit::TRxCalcEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new TNumberValidator(this));
    // The validator sees the changed text only; the length before the change is kept here.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { FShownLength = static_cast<int>(text.size()); });
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (FEditing && Grouping())
            RegroupTyping();
    });
    ShowValue();
}

void TRxCalcEdit::SetMinValue(double value) {
    FMinValue = value;
    FValue = Clamped(FValue);
    ShowValue();
}

void TRxCalcEdit::SetMaxValue(double value) {
    FMaxValue = value;
    FValue = Clamped(FValue);
    ShowValue();
}

void TRxCalcEdit::SetDecimalPlaces(int places) {
    FDecimalPlaces = std::clamp(places, 0, 15);
    FValue = Checked(FValue);
    ShowValue();
}

void TRxCalcEdit::SetDisplayFormat(const QString& format) {
    FDisplayFormat = format;
    ShowValue();
}

void TRxCalcEdit::SetZeroEmpty(bool zeroEmpty) {
    FZeroEmpty = zeroEmpty;
    ShowValue();
}

void TRxCalcEdit::SetFormatOnEditing(bool format) {
    FFormatOnEditing = format;
    ShowValue();
}

bool TRxCalcEdit::Grouping() const {
    return FFormatOnEditing && FDisplayFormat.contains(QLatin1Char(','));
}

QString TRxCalcEdit::GroupSeparator() const {
    return QString::fromStdString(LocaleFormatSettings().ThousandSeparator);
}

// Puts the thousands separators into a plain number text ("-1234567.5" -> "-1,234,567.5").
QString TRxCalcEdit::Grouped(const QString& plain) const {
    const QChar point = QLatin1Char(LocaleFormatSettings().DecimalSeparator);
    qsizetype start = plain.startsWith(QLatin1Char('-')) ? 1 : 0;
    qsizetype end = plain.indexOf(point);
    if (end < 0)
        end = plain.size();
    QString out = plain.left(start);
    const QString separator = GroupSeparator();
    for (qsizetype i = start; i < end; ++i) {
        out += plain.at(i);
        const qsizetype left = end - i - 1;
        if (left > 0 && left % 3 == 0)
            out += separator;
    }
    return out + plain.mid(end);
}

// Re-groups what the user typed and keeps the cursor behind the same character.
void TRxCalcEdit::RegroupTyping() {
    const QString separator = GroupSeparator();
    const QString current = text();
    qsizetype after = 0; // characters other than separators behind the cursor
    for (qsizetype i = cursorPosition(); i < current.size(); ++i)
        if (!separator.contains(current.at(i)))
            ++after;
    QString plain = current;
    for (QChar c : separator)
        plain.remove(c);
    const QString grouped = Grouped(plain);
    if (grouped == current)
        return;
    setText(grouped);
    qsizetype pos = grouped.size();
    while (pos > 0 && after > 0) {
        --pos;
        if (!separator.contains(grouped.at(pos)))
            --after;
    }
    setCursorPosition(static_cast<int>(pos));
}

void TRxCalcEdit::setMaxLength(int length) {
    FTypeLimit = std::max(length, 0);
}

double TRxCalcEdit::Value() const {
    return FEditing ? ParseText() : FValue;
}

void TRxCalcEdit::SetValue(double value) {
    FValue = Checked(value);
    ShowValue();
}

qint64 TRxCalcEdit::AsInteger() const {
    const double value = std::trunc(Value());
    // 2^63 is exact in a double; anything at or beyond it saturates instead of overflowing.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

void TRxCalcEdit::SetAsInteger(qint64 value) {
    SetValue(static_cast<double>(value));
}

QString TRxCalcEdit::FormatDisplayText(double value) const {
    if (value == 0 && FZeroEmpty)
        return QString();
    QString picture = FDisplayFormat;
    if (picture.isEmpty()) {
        picture = QStringLiteral("0");
        if (FDecimalPlaces > 0)
            picture += QLatin1Char('.') + QString(FDecimalPlaces, QLatin1Char('0'));
    }
    return QString::fromStdString(
        rtl::FormatFloat(picture.toStdString(), value, LocaleFormatSettings()));
}

QString TRxCalcEdit::RangeMessage() const {
    return QString::fromStdString(rtl::FormatMessage(
        "Value must be between %d and %d",
        {BoundText(FMinValue).toStdString(), BoundText(FMaxValue).toStdString()}));
}

void TRxCalcEdit::focusInEvent(QFocusEvent* event) {
    // Coming back after a refused value (or from another window) keeps what was typed.
    if (!FEditing) {
        FEditing = true;
        setText(EditText(FValue));
    }
    QLineEdit::focusInEvent(event);
}

void TRxCalcEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A box, a menu or another window taking the focus is not leaving the field; neither is
    // the field being hidden, as the focus cannot be given back to it then.
    const Qt::FocusReason reason = event->reason();
    if (!FEditing || FChecking || reason == Qt::ActiveWindowFocusReason ||
        reason == Qt::PopupFocusReason || QApplication::activePopupWidget())
        return;
    if (!isVisible()) {
        EndTypingOutOfSight();
        return;
    }
    Guarded([this] { LeaveField(); });
}

void TRxCalcEdit::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    // Hidden with its page, its tab or its panel (another page, a jump, a record shown that
    // hides the tab), whether the focus leaves it or not: no focus moves in a window that is
    // not active, as when a box has just closed over it. A window minimised keeps its typing.
    if (!event->spontaneous())
        EndTypingOutOfSight();
}

void TRxCalcEdit::EndTypingOutOfSight() {
    if (!FEditing)
        return;
    FEditing = false;
    const double typed = Rounded(ParseText());
    if (!FCheckOnExit || InRange(typed))
        FValue = Clamped(typed);
    ShowValue();
}

void TRxCalcEdit::LeaveField() {
    FValue = CheckedTyping();
    FEditing = false;
    ShowValue();
}

void TRxCalcEdit::CommitTyping() {
    if (!FEditing)
        return;
    FValue = CheckedTyping();
    ShowValue();
}

double TRxCalcEdit::CheckedTyping() {
    const double typed = Rounded(ParseText());
    if (FCheckOnExit && !InRange(typed)) {
        FChecking = true;
        setFocus(Qt::OtherFocusReason);
        selectAll();
        FChecking = false;
        throw rtl::Exception(RangeMessage().toStdString());
    }
    return Clamped(typed);
}

bool TRxCalcEdit::InRange(double value) const {
    return !HasRange() || (value >= FMinValue && value <= FMaxValue);
}

double TRxCalcEdit::Clamped(double value) const {
    return HasRange() ? std::clamp(value, FMinValue, FMaxValue) : value;
}

double TRxCalcEdit::Rounded(double value) const {
    if (!std::isfinite(value))
        return 0;
    const double scale = std::pow(10.0, FDecimalPlaces);
    const double scaled = value * scale;
    // Beyond 2^52 a double has no fraction left to round.
    double rounded = std::fabs(scaled) < 4503599627370496.0 ? std::round(scaled) / scale : value;
    return rounded == 0 ? 0.0 : rounded; // no "-0"
}

double TRxCalcEdit::Checked(double value) const {
    return Clamped(Rounded(value));
}

double TRxCalcEdit::ParseText() const {
    QString typed = text();
    if (Grouping())
        for (QChar c : GroupSeparator())
            typed.remove(c);
    if (typed.isEmpty())
        return 0;
    typed.replace(QLatin1Char(LocaleFormatSettings().DecimalSeparator), QLatin1Char('.'));
    bool ok = false;
    const double value = typed.toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    // Too many digits for a double reads as the largest value, so the range test refuses it.
    const bool digits = typed.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (!digits)
        return 0; // "-", "." and the like
    const double huge = std::numeric_limits<double>::max();
    return typed.startsWith(QLatin1Char('-')) ? -huge : huge;
}

QString TRxCalcEdit::EditText(double value) const {
    if (value == 0 && FZeroEmpty)
        return QString();
    QString plain = QString::number(value, 'f', FDecimalPlaces);
    plain.replace(QLatin1Char('.'), QLatin1Char(LocaleFormatSettings().DecimalSeparator));
    return Grouping() ? Grouped(plain) : plain;
}

QString TRxCalcEdit::BoundText(double value) const {
    QString picture = QStringLiteral("0");
    if (FDecimalPlaces > 0)
        picture += QLatin1Char('.') + QString(FDecimalPlaces, QLatin1Char('0'));
    return QString::fromStdString(
        rtl::FormatFloat(picture.toStdString(), value, LocaleFormatSettings()));
}

void TRxCalcEdit::ShowValue() {
    setText(FEditing ? EditText(FValue) : FormatDisplayText(FValue));
}

} // namespace qw
