#include "platform/widgets/qnJumpButton.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qw {
namespace {

// A right-pointing arrow: the normal glyph in colour, the disabled one as a grey arrow with
// a white shadow, the look of a greyed speed-button glyph.
QPixmap ArrowPixmap(const QColor& fill, const QColor& outline, const QColor& shadow) {
    constexpr int size = 16;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath arrow;
    arrow.moveTo(2, 6);
    arrow.lineTo(8, 6);
    arrow.lineTo(8, 2);
    arrow.lineTo(14, 8);
    arrow.lineTo(8, 14);
    arrow.lineTo(8, 10);
    arrow.lineTo(2, 10);
    arrow.closeSubpath();
    if (shadow.isValid()) {
        painter.setPen(shadow);
        painter.setBrush(shadow);
        painter.drawPath(arrow.translated(1, 1));
    }
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawPath(arrow);
    painter.end();
    return pixmap;
}

} // namespace

TJumpButton::TJumpButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
    setIcon(JumpIcon());
}

QIcon TJumpButton::JumpIcon() {
    // Made afresh each time: a static pixmap would outlive the application object.
    QIcon result;
    result.addPixmap(ArrowPixmap(QColor(0, 128, 0), QColor(0, 64, 0), QColor()), QIcon::Normal);
    result.addPixmap(
        ArrowPixmap(QColor(128, 128, 128), QColor(128, 128, 128), QColor(255, 255, 255)),
        QIcon::Disabled);
    return result;
}

} // namespace qw
