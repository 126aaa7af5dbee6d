// The main window's links to its editor frames: making the frames, their one-time fill after
// a load, the jumps and relation lists between the pages, and the batch actions.
#include "shell/qnMain.h"

#include "editors/qnCityFrame.h"
#include "editors/qnClubCompFrame.h"
#include "editors/qnClubFrame.h"
#include "editors/qnContinentFrame.h"
#include "editors/qnNationFrame.h"
#include "editors/qnOfficialFrame.h"
#include "editors/qnStadiumFrame.h"
#include "editors/qnStaffFrame.h"
#include "platform/widgets/qnDialogs.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnTyping.h"
#include "shell/qnBatch.h"
#include "shell/qnBind.h"
#include "shell/qnRelations.h"

#include <QAbstractButton>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

namespace {

template <class Frame> Frame* PutOnSheet(QWidget* sheet) {
    auto* frame = new Frame(sheet);
    sheet->layout()->addWidget(frame);
    return frame;
}

// Lists the record that the clicked jump button names, alone, on the target page and brings
// that page to the front. A jump button takes no focus: the field being typed in on the shown
// page is ended first, while that page is in front, and a value it refuses keeps the page.
void Jump(QTabWidget* pages, TVirtualFrame* target, QWidget* sheet, QObject* Sender) {
    const auto* button = qobject_cast<const qw::TJumpButton*>(Sender);
    if (!target || !button)
        return;
    if (!qw::EndTypingOn(pages->currentWidget()))
        return;
    const TVirtualFrame::TRefill refill(*target);
    target->ClearItems();
    target->AddItem(button->Tag());
    target->ShowItem(0);
    pages->setCurrentWidget(sheet);
}

// Fills the target page with the records that `scan` finds for the record the source shows,
// and brings that page to the front. A list that finds nothing leaves the target empty, tells
// the user with the target's no-hit message and keeps the page where it is. As for a jump, the
// field being typed in on the shown page is ended first.
template <class Scan>
void ListRelated(QTabWidget* pages, const TVirtualFrame* source, TVirtualFrame* target,
                 QWidget* sheet, Scan scan) {
    if (!source || !target)
        return;
    if (!qw::EndTypingOn(pages->currentWidget()))
        return;
    // The position the source frame keeps, rather than edId: on some pages edId shows the
    // record's stored ID, which in damaged data names another record or none.
    const std::int32_t shown = source->ShownRecord();
    if (shown < 0)
        return;
    const TVirtualFrame::TRefill refill(*target);
    target->ClearItems();
    const std::vector<std::int32_t> records = scan(shown);
    {
        TVirtualFrame::TFillBatch batch(*target);
        for (std::int32_t record : records)
            target->AddItem(record);
    }
    target->ShowItem(0);
    if (!records.empty())
        pages->setCurrentWidget(sheet);
}

void ListByReference(QTabWidget* pages, TRelation relation, const TVirtualFrame* source,
                     TVirtualFrame* target, QWidget* sheet) {
    ListRelated(pages, source, target, sheet,
                [relation](std::int32_t shown) { return ReferringRecords(relation, shown); });
}

} // namespace

