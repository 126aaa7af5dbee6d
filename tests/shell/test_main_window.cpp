// The main window as the program starts: its menu, status bar, pages and fixed frame.
#include "tests/shell/ShellFixture.h"
#include "tests/support/RealBoxes.h"

#include "platform/widgets/qnFonts.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <functional>
#include <optional>
#include <stdexcept>

using namespace testing_support;

namespace {

// Checks the main window as it stands before any save is loaded, going from its menu and pages to
// its geometry and finally its fonts. The tests work on the fixture's Form and on the Dialogs
// object that records messages. Most of them leave the pages hidden, and those that measure the
// pages show the page control first and let Qt process events. The font test discards the
// fixture's Form and builds a second one under another application font.
class MainWindow : public ShellTest {};

TEST_F(MainWindow, StartsWithOnlyTheMenuUsable) {
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quarnel Editor"));
    EXPECT_FALSE(Form->MainPageControl()->isVisible());
    EXPECT_TRUE(Form->StatusPanel()->text().isEmpty());
    EXPECT_EQ(SaveGameStream, nullptr);
    EXPECT_TRUE(Dialogs.All().isEmpty());

    // The bar: "File" (Load, Exit), then About and the two batch entries, all enabled.
    QList<QString> bar;
    // Name and caption are joined into one string, so a single list comparison covers both as well
    // as the order of the entries.
    for (QAction* a : Form->menuBar()->actions())
        bar << a->objectName() + u'=' + a->text();
    EXPECT_EQ(bar, (QList<QString>{"FileItem=File", "AboutItem=About", "DoIt1=Stupidity 1",
                                   "DoIt2=Stupidity2"}));
    QList<QString> file;
    for (QAction* a : Form->FileItem()->actions())
        file << a->objectName() + u'=' + a->text();
    EXPECT_EQ(file, (QList<QString>{"LoadItem=Load", "ExitItem=Exit"}));
    for (const char* name : {"LoadItem", "ExitItem", "AboutItem", "DoIt1", "DoIt2"}) {
        auto* action = Form->findChild<QAction*>(QLatin1String(name));
        // Fatal, because the next line dereferences the action; a renamed item ends the test here.
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isEnabled()) << name;
    }
}

TEST_F(MainWindow, HasTheEightPagesWithStaffInFront) {
    QTabWidget* pages = Form->MainPageControl();
    EXPECT_EQ(pages->objectName(), QStringLiteral("MainPageControl"));
    const QList<std::pair<QWidget*, QString>> expected = {
        {Form->SheetContinent(), "SheetContinent=Continents"},
        {Form->SheetOfficial(), "SheetOfficial=Officials"},
        {Form->SheetCity(), "SheetCity=Cities"},
        {Form->SheetNation(), "SheetNation=Nations"},
        {Form->SheetClub(), "SheetClub=Clubs"},
        {Form->SheetStaff(), "SheetStaff=Staff"},
        {Form->SheetClubComp(), "SheetClubComp=Club Competitions"},
        {Form->SheetStadium(), "SheetStadium=Stadiums"},
    };
    // Fatal, because the loop indexes expected by tab number and would run past its end if there
    // were more tabs than entries.
    ASSERT_EQ(pages->count(), expected.size());
    for (int i = 0; i < pages->count(); ++i) {
        EXPECT_EQ(pages->widget(i), expected[i].first) << i;
        EXPECT_EQ(pages->widget(i)->objectName() + u'=' + pages->tabText(i), expected[i].second);
    }
    // Staff is the sixth tab, index 5, so the window has to select it explicitly; a tab widget
    // left alone stays on its first page.
    EXPECT_EQ(pages->currentWidget(), Form->SheetStaff());
}

TEST_F(MainWindow, HasAFixedFrameWithoutMaximizeBox) {
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(Form->minimumSize(), Form->maximumSize());
    EXPECT_EQ(Form->centralWidget()->size(), QSize(692, 435));
    EXPECT_EQ(Form->MainStatusBar()->objectName(), QStringLiteral("MainStatusBar"));
    EXPECT_EQ(Form->MainStatusBar()->height(), 19);
    EXPECT_EQ(Form->StatusPanel()->width(), 200);
    EXPECT_EQ(Form->width(), 692);
    // The menu bar's height depends on style and font, so it is read rather than fixed; the other
    // two parts add up to 454.
    EXPECT_EQ(Form->height(), Form->menuBar()->height() + 435 + 19);
    const Qt::WindowFlags flags = Form->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(Form->font().pointSize(), 8);

    // Hiding or showing the pages never changes the window's size.
    const QSize size = Form->size();
    Form->MainPageControl()->show();
    // Layout changes arrive as posted events, so without this the size would be compared before
    // showing the pages could affect it.
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->size(), size);
}

