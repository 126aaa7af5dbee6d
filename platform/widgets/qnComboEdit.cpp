#include "platform/widgets/qnComboEdit.h"

#include <QToolButton>

namespace qw {

TComboEdit::TComboEdit(QWidget* parent) : QLineEdit(parent) {
    FButton = new QToolButton(this);
    connect(FButton, &QToolButton::clicked, this, &TComboEdit::ButtonClick);
}
void TComboEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
}

} // namespace qw
