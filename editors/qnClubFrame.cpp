/*
 * Builds the clubs page and moves one club at a time between plClubs and the controls. The
 * constructor creates the lines, but the two pickers stay empty until FillLookups runs, and
 * showing or saving a club relies on their items. ShowRecord copies a record into the controls,
 * and SaveRecord takes the editable ones back into the same record before handing its row to
 * WriteRecord. The nation, stadium and division references are looked up in their own lists for
 * display and are not changed by a save. Row arguments index plClubs->Records directly, so they
 * have to lie within RecordCount().
 */
#include "editors/qnClubFrame.h"

#include "platform/runtime/Narrow.h"
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "store/qnClub.h"
#include "store/qnClubComp.h"
#include "store/qnCommon.h"
#include "store/qnNation.h"
#include "store/qnStadium.h"
#include "store/qnStaff.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <type_traits>

namespace {

// The pickers' items stand for the stored values with an offset: status 1..3 is item 0..2,
// match day -1..6 (none, Sunday..Saturday) is item 0..7.
constexpr int ProfStatusOffset = 1;
// The offset is subtracted when a club is shown and added when it is saved, so both directions
// must use the same constant. Stored day -1 becomes item -1 - (-1) = 0 and stored day 6 becomes
// item 7; saving item 7 gives 7 + (-1) = 6 again.
constexpr int MatchDayOffset = -1;

const QString NoNation = QStringLiteral("Unkhown");
// A division below 0 is no division; one past the table is damaged data.
const QString NoDivision;
// The stadium line passes this text whatever its index is; only the division lines tell a negative
// index from one past the table.
const QString OutsideTable = QStringLiteral("none");

// The view holds no bytes of its own, which is why ShowDivisions copies it into a std::string
// before appending to it.
std::string_view CompShortName(const TplClubComp& comp) {
    return FixedBytes(comp.ShortName);
}

} // namespace

// AlignCaptions and SetTabOrder take the values of the member pointers, which are null until the
// Build methods have run, so both calls have to stay after them.
TClubFrame::TClubFrame(QWidget* parent) : TVirtualFrame(parent) {
    BuildNationLine();
    BuildPickerLine();
    BuildDivisionLines();
    BuildAttendanceGroup();
    BuildStadiumLine();
    BuildTrainingLine();
    // The jump buttons of the reference lines stand one under the other.
    AlignCaptions({laDiv, laLastDiv, laResDiv, laStadium});
    // These seven are exactly the controls SaveRecord reads back; a new editable field needs an
    // entry here as well as a line there.
    SetTabOrder({edProfStatus, edHomeMatchDay, edAvgAtt, edMinAtt, edMaxAtt, edTrain, edRep});

    btListStaff = new QPushButton(QStringLiteral("List Staff"));
    btListStaff->setObjectName(QStringLiteral("btListStaff"));
    AddListButton(btListStaff);
}

// Creates the widgets and hands the three pointers back by value. The caller has to store them in
// its members, because showing a club and aligning the captions work through those.
TClubFrame::TReferenceLine TClubFrame::BuildReferenceLine(const char* labelName,
                                                          const QString& caption,
                                                          const char* buttonName,
                                                          const char* lineName) {
    TReferenceLine line{MakeLabel(labelName, caption), MakeJumpButton(buttonName),
                        MakeBoldLabel(lineName)};
    line.Label->setBuddy(line.Button);
    AddEditLine({line.Label, line.Button, line.Line});
    return line;
}

// Has no caption label, so it does not go through BuildReferenceLine and takes no part in
// AlignCaptions.
void TClubFrame::BuildNationLine() {
    btNation = MakeJumpButton("btNation");
    edNation = MakeBoldLabel("edNation");
    AddEditLine({btNation, edNation});
}