TEST_F(MainWindow, IsCentredOnTheScreen) {
    const QRect screen = Form->screen()->availableGeometry();
    const QPoint centre = Form->frameGeometry().center();
    // Centres are whole pixels, so one pixel of rounding is allowed. A frame 692 wide on a screen
    // 1921 wide starts at 614 and has its centre at 959, while the screen's is 960.
    EXPECT_LE(std::abs(centre.x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(centre.y() - screen.center().y()), 1);
}

TEST_F(MainWindow, EverySheetIsRoomyEnoughForAnEditorFrame) {
    Form->MainPageControl()->show();
    for (QWidget* sheet :
         {Form->SheetContinent(), Form->SheetOfficial(), Form->SheetCity(), Form->SheetNation(),
          Form->SheetClub(), Form->SheetStaff(), Form->SheetClubComp(), Form->SheetStadium()}) {
        // A page gets its real size once it is current and its events have run, so each sheet is
        // selected before it is measured.
        Form->MainPageControl()->setCurrentWidget(sheet);
        QCoreApplication::processEvents();
        ASSERT_NE(sheet->layout(), nullptr) << sheet->objectName().toStdString();
        EXPECT_EQ(sheet->layout()->contentsMargins(), QMargins());
        // Tab bar and borders may take at most 8 of the 692 pixels across and, below, 28 of the
        // 435 down.
        EXPECT_GE(sheet->width(), 684) << sheet->objectName().toStdString();
        EXPECT_GE(sheet->height(), 407) << sheet->objectName().toStdString();
    }
    EXPECT_EQ(Form->centralWidget()->size(), QSize(692, 435));
}

} // namespace

// Menus, boxes and the file dialog are windows of their own: they speak in the main window's
// face as well, not in Qt's default one.
TEST_F(MainWindow, MenusBoxesAndTheFileDialogUseTheMainWindowsFont) {
    Form.reset();
    // The application font is process-wide and is what a window without a font of its own falls
    // back on. Setting it before the new form is built exposes any window that depends on that
    // default.
    QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    Form = std::make_unique<TMainForm>();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    const QFont windowFont = Form->font();
    // Fatal, since windowFont is the yardstick for every comparison below.
    ASSERT_EQ(windowFont.family(), qw::TahomaFont(8).family());
    EXPECT_EQ(Form->menuBar()->font(), windowFont);
    EXPECT_EQ(Form->FileItem()->font(), windowFont);

    // The real boxes, each closed as soon as it is up, with the font of its text noted.
    struct TBox {
        const char* Name;
        std::function<void()> Show;
        // Object name of the child whose font is compared. Both names used here belong to Qt's own
        // widgets, so the file dialog has to be Qt's and not the platform's native one.
        const char* TextChild;
    };
    const TBox boxes[] = {
        {"message", [] { qw::ShowMessage(QStringLiteral("None found.")); }, "qt_msgbox_label"},
        {"error", [] { qw::ShowException(std::runtime_error("Range check error")); },
         "qt_msgbox_label"},
        {"confirmation", [] { qw::Confirm(QStringLiteral("Continue?")); }, "qt_msgbox_label"},
        {"file dialog", [] { qw::Dialogs().OpenFile(QString(), QStringLiteral("*.sav")); },
         "fileNameLabel"},
    };
    for (const TBox& box : boxes) {
        SCOPED_TRACE(box.Name);
        std::optional<QFont> seen;
        // Has to exist before Show runs, as it passes the opened dialog to the callback. The
        // callback writes to seen by reference, so seen is declared first and outlives it.
        const RealBoxes real(Dialogs, [&](QDialog& dialog) {
            if (auto* text = dialog.findChild<QWidget*>(QLatin1String(box.TextChild)))
                seen = text->font();
        });
        box.Show();
        // Still empty if no dialog reached the callback or the named child was not found, so a box
        // that was never examined cannot pass.
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(*seen, windowFont);
    }
}
