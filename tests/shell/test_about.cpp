// The About window: its version line from the program file, its layout and how it closes.
#include "shell/qnAbout.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/VersionFiles.h"

#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace testing_support;

namespace {

// Tests the About window on its own and through the main window's menu command. Under AboutWindow
// each test builds a TAboutForm directly, in most cases handing it the program file whose version
// it should show; the numbers join the caption only when the window is shown, so the version tests
// show it before they read the label. AboutCommand instead needs the full main window from
// ShellTest, because there the command shows whatever form the global AboutForm points to.
class AboutWindow : public ::testing::Test {
protected:
    TempDir Dir;
    FakeDialogs Dialogs;

    // Builds a new window for each call, so no text carries over from another file; the label's
    // text is returned by value because the window is destroyed on return.
    QString VersionLineOf(const QString& programFile) {
        TAboutForm about(nullptr, programFile);
        about.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&about));
        return about.laVersion()->text();
    }
};

TEST_F(AboutWindow, ShowsTheVersionOfTheProgramFile) {
    EXPECT_EQ(VersionLineOf(QStringLiteral(QN_EDITOR_FILE)),
              QStringLiteral("Quarnel Editor 2.4.2.27"));
}

TEST_F(AboutWindow, ShowsNoughtsForAFileWithoutTheVersionBlock) {
    const auto otherLanguage = Dir.File("other-language");
    // The new key has eight characters like the one it overwrites, so nothing else in the copy
    // moves; the strings are intact but stand under a key the window does not look up.
    WriteWithTable(otherLanguage, u"040904E4");
    for (const QString& file : {QString(), // the running test program, which carries no block
                                QString::fromStdString(otherLanguage.string()),
                                QString::fromStdString(Dir.File("missing").string())})
        EXPECT_EQ(VersionLineOf(file), QStringLiteral("Quarnel Editor 0.0.0.0"))
            << file.toStdString();
}

TEST_F(AboutWindow, ShowsTheSameLineEachTime) {
    TAboutForm about(nullptr, QStringLiteral(QN_EDITOR_FILE));
    EXPECT_EQ(about.laVersion()->text(), QStringLiteral("Quarnel Editor"));
    for (int i = 0; i < 3; ++i) {
        about.show();
        EXPECT_EQ(about.laVersion()->text(), QStringLiteral("Quarnel Editor 2.4.2.27"));
        about.CloseButton()->click();
        EXPECT_FALSE(about.isVisible());
    }
}

TEST_F(AboutWindow, HasItsFixedLayoutAndFivePictures) {
    TAboutForm about;
    EXPECT_EQ(about.size(), QSize(436, 250));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_TRUE(about.windowTitle().isEmpty());
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(about.MainPanel()->geometry(), QRect(0, 0, 436, 250));
    EXPECT_EQ(about.MainPanel()->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(about.laVersion()->geometry(), QRect(10, 65, 231, 26));
    EXPECT_EQ(about.laVersion()->font().pixelSize(), 21);
    EXPECT_EQ(about.CloseButton()->geometry(), QRect(90, 215, 75, 25));
    EXPECT_EQ(about.CloseButton()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(about.CloseButton()->isDefault());

    // The plain text labels are told apart by their empty object names, so a name given to one of
    // them, or missing from a picture or the version label, changes the count.
    QStringList texts;
    for (QLabel* label : about.MainPanel()->findChildren<QLabel*>())
        if (label->objectName().isEmpty())
            texts << label->text();
    // Stops the test here, since the lines below index both entries.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("savegame editor for\nPitchlord 99/00 (v. 3.72)"));
    EXPECT_EQ(texts[1].count(u'\n'), 2); // three lines of credit

    const struct {
        QLabel* Picture;
        const char* Resource;
        QRect Place;
    } pictures[] = {
        {about.Image(), ":/about/Image.gif", {10, 10, 114, 41}},
        {about.Image1(), ":/about/Image1.gif", {255, 5, 175, 57}},
        {about.Image2(), ":/about/Image2.gif", {255, 65, 175, 57}},
        {about.Image3(), ":/about/Image3.gif", {255, 125, 175, 57}},
        {about.Image4(), ":/about/Image4.gif", {255, 185, 175, 57}},
    };
    for (const auto& p : pictures) {
        QFile file(QLatin1String(p.Resource));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << p.Resource;
        EXPECT_EQ(file.read(6), QByteArray("GIF89a")) << p.Resource;
        EXPECT_EQ(QImageReader(QLatin1String(p.Resource)).format(), QByteArray("gif"));
        EXPECT_EQ(p.Picture->geometry(), p.Place) << p.Resource;
        // With scaling off and the pixmap as large as its label, a picture is neither cropped nor
        // padded: Image needs exactly 114 by 41 pixels.
        EXPECT_EQ(p.Picture->pixmap().size(), p.Place.size()) << p.Resource;
        EXPECT_FALSE(p.Picture->hasScaledContents());
    }
}

TEST_F(AboutWindow, ClosesWithEnterOrOkButNotWithEscape) {
    TAboutForm about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // A plain QDialog rejects itself on Escape, so staying open depends on the form's own
    // handling.
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_TRUE(about.isVisible());
    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);

    about.show();
    QTest::mouseClick(about.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(AboutWindow, IsCentredOnTheScreen) {
    TAboutForm about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QPoint centre = about.frameGeometry().center();
    const QPoint screen = about.screen()->availableGeometry().center();
    // The two axis distances are added, which leaves room for integer rounding of the centres: one
    // pixel off both ways gives 2 and passes, two and one give 3 and fail.
    EXPECT_LE((centre - screen).manhattanLength(), 2);
}

class AboutCommand : public ShellTest {};

TEST_F(AboutCommand, ShowsTheAboutWindowModally) {
    TAboutForm about(nullptr, QStringLiteral(QN_EDITOR_FILE));
    // The form lives on this test's stack, so the global is cleared again after the command
    // returns.
    AboutForm = &about;
    bool shownModal = false;
    QString line;
    // Must be queued before the trigger, which blocks until the window closes; the check then runs
    // inside the modal event loop, while the window is still up.
    QTimer::singleShot(0, &about, [&] {
        shownModal = about.isVisible() && QApplication::activeModalWidget() == &about;
        line = about.laVersion()->text();
        about.CloseButton()->click();
    });
    // Should the click not close it, the test ends instead of waiting.
    QTimer::singleShot(5000, &about, [&] { about.done(QDialog::Rejected); });

    Form->AboutItem()->trigger();
    AboutForm = nullptr;

    EXPECT_TRUE(shownModal);
    EXPECT_EQ(line, QStringLiteral("Quarnel Editor 2.4.2.27"));
    // Accepted proves that the click closed the window, as the fallback timer would leave
    // Rejected.
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_TRUE(Dialogs.All().isEmpty());
}

} // namespace
