#pragma once
// The main window: menu, status bar, the eight editor pages and the load command.
#include <QMainWindow>

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QShowEvent;
class QStatusBar;
class QTabWidget;
class QWidget;

class TContinentFrame;
class TOfficialFrame;
class TCityFrame;
class TNationFrame;
class TClubFrame;
class TStaffFrame;
class TClubCompFrame;
class TStadiumFrame;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Menu.
    QMenu* FileItem() const { return FFileItem; }
    QAction* LoadItem() const { return FLoadItem; }
    QAction* ExitItem() const { return FExitItem; }
    QAction* AboutItem() const { return FAboutItem; }
    QAction* DoIt1() const { return FDoIt1; }
    QAction* DoIt2() const { return FDoIt2; }

    QStatusBar* MainStatusBar() const { return FMainStatusBar; }
    // Panel 0 of the status bar (200 pixels wide): the load texts.
    QLabel* StatusPanel() const { return FStatusPanel; }

    // True once a load command has read every table and filled the pages: until then the
    // tables may hold part of a file that failed to load, and no command may write them.
    bool SaveGameLoaded() const { return FSaveGameLoaded; }

    // The page control and its tab sheets. Each sheet is an empty page with a margin-less
    // layout that takes the page's frame (684 x 407).
    QTabWidget* MainPageControl() const { return FMainPageControl; }
    QWidget* SheetContinent() const { return FSheetContinent; }
    QWidget* SheetOfficial() const { return FSheetOfficial; }
    QWidget* SheetCity() const { return FSheetCity; }
    QWidget* SheetNation() const { return FSheetNation; }
    QWidget* SheetClub() const { return FSheetClub; }
    QWidget* SheetStaff() const { return FSheetStaff; }
    QWidget* SheetClubComp() const { return FSheetClubComp; }
    QWidget* SheetStadium() const { return FSheetStadium; }

    // The editor frames, one per sheet (null until its frame is made).
    TContinentFrame* ContinentFrame() const { return FContinentFrame; }
    TOfficialFrame* OfficialFrame() const { return FOfficialFrame; }
    TCityFrame* CityFrame() const { return FCityFrame; }
    TNationFrame* NationFrame() const { return FNationFrame; }
    TClubFrame* ClubFrame() const { return FClubFrame; }
    TStaffFrame* StaffFrame() const { return FStaffFrame; }
    TClubCompFrame* ClubCompFrame() const { return FClubCompFrame; }
    TStadiumFrame* StadiumFrame() const { return FStadiumFrame; }

    // Handlers. Each menu entry runs its handler through qw::Guarded.
    void FormClose(QObject* Sender);
    void LoadItemClick(QObject* Sender);
    void ExitItemClick(QObject* Sender);
    void AboutItemClick(QObject* Sender);

    // Jumps and relation lists between the pages (qnMainHandlers.cpp).
    void CityClick(QObject* Sender);
    void ContinentClick(QObject* Sender);
    void NationClick(QObject* Sender);
    void ClubClick(QObject* Sender);
    void ClubCompClick(QObject* Sender);
    void StadiumClick(QObject* Sender);
    void ContinentFramebtListNationClick(QObject* Sender);
    void NationFramebtListClubClick(QObject* Sender);
    void NationFramebtListStaffClick(QObject* Sender);
    void ClubFramebtListStaffClick(QObject* Sender);
    void ClubCompFramebtListClubClick(QObject* Sender);

    // Batch actions (qnMainHandlers.cpp).
    void DoIt1Click(QObject* Sender);
    void DoIt2Click(QObject* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenu();
    void BuildPages();
    QWidget* AddSheet(const char* name, const QString& caption);
    // Puts the editor frames on their sheets and binds their jump and list buttons
    // (qnMainHandlers.cpp).
    void CreateFrames();
    // Fills the frames' pick lists once every table is in memory (qnMainHandlers.cpp).
    void FillLookups();
    // Shows a load text in panel 0 and paints the window at once.
    void SetStatus(const QString& text);

    QMenu* FFileItem = nullptr;
    QAction* FLoadItem = nullptr;
    QAction* FExitItem = nullptr;
    QAction* FAboutItem = nullptr;
    QAction* FDoIt1 = nullptr;
    QAction* FDoIt2 = nullptr;
    QStatusBar* FMainStatusBar = nullptr;
    QLabel* FStatusPanel = nullptr;
    QTabWidget* FMainPageControl = nullptr;
    QWidget* FSheetContinent = nullptr;
    QWidget* FSheetOfficial = nullptr;
    QWidget* FSheetCity = nullptr;
    QWidget* FSheetNation = nullptr;
    QWidget* FSheetClub = nullptr;
    QWidget* FSheetStaff = nullptr;
    QWidget* FSheetClubComp = nullptr;
    QWidget* FSheetStadium = nullptr;
    TContinentFrame* FContinentFrame = nullptr;
    TOfficialFrame* FOfficialFrame = nullptr;
    TCityFrame* FCityFrame = nullptr;
    TNationFrame* FNationFrame = nullptr;
    TClubFrame* FClubFrame = nullptr;
    TStaffFrame* FStaffFrame = nullptr;
    TClubCompFrame* FClubCompFrame = nullptr;
    TStadiumFrame* FStadiumFrame = nullptr;
    bool FCentred = false;
    bool FSaveGameLoaded = false;
};

// The one main window, set by the main program.
extern TMainForm* MainForm;
