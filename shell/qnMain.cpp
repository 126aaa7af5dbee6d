#include "shell/qnMain.h"

#include "platform/widgets/qnDialogs.h"
#include "platform/widgets/qnFonts.h"
#include "platform/widgets/qnRegistry.h"
#include "platform/widgets/qnTyping.h"
#include "shell/qnAbout.h"
#include "shell/qnBind.h"
#include "store/qnCity.h"
#include "store/qnClub.h"
#include "store/qnClubComp.h"
#include "store/qnCommon.h"
#include "store/qnContinent.h"
#include "store/qnName.h"
#include "store/qnNation.h"
#include "store/qnOfficial.h"
#include "store/qnPreference.h"
#include "store/qnStadium.h"
#include "store/qnStaff.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdint>

// Still null while the constructor runs, since the main program sets it afterwards; code called
// from there must not rely on it.
TMainForm* MainForm = nullptr;

namespace {

// Shown both when the file dialog is cancelled and when the chosen file does not exist.
const QString SomeProblem = QStringLiteral("Some problem occured. Try again.");
const QString GameKey = QStringLiteral("Software\\Brandelmoor Ltd\\Pitchlord 99-00");
const QString SaveGameFilter = QStringLiteral("pl 99/00 savegame (*.sav)");

// Load is a plain function pointer, so the lambdas in the table cannot capture anything. Text is
// read as Latin-1.
struct TLoadStep {
    const char* Text;
    void (*Load)();
};

// The lists in the order the load command reads them, each with the text shown meanwhile.
const TLoadStep LoadSteps[] = {
    {"Loading Continents...", [] { plContinents->Load(); }},
    {"Loading Officials...", [] { plOfficials->Load(); }},
    {"Loading Names...", [] { plNames->Load(); }},
    {"Loading Cities...", [] { plCities->Load(); }},
    {"Loading Nations...", [] { plNations->Load(); }},
    {"Loading Clubs...", [] { plClubs->Load(); }},
    {"Loading Club Competions...", [] { plClubComps->Load(); }},
    {"Loading Staff...", [] { plStaffs->Load(); }},
    {"Loading Preferences...", [] { plPreferences->Load(); }},
    {"Loading Stadiums...", [] { plStadiums->Load(); }},
};

// The dialog's start folder: the game's folder when the game is installed, else drive C; the
// user's home folder when that names no folder here (no Wine prefix, no drive C, a game
// folder that is gone), rather than wherever the program was started from.
QString StartFolder() {
    QString folder = QStringLiteral("c:");
    qw::TRegistry registry;
    if (registry.OpenKeyReadOnly(GameKey))
        folder = registry.ReadString(QStringLiteral("Location"));
    registry.CloseKey();
    const QString local = folder.isEmpty() ? QString() : qw::LocalFolderOf(folder);
    return local.isEmpty() ? QDir::homePath() : local;
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Quarnel Editor"));
    // Fixed border: system menu and minimize, no maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(qw::TahomaFont(8));
    // Menus, message and confirmation boxes and the file dialog are windows of their own and
    // take the application's font, not this window's: give it this window's, so that the whole
    // program speaks in one face. The About window sets the fonts of its own.
    QApplication::setFont(font());

    BuildMenu();
    BuildPages();
    CreateFrames();

    // The client area below the menu is 692 x 454: the pages over a 19-pixel status bar.
    setFixedSize(sizeHint());
}

TMainForm::~TMainForm() = default;

void TMainForm::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("qnMainMenu"));
    FFileItem = bar->addMenu(QStringLiteral("File"));
    FFileItem->setObjectName(QStringLiteral("FileItem"));
    // A menu and its title action are separate objects; both carry the name, so a search by object
    // name finds either type.
    FFileItem->menuAction()->setObjectName(QStringLiteral("FileItem"));
    FLoadItem = FFileItem->addAction(QStringLiteral("Load"));
    FLoadItem->setObjectName(QStringLiteral("LoadItem"));
    FExitItem = FFileItem->addAction(QStringLiteral("Exit"));
    FExitItem->setObjectName(QStringLiteral("ExitItem"));
    // About and the two items after it are actions directly on the bar, so a click triggers them
    // without opening a menu.
    FAboutItem = bar->addAction(QStringLiteral("About"));
    FAboutItem->setObjectName(QStringLiteral("AboutItem"));
    FDoIt1 = bar->addAction(QStringLiteral("Stupidity 1"));
    FDoIt1->setObjectName(QStringLiteral("DoIt1"));
    FDoIt2 = bar->addAction(QStringLiteral("Stupidity2"));
    FDoIt2->setObjectName(QStringLiteral("DoIt2"));

    // Each handler receives its action as Sender. The form is the connection's context, so Qt
    // drops the connections when the form is destroyed.
    BindHandler(this, FLoadItem, &QAction::triggered, &TMainForm::LoadItemClick);
    BindHandler(this, FExitItem, &QAction::triggered, &TMainForm::ExitItemClick);
    BindHandler(this, FAboutItem, &QAction::triggered, &TMainForm::AboutItemClick);
    BindHandler(this, FDoIt1, &QAction::triggered, &TMainForm::DoIt1Click);
    BindHandler(this, FDoIt2, &QAction::triggered, &TMainForm::DoIt2Click);
}