void TClubFrame::BuildPickerLine() {
    edProfStatus = new qw::TComboBox(EditPanel, false);
    edProfStatus->setObjectName(QStringLiteral("edProfStatus"));
    // No caption label has this picker as its buddy, so the name that assistive tools read is set
    // by hand.
    edProfStatus->setAccessibleName(QStringLiteral("Status"));
    laMatchDay = MakeLabel("laMatchDay", QStringLiteral("Home Match Day"));
    edHomeMatchDay = new qw::TComboBox(EditPanel, false);
    edHomeMatchDay->setObjectName(QStringLiteral("edHomeMatchDay"));
    laMatchDay->setBuddy(edHomeMatchDay);
    // A few fixed texts each: a picker is as wide as its longest text, at least its minimum.
    for (qw::TComboBox* picker : {edProfStatus, edHomeMatchDay})
        picker->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    edProfStatus->setMinimumWidth(110);
    edHomeMatchDay->setMinimumWidth(70);
    AddEditLine({edProfStatus, laMatchDay, edHomeMatchDay});
}

void TClubFrame::BuildDivisionLines() {
    TReferenceLine division =
        BuildReferenceLine("laDiv", QStringLiteral("Division"), "btDivision", "edDivision");
    laDiv = division.Label;
    btDivision = division.Button;
    edDivision = division.Line;
    TReferenceLine last = BuildReferenceLine("laLastDiv", QStringLiteral("Last Division"),
                                             "btLastDivision", "edLastDivision");
    laLastDiv = last.Label;
    btLastDivision = last.Button;
    edLastDivision = last.Line;
    TReferenceLine reserve = BuildReferenceLine("laResDiv", QStringLiteral("Reserve Division"),
                                                "btReserveDivision", "edReserveDivision");
    laResDiv = reserve.Label;
    btReserveDivision = reserve.Button;
    edReserveDivision = reserve.Line;
}

// AttGroupBox must exist before this is called: setParent moves both widgets into the box, and a
// null parent would make them windows of their own. The label comes back through the reference, so
// the caller's member is set along with the returned edit. MaxValue is the largest std::int32_t,
// the type SaveRecord casts the three attendances to.
qw::TRxCalcEdit* TClubFrame::MakeAttendanceEdit(const char* name, QLabel*& label,
                                                const char* labelName, const QString& caption) {
    qw::TRxCalcEdit* edit = MakeNumberEdit(name, {.MinValue = 0,
                                                  .MaxValue = 2147483647,
                                                  .DecimalPlaces = 0,
                                                  .DisplayFormat = ",0",
                                                  .MaxLength = 9,
                                                  .ZeroEmpty = false,
                                                  .InitialValue = 2000000});
    edit->SetFormatOnEditing(true);
    edit->setParent(AttGroupBox);
    label = MakeLabel(labelName, caption);
    label->setParent(AttGroupBox);
    label->setBuddy(edit);
    return edit;
}

void TClubFrame::BuildAttendanceGroup() {
    AttGroupBox = new QGroupBox(QStringLiteral("Attendance"), EditPanel);
    AttGroupBox->setObjectName(QStringLiteral("AttGroupBox"));
    edAvgAtt = MakeAttendanceEdit("edAvgAtt", laAvgAtt, "laAvgAtt", QStringLiteral("Avg"));
    edMinAtt = MakeAttendanceEdit("edMinAtt", laMinAtt, "laMinAtt", QStringLiteral("Min"));
    edMaxAtt = MakeAttendanceEdit("edMaxAtt", laMaxAtt, "laMaxAtt", QStringLiteral("Max"));

    // Constructing the layout with the box installs it there and gives the box ownership of it.
    auto* row = new QHBoxLayout(AttGroupBox);
    row->setContentsMargins(8, 4, 8, 6);
    row->setSpacing(6);
    // The casts give the braced list a single element type, as labels and edits are different
    // classes. The order of the list is the order from left to right, each caption before its
    // edit.
    for (QWidget* control : {static_cast<QWidget*>(laAvgAtt), static_cast<QWidget*>(edAvgAtt),
                             static_cast<QWidget*>(laMinAtt), static_cast<QWidget*>(edMinAtt),
                             static_cast<QWidget*>(laMaxAtt), static_cast<QWidget*>(edMaxAtt)})
        row->addWidget(control);
    AddEditLine({AttGroupBox});
}

