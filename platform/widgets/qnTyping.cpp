#include "platform/widgets/qnTyping.h"

#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnDialogs.h"
#include "platform/widgets/qnRxCalcEdit.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

namespace qw {

bool EndTypingOn(const QWidget* page) {
    QWidget* focused = QApplication::focusWidget();
    if (!page || !focused || !page->isAncestorOf(focused))
        return true;
    if (auto* edit = qobject_cast<TRxCalcEdit*>(focused)) {
        if (!edit->IsEditing())
            return true;
        bool refused = true;
        Guarded([&] {
            edit->CommitTyping();
            refused = false;
        });
        return !refused;
    }
    // An editable picker's own line edit has the focus while it is typed in.
    for (QWidget* w = focused; w && w != page; w = w->parentWidget()) {
        if (auto* box = qobject_cast<TComboBox*>(w)) {
            box->EndTyping();
            break;
        }
    }
    return true;
}

namespace {

// Ends the typing on the shown page before anything turns the tab control to another tab, and
// only then: a press or a wheel turn that turns no tab leaves the typing alone.
class TTabTurnGuard final : public QObject {
public:
    explicit TTabTurnGuard(QTabWidget* pages)
        : QObject(pages), FPages(pages), FBar(pages->tabBar()) {
        FBar->installEventFilter(this);
        pages->installEventFilter(this);
    }

protected:
    // The watched objects are compared by address only: the tab control may be midway through
    // its destruction.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == FBar && event->type() == QEvent::MouseButtonPress)
            return PressRefused(static_cast<QMouseEvent*>(event));
        if (watched == FBar && event->type() == QEvent::Wheel)
            return WheelTurn(static_cast<QWheelEvent*>(event));
        if (watched == FPages && event->type() == QEvent::KeyPress)
            return KeyRefused(static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    bool Turnable(int tab) const {
        return tab >= 0 && tab != FPages->currentIndex() && FPages->isTabEnabled(tab) &&
               FPages->isTabVisible(tab);
    }

    bool Refused() const { return !EndTypingOn(FPages->currentWidget()); }

    // A press of the left button turns to the tab under it; other buttons turn none.
    bool PressRefused(QMouseEvent* press) {
        if (press->button() != Qt::LeftButton)
            return false;
        const int tab = FBar->tabAt(press->position().toPoint());
        return Turnable(tab) && Refused();
    }

    // The wheel turns the tab here rather than in the tab bar, so that the turn is known before
    // it happens: a whole step of the wheel (or of the small steps of a fine wheel, added up)
    // turns to the previous or next tab that can be chosen; at either end it turns none. Hidden
    // tabs are passed over, as a click cannot reach them either. A touchpad's pixel scrolling,
    // and the wheel in a style that turns no tabs by it, only scroll the tab bar: it is left to
    // the tab bar.
    bool WheelTurn(QWheelEvent* wheel) {
        const QInputDevice* device = wheel->device();
        if ((device && device->capabilities().testFlag(QInputDevice::Capability::PixelScroll)) ||
            !FBar->style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, FBar))
            return false;
        FAngle += wheel->angleDelta();
        const int xSteps = FAngle.x() / QWheelEvent::DefaultDeltasPerStep;
        const int ySteps = FAngle.y() / QWheelEvent::DefaultDeltasPerStep;
        int step = 0;
        if (xSteps > 0 || ySteps > 0)
            step = -1;
        else if (xSteps < 0 || ySteps < 0)
            step = 1;
        if (step == 0)
            return true;
        FAngle = QPoint();
        int tab = FPages->currentIndex() + step;
        while (tab >= 0 && tab < FPages->count() && !Turnable(tab))
            tab += step;
        if (tab >= 0 && tab < FPages->count() && !Refused())
            FPages->setCurrentIndex(tab);
        return true;
    }

    bool KeyRefused(QKeyEvent* key) const {
        const int k = key->key();
        const bool turns = (key->modifiers() & Qt::ControlModifier) &&
                           (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageUp ||
                            k == Qt::Key_PageDown);
        return turns && Refused();
    }

    QTabWidget* FPages;
    QTabBar* FBar;
    QPoint FAngle;
};

} // namespace

void GuardTabTurns(QTabWidget* pages) {
    new TTabTurnGuard(pages);
}

} // namespace qw
