#include "platform/widgets/qnDateEdit.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace qw {

TDateEdit::TDateEdit(QWidget* parent) : QWidget(parent) {
    FEdit = new QLineEdit(this);
    FButton = new QToolButton(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FEdit);
    layout->addWidget(FButton);
}
rtl::TDate TDateEdit::Date() const {
    return 0;
}
void TDateEdit::SetDate(rtl::TDate) {}
bool TDateEdit::IsEmpty() const {
    return FEdit->text().isEmpty();
}
void TDateEdit::Clear() {
    FEdit->clear();
}
QString TDateEdit::Text() const {
    return FEdit->text();
}
QCalendarWidget* TDateEdit::Calendar() {
    return FCalendar;
}
void TDateEdit::ShowCalendar() {}

} // namespace qw