void TClubFrame::BuildStadiumLine() {
    TReferenceLine stadium =
        BuildReferenceLine("laStadium", QStringLiteral("Stadium"), "btStadium", "edStadium");
    laStadium = stadium.Label;
    btStadium = stadium.Button;
    edStadium = stadium.Line;
}

// Both upper bounds fit the stored types, 20 in a std::uint8_t and 10000 in a std::uint16_t, so a
// value within them passes the checked narrowing in SaveRecord. Raising a bound past 255 or 65535
// would need a wider field in the record.
void TClubFrame::BuildTrainingLine() {
    laTrain = MakeLabel("laTrain", QStringLiteral("Training"));
    edTrain = MakeNumberEdit("edTrain", {.MinValue = 1,
                                         .MaxValue = 20,
                                         .DecimalPlaces = 0,
                                         .DisplayFormat = ",0",
                                         .MaxLength = 2,
                                         .ZeroEmpty = true,
                                         .InitialValue = 1});
    edTrain->SetFormatOnEditing(true);
    laTrain->setBuddy(edTrain);
    laRep = MakeLabel("laRep", QStringLiteral("Reputation"));
    edRep = MakeNumberEdit("edRep", {.MinValue = 1,
                                     .MaxValue = 10000,
                                     .DecimalPlaces = 0,
                                     .DisplayFormat = ",0",
                                     .MaxLength = 6,
                                     .ZeroEmpty = true,
                                     .InitialValue = 10000});
    edRep->SetFormatOnEditing(true);
    laRep->setBuddy(edRep);
    AddEditLine({laTrain, edTrain, laRep, edRep});
}

// Item positions are turned into stored values by arithmetic, so the order of the two tables must
// match the stored codes. A second call would append the texts again: with three statuses, the
// first repeated one would be item 3 and be saved as status 4.
void TClubFrame::FillLookups() {
    // Added to what the pickers hold: the load command fills them once.
    for (const char* text : ProfStatusNames)
        edProfStatus->AddItem(QString::fromLatin1(text));
    for (const char* text : MatchDayNames)
        edHomeMatchDay->AddItem(QString::fromLatin1(text));
}

std::int32_t TClubFrame::RecordCount() const {
    return HeldCount(*plClubs);
}

// Gives the full name only; a hit on the short name comes from Matches.
std::string_view TClubFrame::SearchKey(std::int32_t r) const {
    return FixedBytes(plClubs->Records[static_cast<std::size_t>(r)].Name);
}

// A club is found by its name or, failing that, by its short name; either way it is one hit.
bool TClubFrame::Matches(std::int32_t r, const TTextSearch& search) const {
    const TplClub& club = plClubs->Records[static_cast<std::size_t>(r)];
    return search.Matches(FixedBytes(club.Name)) || search.Matches(FixedBytes(club.ShortName));
}

std::string TClubFrame::ListText(std::int32_t r) const {
    return FixedText(plClubs->Records[static_cast<std::size_t>(r)].Name);
}

QString TClubFrame::NoHitMessage() const {
    return QStringLiteral("Not found");
}

void TClubFrame::ShowRecord(std::int32_t r) {
    const TplClub& club = plClubs->Records[static_cast<std::size_t>(r)];
    // This is the ID field of the record, not the row r, so the two may differ.
    edId->setText(QString::number(club.ID));
    edName->setText(JoinedText({FixedBytes(club.Name), FixedBytes(club.ShortName)}));

    edAvgAtt->SetAsInteger(club.AvgAttendance);
    edMinAtt->SetAsInteger(club.MinAttendance);
    edMaxAtt->SetAsInteger(club.MaxAttendance);
    edTrain->SetAsInteger(club.Training);
    edRep->SetAsInteger(club.Reputation);

    // The stadium leaves out the tag rule and so gets the default of ShowReference, while the
    // nation and the divisions ask for OnlyWhenShown.
    ShowReference(
        *plStadiums, club.Stadium, edStadium, btStadium,
        [](const TplStadium& s) { return FixedBytes(s.Name); }, OutsideTable);
    ShowReference(
        *plNations, club.Nation, edNation, btNation,
        [](const TplNation& n) { return FixedBytes(n.Name); }, NoNation, TTagRule::OnlyWhenShown);
    ShowDivisions(club);

    // An index that names no item leaves the picker without a selection.
    const int status = club.ProfStatus;
    // The subtraction is done in int, so a stored 0 gives item -1 and does not wrap to 255.
    // SaveRecord adds the offset back, -1 + 1 = 0, and the club keeps having no status.
    edProfStatus->SetItemIndex(status - ProfStatusOffset);
    const int matchDay = club.HomeMatchDay;
    edHomeMatchDay->SetItemIndex(matchDay - MatchDayOffset);

    ShowStaffButton(club);
}

