/*
 * While an object lives, the dialog override is null and a 10 ms timer looks for an open dialog,
 * passes it to the callback, counts it and rejects it. The clock FStuck is shared between ticks:
 * it times a visible dialog that is not the active modal widget.
 */
#include "tests/support/RealBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace testing_support {
namespace {
constexpr int PollMs = 10;
constexpr int StuckMs = 5000;
} // namespace

RealBoxes::RealBoxes(FakeDialogs& fakes, std::function<void(QDialog&)> look)
    : FFakes(fakes), FLook(std::move(look)) {
    qw::SetDialogs(nullptr);
    // The timer runs in the box's own event loop as well.
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
    FTimer.start(PollMs);
}

RealBoxes::~RealBoxes() {
    FTimer.stop();
    qw::SetDialogs(&FFakes);
}

void RealBoxes::Poll() {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        FStuck.invalidate();
        Close(*dialog);
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog || !dialog->isVisible())
            continue;
        if (!FStuck.isValid())
            FStuck.start();
        if (FStuck.elapsed() >= StuckMs) {
            ADD_FAILURE() << "a box stayed up without becoming the modal window: "
                          << dialog->windowTitle().toStdString();
            FStuck.invalidate();
            Close(*dialog);
        }
        // One tick deals with the first visible dialog alone; leaving here keeps the clock running
        // for the next tick.
        return;
    }
    FStuck.invalidate();
}

void RealBoxes::Close(QDialog& dialog) {
    if (FLook)
        FLook(dialog);
    // A file dialog has no such text, so it raises Closed without adding to Texts.
    if (const auto* box = qobject_cast<QMessageBox*>(&dialog))
        Texts << box->text();
    ++Closed;
    dialog.reject();
}

} // namespace testing_support
