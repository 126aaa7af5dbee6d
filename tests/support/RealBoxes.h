#pragma once
// The program's real boxes and file dialog in place of the fakes while one lives, for what only
// a real modal box does: it takes the activation from the window behind it, runs an event loop
// of its own, and is drawn in a font of its own. Each box that comes up is handed to `look`,
// noted and closed at once (Escape, as it were). A box that never shows as the modal window is
// closed after a few seconds with a test failure: no test waits on a box for ever.
#include "tests/support/FakeDialogs.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;

namespace testing_support {

class RealBoxes {
public:
    explicit RealBoxes(FakeDialogs& fakes, std::function<void(QDialog&)> look = {});
    // Puts the fakes back, however the test left.
    ~RealBoxes();
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    // The text of every message, error and confirmation box closed, in order.
    QStringList Texts;
    // Every box and dialog closed.
    int Closed = 0;

private:
    void Poll();
    void Close(QDialog& dialog);

    FakeDialogs& FFakes;
    std::function<void(QDialog&)> FLook;
    QTimer FTimer;
    QElapsedTimer FStuck;
};

} // namespace testing_support
