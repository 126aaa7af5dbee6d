#include "fuzz/FuzzTargets.h"

#include "editors/qnCityFrame.h"
#include "editors/qnClubCompFrame.h"
#include "editors/qnClubFrame.h"
#include "editors/qnContinentFrame.h"
#include "editors/qnNationFrame.h"
#include "editors/qnOfficialFrame.h"
#include "editors/qnStadiumFrame.h"
#include "editors/qnStaffFrame.h"
#include "fuzz/StoreFuzzSupport.h"
#include "platform/widgets/qnJumpButton.h"
#include "shell/qnMain.h"
#include "tests/support/FakeDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <QPushButton>

#include <memory>

namespace qn_fuzz {
namespace {

// Lines shown per page and buttons pressed per line: enough to reach every kind of record and
// reference of a small savegame, few enough for a quick run.
constexpr int MostLines = 12;

void EnsureApplication() {
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qn_frames_fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

// The error texts the program itself raises; any other error box is a finding.
bool IsProgramError(const QString& text) {
    static const char* const known[] = {
        "Range check error",     "Invalid argument to date encode",
        "Stream read error",     "Stream write error",
        "Cannot open file",      "Invalid data type for",
        "Value must be between", "Out of memory",
    };
    for (const char* k : known)
        if (text.startsWith(QLatin1String(k)))
            return true;
    return false;
}

// Every enabled jump button and list button ("btList..."): the buttons that open a picker's
// pop-up or a calendar are not among them.
void PressEveryButton(TVirtualFrame& frame) {
    for (QAbstractButton* button : frame.findChildren<QAbstractButton*>()) {
        const bool jumpOrList = qobject_cast<qw::TJumpButton*>(button) != nullptr ||
                                button->objectName().startsWith(QLatin1String("btList"));
        if (jumpOrList && button->isEnabled() && button->isVisibleTo(&frame))
            button->click();
    }
}

void WorkThePage(TVirtualFrame& frame) {
    frame.btLoadAll->click();
    QAbstractItemModel* model = frame.ItemsList->model();
    const int lines = std::min(model->rowCount(), MostLines);
    for (int line = 0; line < lines && line < model->rowCount(); ++line) {
        frame.ItemsList->setCurrentIndex(model->index(line, 0));
        frame.btUpdate->click();
        PressEveryButton(frame);
    }
}

} // namespace

TFindings RunFramesTarget(const std::uint8_t* data, std::size_t size) {
    EnsureApplication();
    TFindings f;
    const std::string path = WriteInput(data, size);
    EmptyLists();
    testing_support::FakeDialogs boxes;
    boxes.OpenAnswers.push_back(QString::fromStdString(path));
    {
        auto form = std::make_unique<TMainForm>();
        form->LoadItem()->trigger();
        if (form->SaveGameLoaded()) {
            const std::vector<TVirtualFrame*> frames = {
                form->ContinentFrame(), form->OfficialFrame(), form->CityFrame(),
                form->NationFrame(),    form->ClubFrame(),     form->StaffFrame(),
                form->ClubCompFrame(),  form->StadiumFrame()};
            for (TVirtualFrame* frame : frames)
                WorkThePage(*frame);
            // The player filter with the limits as they stand.
            form->StaffFrame()->btSearch->click();
            boxes.ConfirmAnswers = {true, true};
            form->DoIt1()->trigger();
            form->DoIt2()->trigger();
        }
        for (const QString& error : boxes.Errors)
            if (!IsProgramError(error))
                f.push_back("error box that is not the program's: " + error.toStdString());
    }
    FreeSaveGame();
    CheckFileAfterWrites(f, path, data, size);
    std::remove(path.c_str());
    return f;
}

} // namespace qn_fuzz
