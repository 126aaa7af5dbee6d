// The main window's links to its editor frames: making the frames, their one-time fill after
// a load, the jumps and relation lists between the pages, and the batch actions.
#include "shell/qnMain.h"

void TMainForm::CreateFrames() {}

void TMainForm::FillLookups() {}

void TMainForm::CityClick(QObject* /*Sender*/) {}
void TMainForm::ContinentClick(QObject* /*Sender*/) {}
void TMainForm::NationClick(QObject* /*Sender*/) {}
void TMainForm::ClubClick(QObject* /*Sender*/) {}
void TMainForm::ClubCompClick(QObject* /*Sender*/) {}
void TMainForm::StadiumClick(QObject* /*Sender*/) {}
void TMainForm::ContinentFramebtListNationClick(QObject* /*Sender*/) {}
void TMainForm::NationFramebtListClubClick(QObject* /*Sender*/) {}
void TMainForm::NationFramebtListStaffClick(QObject* /*Sender*/) {}
void TMainForm::ClubFramebtListStaffClick(QObject* /*Sender*/) {}
void TMainForm::ClubCompFramebtListClubClick(QObject* /*Sender*/) {}

// The batch actions stand on the menu from the start and do nothing yet.
void TMainForm::DoIt1Click(QObject* /*Sender*/) {}
void TMainForm::DoIt2Click(QObject* /*Sender*/) {}