// The text for a missing division is picked from the index before each lookup: with 1000
// competitions, -1 gets NoDivision and 1000 gets OutsideTable.
void TClubFrame::ShowDivisions(const TplClub& club) {
    const auto noneText = [](std::int32_t division) {
        return division <= -1 ? NoDivision : OutsideTable;
    };
    const std::int32_t division = club.Division;
    ShowReference(*plClubComps, division, edDivision, btDivision, CompShortName, noneText(division),
                  TTagRule::OnlyWhenShown);

    const std::int32_t lastDivision = club.LastDivision;
    const unsigned lastPosition = club.LastPosition;
    ShowReference(
        *plClubComps, lastDivision, edLastDivision, btLastDivision,
        [lastPosition](const TplClubComp& comp) {
            // The text is put together here, so the lambda must return a std::string; a view of
            // this temporary would dangle. A short name "First" with last position 4 reads "First
            // (4)".
            return std::string(CompShortName(comp)) + " (" + std::to_string(lastPosition) + ")";
        },
        noneText(lastDivision), TTagRule::OnlyWhenShown);

    const std::int32_t reserveDivision = club.ReserveDivision;
    ShowReference(*plClubComps, reserveDivision, edReserveDivision, btReserveDivision,
                  CompShortName, noneText(reserveDivision), TTagRule::OnlyWhenShown);
}

// "List Staff" is offered when at least one slot names a staff record.
void TClubFrame::ShowStaffButton(const TplClub& club) {
    const std::int32_t staffCount = HeldCount(*plStaffs);
    bool hasStaff = false;
    // The bound follows the declared size of StaffSlots, which works only for a built-in array:
    // std::extent_v of a std::array is 0, and the loop would then never run. The search ends at
    // the first slot that names a record; with 100 staff, slots 0 to 99 count, while -1 and 100 do
    // not.
    for (std::size_t k = 0; k < std::extent_v<decltype(TplClub::StaffSlots)> && !hasStaff; ++k) {
        const std::int32_t slot = club.StaffSlots[k];
        hasStaff = slot >= 0 && slot < staffCount;
    }
    btListStaff->setEnabled(hasStaff);
}

// The new values go straight into the record in the list. WriteRecord is given nothing but the
// row, so it has to come after the last assignment.
void TClubFrame::SaveRecord(std::int32_t p) {
    TplClub& club = plClubs->Records[static_cast<std::size_t>(p)];
    // No status chosen stores 0, no status at all.
    club.ProfStatus =
        rtl::CheckedNarrow<std::uint8_t>(edProfStatus->ItemIndex() + ProfStatusOffset);
    // No match day chosen happens only for a stored day the picker has no item for: it is
    // kept as it is rather than turned into a day computed from "no item".
    if (edHomeMatchDay->ItemIndex() >= 0)
        club.HomeMatchDay =
            rtl::CheckedNarrow<std::int8_t>(edHomeMatchDay->ItemIndex() + MatchDayOffset);
    club.AvgAttendance = static_cast<std::int32_t>(edAvgAtt->AsInteger());
    club.MinAttendance = static_cast<std::int32_t>(edMinAtt->AsInteger());
    club.MaxAttendance = static_cast<std::int32_t>(edMaxAtt->AsInteger());
    club.Training = rtl::CheckedNarrow<std::uint8_t>(edTrain->AsInteger());
    club.Reputation = rtl::CheckedNarrow<std::uint16_t>(edRep->AsInteger());
    plClubs->WriteRecord(p);
}
