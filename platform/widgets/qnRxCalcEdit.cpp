#include "platform/widgets/qnRxCalcEdit.h"

namespace qw {

TRxCalcEdit::TRxCalcEdit(QWidget* parent) : QLineEdit(parent) {}
void TRxCalcEdit::SetMinValue(double value) {
    FMinValue = value;
}
void TRxCalcEdit::SetMaxValue(double value) {
    FMaxValue = value;
}
void TRxCalcEdit::SetDecimalPlaces(int places) {
    FDecimalPlaces = places;
}
void TRxCalcEdit::SetDisplayFormat(const QString& format) {
    FDisplayFormat = format;
}
void TRxCalcEdit::SetZeroEmpty(bool zeroEmpty) {
    FZeroEmpty = zeroEmpty;
}
double TRxCalcEdit::Value() const {
    return text().toDouble();
}
void TRxCalcEdit::SetValue(double value) {
    setText(QString::number(value));
}
qint64 TRxCalcEdit::AsInteger() const {
    return static_cast<qint64>(Value());
}
void TRxCalcEdit::SetAsInteger(qint64 value) {
    SetValue(static_cast<double>(value));
}
QString TRxCalcEdit::FormatDisplayText(double value) const {
    return QString::number(value);
}
void TRxCalcEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
}
void TRxCalcEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
}
double TRxCalcEdit::Clamped(double value) const {
    return value;
}
double TRxCalcEdit::Rounded(double value) const {
    return value;
}
QString TRxCalcEdit::EditText(double value) const {
    return QString::number(value);
}
void TRxCalcEdit::UpdateValidator() {}
void TRxCalcEdit::ShowValue() {}
void TRxCalcEdit::CheckRange() {}

} // namespace qw
