#include "platform/widgets/qnJumpButton.h"

#include <QIcon>

namespace qw {

TJumpButton::TJumpButton(QWidget* parent) : QToolButton(parent) {}
QIcon TJumpButton::JumpIcon() {
    return QIcon();
}

} // namespace qw