void TMainForm::BuildPages() {
    FMainStatusBar = new QStatusBar(this);
    FMainStatusBar->setObjectName(QStringLiteral("MainStatusBar"));
    FMainStatusBar->setSizeGripEnabled(false);
    // Together with the client's 435 pixels this makes the 454 below the menu; changing one height
    // changes the window.
    FMainStatusBar->setFixedHeight(19);
    FStatusPanel = new QLabel(FMainStatusBar);
    FStatusPanel->setObjectName(QStringLiteral("MainStatusPanel"));
    FStatusPanel->setFixedWidth(200);
    FMainStatusBar->addWidget(FStatusPanel);
    setStatusBar(FMainStatusBar);

    // The page control lies on a fixed area of its own, so that hiding it keeps the window's
    // size.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("MainClient"));
    client->setFixedSize(692, 435);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    FMainPageControl = new QTabWidget(client);
    FMainPageControl->setObjectName(QStringLiteral("MainPageControl"));
    // Turning to another page first ends the typing on the shown one.
    qw::GuardTabTurns(FMainPageControl);
    layout->addWidget(FMainPageControl);
    setCentralWidget(client);

    FSheetContinent = AddSheet("SheetContinent", QStringLiteral("Continents"));
    FSheetOfficial = AddSheet("SheetOfficial", QStringLiteral("Officials"));
    FSheetCity = AddSheet("SheetCity", QStringLiteral("Cities"));
    FSheetNation = AddSheet("SheetNation", QStringLiteral("Nations"));
    FSheetClub = AddSheet("SheetClub", QStringLiteral("Clubs"));
    FSheetStaff = AddSheet("SheetStaff", QStringLiteral("Staff"));
    FSheetClubComp = AddSheet("SheetClubComp", QStringLiteral("Club Competitions"));
    FSheetStadium = AddSheet("SheetStadium", QStringLiteral("Stadiums"));
    // The first tab added becomes current by itself, so the staff page is chosen after all the
    // sheets are in.
    FMainPageControl->setCurrentWidget(FSheetStaff);
    // Stays hidden until LoadItemClick has filled the lists, so no page is used without data.
    FMainPageControl->hide();
}

// The sheet is made without a parent because addTab hands it to the page control, which must exist
// by then. Zero margins and spacing leave the whole page to what is placed in the layout.
QWidget* TMainForm::AddSheet(const char* name, const QString& caption) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FMainPageControl->addTab(sheet, caption);
    return sheet;
}

void TMainForm::SetStatus(const QString& text) {
    FStatusPanel->setText(text);
    // Paints at once: loading keeps the event loop from running, so an ordinary update would show
    // up only after the last step.
    repaint();
}

// Every early return leaves the Load item enabled and the pages hidden, so the user can try again.
// The same holds for an error, which is passed on after the savegame is freed.
void TMainForm::LoadItemClick(QObject* /*Sender*/) {
    const QString startFolder = StartFolder();
    const std::optional<QString> chosen = qw::Dialogs().OpenFile(startFolder, SaveGameFilter);
    if (!chosen || chosen->isEmpty()) {
        qw::ShowMessage(SomeProblem);
        return;
    }
    if (!QFileInfo::exists(*chosen)) {
        qw::ShowMessage(SomeProblem);
        return;
    }
    OpenSaveGame(QFile::encodeName(*chosen).toStdString());
    try {
        std::int32_t header = 0;
        // Reads four bytes from the newly opened stream; any value but 3 is taken to mean a
        // compressed savegame.
        OpenStream().ReadBuffer(&header, sizeof header);
        if (header != 3) {
            // A refused file is not kept open: nothing could ever be written into it.
            FreeSaveGame();
            qw::ShowMessage(QStringLiteral("SaveGame MUST be uncompressed."));
            return;
        }
        // Handles waiting events, such as the repainting after the file dialog has closed, before
        // the long run of loads.
        QCoreApplication::processEvents();
        for (const TLoadStep& step : LoadSteps) {
            SetStatus(QLatin1String(step.Text));
            step.Load();
        }
        SetStatus(QStringLiteral("Initializing..."));
        // Runs after the last load step, when all the lists are in memory, and inside the try, so
        // a failure here also frees the savegame.
        FillLookups();
    } catch (...) {
        // Neither is a savegame that failed to load kept open.
        FreeSaveGame();
        // Rethrown so that the guard around the handler learns of the error.
        throw;
    }
    FStatusPanel->setText(QStringLiteral("Savegame Loaded."));
    // Reached only after a complete load; from here the item no longer offers to load a second
    // savegame over the open one.
    FLoadItem->setEnabled(false);
    FMainPageControl->show();
    FSaveGameLoaded = true;
}

void TMainForm::FormClose(QObject* /*Sender*/) {
    // Also runs when no savegame was ever opened or a refused one has been freed already, so
    // FreeSaveGame must accept such a call.
    FreeSaveGame();
}

void TMainForm::ExitItemClick(QObject* /*Sender*/) {
    // Goes through closeEvent, which frees the savegame; leaving by another way would have to do
    // that itself.
    close();
}

void TMainForm::AboutItemClick(QObject* /*Sender*/) {
    if (AboutForm)
        AboutForm->exec();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Released before the base class handles the close, and inside the guard because it does not
    // come from a bound signal.
    qw::Guarded([this] { FormClose(this); });
    QMainWindow::closeEvent(event);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again, for instance after minimizing; centring only once keeps the place
    // the user has moved the window to.
    if (FCentred)
        return;
    FCentred = true;
    if (QScreen* s = screen()) {
        // Uses the frame with its title bar, since move() sets the frame's corner, and the
        // available area, which leaves out task bars.
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}
