/*
 * The button is a child laid over the right end of the edit, and its click is passed on as the
 * edit's own signal. PlaceButton sets its place once in the constructor and again after each
 * resize.
 */
#include "platform/widgets/qnComboEdit.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>

namespace qw {

TComboEdit::TComboEdit(QWidget* parent) : QLineEdit(parent) {
    FButton = new QToolButton(this);
    FButton->setObjectName(QStringLiteral("Button"));
    FButton->setText(QStringLiteral("..."));
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setCursor(Qt::ArrowCursor);
    connect(FButton, &QToolButton::clicked, this, &TComboEdit::ButtonClick);
    PlaceButton();
}

void TComboEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceButton();
}

void TComboEdit::PlaceButton() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    // With a frame of 2, a height of 24 gives a 20 by 20 button, and a height of 40 one 21 wide
    // and 36 high.
    const int side = std::max(height() - 2 * frame, 1);
    const int width = std::min(side, 21);
    FButton->setGeometry(this->width() - frame - width, frame, width, side);
    // Keeps the text from running under the button.
    setTextMargins(0, 0, width, 0);
}

} // namespace qw
