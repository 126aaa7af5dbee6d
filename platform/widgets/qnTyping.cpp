#include "platform/widgets/qnTyping.h"

#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnDialogs.h"
#include "platform/widgets/qnRxCalcEdit.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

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

class TTabTurnGuard final : public QObject {
public:
    explicit TTabTurnGuard(QTabWidget* pages)
        : QObject(pages), FPages(pages), FBar(pages->tabBar()) {
        FBar->installEventFilter(this);
        pages->installEventFilter(this);
    }

protected:
    // Only the watched objects' addresses are compared: the tab control may be midway
    // through its destruction.
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool turns = watched == FBar &&
                     (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel);
        if (watched == FPages && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const int k = key->key();
            turns = (key->modifiers() & Qt::ControlModifier) &&
                    (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageUp ||
                     k == Qt::Key_PageDown);
        }
        return turns && !EndTypingOn(FPages->currentWidget());
    }

private:
    QTabWidget* FPages;
    QObject* FBar;
};

} // namespace

void GuardTabTurns(QTabWidget* pages) {
    new TTabTurnGuard(pages);
}

} // namespace qw