// The frames know nothing of the main window: their buttons are bound here.
void TMainForm::CreateFrames() {
    FContinentFrame = PutOnSheet<TContinentFrame>(FSheetContinent);
    FOfficialFrame = PutOnSheet<TOfficialFrame>(FSheetOfficial);
    FCityFrame = PutOnSheet<TCityFrame>(FSheetCity);
    FNationFrame = PutOnSheet<TNationFrame>(FSheetNation);
    FClubFrame = PutOnSheet<TClubFrame>(FSheetClub);
    FClubCompFrame = PutOnSheet<TClubCompFrame>(FSheetClubComp);
    FStadiumFrame = PutOnSheet<TStadiumFrame>(FSheetStadium);
    FStaffFrame = PutOnSheet<TStaffFrame>(FSheetStaff);

    BindHandler(this, FContinentFrame->btListNation, &QAbstractButton::clicked,
                &TMainForm::ContinentFramebtListNationClick);
    BindHandler(this, FOfficialFrame->btNation, &QAbstractButton::clicked, &TMainForm::NationClick);
    BindHandler(this, FOfficialFrame->btCity, &QAbstractButton::clicked, &TMainForm::CityClick);
    BindHandler(this, FCityFrame->btNation, &QAbstractButton::clicked, &TMainForm::NationClick);
    BindHandler(this, FNationFrame->btContinent, &QAbstractButton::clicked,
                &TMainForm::ContinentClick);
    BindHandler(this, FNationFrame->btCity, &QAbstractButton::clicked, &TMainForm::CityClick);
    BindHandler(this, FNationFrame->btStadium, &QAbstractButton::clicked, &TMainForm::StadiumClick);
    BindHandler(this, FNationFrame->btListClub, &QAbstractButton::clicked,
                &TMainForm::NationFramebtListClubClick);
    BindHandler(this, FNationFrame->btListStaff, &QAbstractButton::clicked,
                &TMainForm::NationFramebtListStaffClick);
    BindHandler(this, FClubCompFrame->btNation, &QAbstractButton::clicked, &TMainForm::NationClick);
    BindHandler(this, FClubCompFrame->btContinent, &QAbstractButton::clicked,
                &TMainForm::ContinentClick);
    BindHandler(this, FClubCompFrame->btListClub, &QAbstractButton::clicked,
                &TMainForm::ClubCompFramebtListClubClick);
    BindHandler(this, FClubFrame->btNation, &QAbstractButton::clicked, &TMainForm::NationClick);
    for (QAbstractButton* division :
         {FClubFrame->btDivision, FClubFrame->btLastDivision, FClubFrame->btReserveDivision})
        BindHandler(this, division, &QAbstractButton::clicked, &TMainForm::ClubCompClick);
    BindHandler(this, FClubFrame->btStadium, &QAbstractButton::clicked, &TMainForm::StadiumClick);
    BindHandler(this, FClubFrame->btListStaff, &QAbstractButton::clicked,
                &TMainForm::ClubFramebtListStaffClick);
    BindHandler(this, FStadiumFrame->btCity, &QAbstractButton::clicked, &TMainForm::CityClick);
    BindHandler(this, FStadiumFrame->btStadium, &QAbstractButton::clicked,
                &TMainForm::StadiumClick);
    BindHandler(this, FStaffFrame->btNation1, &QAbstractButton::clicked, &TMainForm::NationClick);
    BindHandler(this, FStaffFrame->btNation2, &QAbstractButton::clicked, &TMainForm::NationClick);
    BindHandler(this, FStaffFrame->btClub, &QAbstractButton::clicked, &TMainForm::ClubClick);
}

// In this order: officials, nations, clubs, then staff (which builds the display names).
void TMainForm::FillLookups() {
    FOfficialFrame->FillLookups();
    FNationFrame->FillLookups();
    FClubFrame->FillLookups();
    FStaffFrame->FillLookups();
}

void TMainForm::CityClick(QObject* Sender) {
    Jump(FMainPageControl, FCityFrame, FSheetCity, Sender);
}

void TMainForm::ContinentClick(QObject* Sender) {
    Jump(FMainPageControl, FContinentFrame, FSheetContinent, Sender);
}

void TMainForm::NationClick(QObject* Sender) {
    Jump(FMainPageControl, FNationFrame, FSheetNation, Sender);
}

void TMainForm::ClubClick(QObject* Sender) {
    Jump(FMainPageControl, FClubFrame, FSheetClub, Sender);
}

void TMainForm::ClubCompClick(QObject* Sender) {
    Jump(FMainPageControl, FClubCompFrame, FSheetClubComp, Sender);
}

void TMainForm::StadiumClick(QObject* Sender) {
    Jump(FMainPageControl, FStadiumFrame, FSheetStadium, Sender);
}

void TMainForm::ContinentFramebtListNationClick(QObject* /*Sender*/) {
    ListByReference(FMainPageControl, TRelation::NationsOfContinent, FContinentFrame, FNationFrame,
                    FSheetNation);
}

void TMainForm::NationFramebtListClubClick(QObject* /*Sender*/) {
    ListByReference(FMainPageControl, TRelation::ClubsOfNation, FNationFrame, FClubFrame,
                    FSheetClub);
}

void TMainForm::NationFramebtListStaffClick(QObject* /*Sender*/) {
    ListByReference(FMainPageControl, TRelation::StaffOfNation, FNationFrame, FStaffFrame,
                    FSheetStaff);
}

void TMainForm::ClubFramebtListStaffClick(QObject* /*Sender*/) {
    ListRelated(FMainPageControl, FClubFrame, FStaffFrame, FSheetStaff, StaffOfClub);
}

void TMainForm::ClubCompFramebtListClubClick(QObject* /*Sender*/) {
    ListByReference(FMainPageControl, TRelation::ClubsOfDivision, FClubCompFrame, FClubFrame,
                    FSheetClub);
}

// The batch actions stand on the menu from the start. Before a savegame has loaded completely
// they change nothing after OK: the tables may then hold part of a file that is no longer open.
void TMainForm::DoIt1Click(QObject* /*Sender*/) {
    if (!qw::Confirm(QStringLiteral("All nation will be avaliable for manage. Continue?")))
        return;
    if (FSaveGameLoaded)
        RaiseNationStaffNumbers();
}

void TMainForm::DoIt2Click(QObject* /*Sender*/) {
    if (!qw::Confirm(QStringLiteral("All staff birthdate will be set to 01.01.1910. Remeber to "
                                    "change your own age after this. Continue?")))
        return;
    if (FSaveGameLoaded)
        ResetStaffBirthDates();
}
