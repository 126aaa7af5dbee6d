// The real confirmation box of the dialogs seam: its caption, icon and buttons, and which
// answers go on.
#include "platform/widgets/qnDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One way to answer the box, run while it is open, and whether Confirm should then return true.
struct TConfirmCase {
    const char* Name;
    std::function<void(QMessageBox&)> Answer;
    bool Goes;
};

// The match is on the exact text, so a mnemonic such as "&OK" would not be found. The result is
// null when no button fits, and the mouse clicks below need a real button.
QAbstractButton* ButtonWithText(QMessageBox& box, const QString& text) {
    for (QAbstractButton* b : box.buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST(ConfirmBox, AsksWithOkAndCancelAndOnlyOkGoesOn) {
    const TConfirmCase cases[] = {
        {"Enter on the default button", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); },
         true},
        {"a click on OK",
         [](QMessageBox& b) { QTest::mouseClick(ButtonWithText(b, "OK"), Qt::LeftButton); }, true},
        {"a click on Cancel",
         [](QMessageBox& b) { QTest::mouseClick(ButtonWithText(b, "Cancel"), Qt::LeftButton); },
         false},
        {"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false},
        {"closing the box", [](QMessageBox& b) { b.close(); }, false},
    };
    qw::SetDialogs(nullptr);
    const QString question = QStringLiteral("All nation will be avaliable for manage. Continue?");
    for (const TConfirmCase& c : cases) {
        SCOPED_TRACE(c.Name);
        bool seen = false;
        QTimer poll;
        poll.setInterval(10);
        // Confirm blocks until the box is closed, so the checks and the answer have to run from a
        // timer inside the box's own event loop.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || seen)
                return;
            // Set before the answer, so that a later tick which still finds the box open does not
            // answer it a second time.
            seen = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
            EXPECT_EQ(box->text(), question);
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            QStringList texts;
            for (QAbstractButton* b : box->buttons())
                texts << b->text();
            // The order of the buttons depends on the platform's style, so only the sorted texts
            // are compared.
            texts.sort();
            EXPECT_EQ(texts, (QStringList{"Cancel", "OK"}));
            // A failed assertion leaves only this lambda. The box then stays open unanswered,
            // since seen is already true, until the guard closes it.
            ASSERT_NE(box->defaultButton(), nullptr);
            EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("OK"));
            c.Answer(*box);
        });
        // A box that is never answered must not hang the test.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(QMessageBox::Cancel);
        });
        // Both timers must run before Confirm is called, as nothing after that call happens until
        // the box is gone.
        guard.start(5000);
        poll.start();
        EXPECT_EQ(qw::Confirm(question), c.Goes);
        EXPECT_TRUE(seen);
    }
}

} // namespace
