/*
 * Edits one official: a nation, a city, a birth date and ten ratings, under a name put together
 * from two name tables. The constructor creates the controls; FillLookups, run once the tables are
 * loaded, fills the pickers and puts the rating edits into OfficialEdits. ShowRecord and
 * SaveRecord go through that array by position, so neither may run before it is filled. They also
 * share the pickers' numbering: a nation's item is its record index, while a city's item is its
 * index plus one.
 */
#include "editors/qnOfficialFrame.h"

#include "platform/runtime/Narrow.h"
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnDateEdit.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "store/qnCity.h"
#include "store/qnName.h"
#include "store/qnNation.h"
#include "store/qnOfficial.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int PickerWidth = 201;
constexpr int DateWidth = 86;

// A name of the official's name tables; a position outside its table names no record.
std::string_view NameText(const TplReadTable<TplName>& table, std::int32_t index) {
    // The literal lives as long as the program, so a view of it stays valid after the return.
    const TplName* name = HeldRecord(table, index);
    return name ? FixedBytes(name->Name) : std::string_view("none");
}

} // namespace

// When the constructor ends every control exists, but the pickers are empty and OfficialEdits
// holds null pointers until FillLookups runs.
TOfficialFrame::TOfficialFrame(QWidget* parent) : TVirtualFrame(parent) {
    BuildNationLine();
    BuildDateLine();
    BuildCityLine();
    BuildRatings();
    // The pickers and the date stand one under the other.
    AlignCaptions({laNation, laDateOfBirth, laCity});
    // Pickers and date first, then the ratings in their order.
    SetTabOrder({edNation, edDateOfBirth, edCity, edG0, edG1, edG2, edA0, edA1, edA2, edA3, edA4,
                 edA5, edA6});
}

void TOfficialFrame::BuildNationLine() {
    laNation = MakeLabel("laNation", QStringLiteral("Nation"));
    btNation = MakeJumpButton("btNation");
    edNation = new qw::TComboBox(EditPanel, true);
    edNation->setObjectName(QStringLiteral("edNation"));
    edNation->setFixedWidth(PickerWidth);
    laNation->setBuddy(edNation);
    BindComboExit(edNation);
    AddEditLine({laNation, btNation, edNation});
}

void TOfficialFrame::BuildDateLine() {
    laDateOfBirth = MakeLabel("laDateOfBirth", QStringLiteral("Born"));
    edDateOfBirth = new qw::TDateEdit(EditPanel);
    edDateOfBirth->setObjectName(QStringLiteral("edDateOfBirth"));
    edDateOfBirth->setFixedWidth(DateWidth);
    laDateOfBirth->setBuddy(edDateOfBirth);
    AddEditLine({laDateOfBirth, edDateOfBirth});
}

void TOfficialFrame::BuildCityLine() {
    laCity = MakeLabel("laCity", QStringLiteral("City"));
    btCity = MakeJumpButton("btCity");
    edCity = new qw::TComboBox(EditPanel, true);
    edCity->setObjectName(QStringLiteral("edCity"));
    edCity->setFixedWidth(PickerWidth);
    laCity->setBuddy(edCity);
    BindComboExit(edCity);
    AddEditLine({laCity, btCity, edCity});
}

// MakeNumberEdit is given no parent, so the edit is moved into EditsPanel afterwards. BuildRatings
// must have made that panel before the first call; with a null parent the edit would become a
// window of its own.
qw::TRxCalcEdit* TOfficialFrame::MakeRatingEdit(const char* name, double min, double max,
                                                int length, double initial) {
    qw::TRxCalcEdit* edit = MakeNumberEdit(name, {.MinValue = min,
                                                  .MaxValue = max,
                                                  .DecimalPlaces = 0,
                                                  .DisplayFormat = ",0",
                                                  .MaxLength = length,
                                                  .ZeroEmpty = true,
                                                  .InitialValue = initial});
    edit->SetFormatOnEditing(true);
    edit->setParent(EditsPanel);
    return edit;
}

void TOfficialFrame::BuildRatings() {
    EditsPanel = new QFrame(EditPanel);
    EditsPanel->setObjectName(QStringLiteral("EditsPanel"));
    EditsPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* grid = new QGridLayout(EditsPanel);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    // One row of the table below. Label and Edit are references to the frame's members, so the
    // loop's assignments set laG0, edG0 and the others even through a const Rating.
    struct Rating {
        QLabel*& Label;
        const char* LabelName;
        const char* Caption;
        qw::TRxCalcEdit*& Edit;
        const char* EditName;
        double Min, Max;
        int Length;
        double Initial; // the form's value; the panel is shown only with a record's
        int Column, Row;
    };
    // The first three ratings are signed, and "-200" needs the four characters allowed for it; the
    // other seven run from 1 to 20. The order of these rows does not decide which record field an
    // edit belongs to: OfficialEdits does.
    const Rating ratings[] = {
        {laG0, "laG0", "Current Ability", edG0, "edG0", -200, 200, 4, 200, 0, 0},
        {laG1, "laG1", "Potential Ability", edG1, "edG1", -200, 200, 4, 1, 0, 1},
        {laG2, "laG2", "Reputation", edG2, "edG2", -200, 200, 4, 200, 0, 2},
        {laA0, "laA0", "Allowing Flow", edA0, "edA0", 1, 20, 2, 1, 0, 3},
        {laA1, "laA1", "Discipline", edA1, "edA1", 1, 20, 2, 1, 0, 4},
        {laA2, "laA2", "Impotant Matches", edA2, "edA2", 1, 20, 2, 1, 1, 0},
        {laA3, "laA3", "Pressure", edA3, "edA3", 1, 20, 2, 1, 1, 1},
        {laA4, "laA4", "Refereeing", edA4, "edA4", 1, 20, 2, 1, 1, 2},
        {laA5, "laA5", "Running Line", edA5, "edA5", 1, 20, 2, 1, 1, 3},
        {laA6, "laA6", "Timekeeping", edA6, "edA6", 1, 20, 2, 1, 1, 4},
    };
    for (const Rating& rating : ratings) {
        rating.Label = MakeLabel(rating.LabelName, QString::fromLatin1(rating.Caption));
        rating.Label->setParent(EditsPanel);
        rating.Edit =
            MakeRatingEdit(rating.EditName, rating.Min, rating.Max, rating.Length, rating.Initial);
        rating.Label->setBuddy(rating.Edit);
        // Column counts pairs of label and edit, so it is doubled for the grid: pair column 1 puts
        // its label in grid column 2 and its edit in grid column 3.
        grid->addWidget(rating.Label, rating.Row, rating.Column * 2);
        grid->addWidget(rating.Edit, rating.Row, rating.Column * 2 + 1);
    }
    AddEditLine({EditsPanel});
}

void TOfficialFrame::FillLookups() {
    // These positions tie the edits to the record fields: 0 to 2 are the two abilities and the
    // reputation, and 3 + k is Attributes[k], so edA0 stands at 3 and edA6 at 9.
    OfficialEdits = {edG0, edG1, edG2, edA0, edA1, edA2, edA3, edA4, edA5, edA6};
    // "none" takes item 0, which moves each city up by one: record 0 becomes item 1.
    edCity->AddItem(QStringLiteral("none"));
    const std::int32_t cities = HeldCount(*plCities);
    for (std::int32_t i = 0; i < cities; ++i)
        edCity->AddItem(ShownText(FixedBytes(plCities->Records[static_cast<std::size_t>(i)].Name)));
    // This picker gets no "none" item, so record i is item i and the stored nation is used without
    // a shift.
    const std::int32_t nations = HeldCount(*plNations);
    for (std::int32_t i = 0; i < nations; ++i)
        edNation->AddItem(
            ShownText(FixedBytes(plNations->Records[static_cast<std::size_t>(i)].AltName)));
}

std::int32_t TOfficialFrame::RecordCount() const {
    return HeldCount(*plOfficials);
}

// The name is joined from two tables and stands nowhere in one piece, so FKey holds it for the
// returned view. The next call, for whatever record, overwrites FKey and ends the life of the
// earlier view.
std::string_view TOfficialFrame::SearchKey(std::int32_t r) const {
    FKey = ListText(r);
    return FKey;
}

// First name, a blank, second name, neither trimmed.
std::string TOfficialFrame::ListText(std::int32_t r) const {
    // A name link outside its table still gives text: with both links bad the result is "none
    // none".
    const TplOfficial& official = plOfficials->Records[static_cast<std::size_t>(r)];
    std::string text(NameText(plNames->FirstNames, official.FirstName));
    text += ' ';
    text += NameText(plNames->SecondNames, official.SecondName);
    return text;
}

void TOfficialFrame::ShowRecord(std::int32_t r) {
    const TplOfficial& official = plOfficials->Records[static_cast<std::size_t>(r)];
    edId->setText(QString::number(r));
    edName->setText(ShownText(ListText(r)));

    // A reference that names no record shows no item; its jump is not offered.
    const std::int32_t nation = official.Nation;
    edNation->SetItemIndex(nation);
    // The tag takes the stored record index, not the item position, so the city's shift by one
    // does not apply to its tag either.
    btNation->SetTag(nation);
    btNation->setEnabled(HeldRecord(*plNations, nation) != nullptr);

    const std::int32_t city = official.City;
    // -1 selects item 0, "none", and city 4 selects item 5. A value below -1 or past the table
    // selects nothing, which SaveRecord takes as a sign to keep the stored city.
    edCity->SetItemIndex(city >= -1 && city < HeldCount(*plCities) ? city + 1 : -1);
    btCity->SetTag(city);
    btCity->setEnabled(HeldRecord(*plCities, city) != nullptr);

    edDateOfBirth->SetDate(GameDateToDate(official.DateOfBirth));

    const std::int16_t abilities[] = {official.CurrentAbility, official.PotentialAbility,
                                      official.Reputation};
    for (std::size_t k = 0; k < std::size(abilities); ++k)
        OfficialEdits[k]->SetAsInteger(abilities[k]);
    // The record may hold at most seven attributes here, as 3 + 6 = 9 is the last position in
    // OfficialEdits.
    for (std::size_t k = 0; k < std::size(official.Attributes); ++k) {
        const std::uint8_t attribute = official.Attributes[k];
        OfficialEdits[3 + k]->SetAsInteger(attribute);
    }
}

void TOfficialFrame::SaveRecord(std::int32_t p) {
    TplOfficial& stored = plOfficials->Records[static_cast<std::size_t>(p)];
    // Every value is taken and tested first: a refused one leaves the record as it was.
    TplOfficial official = stored;
    // A picker without a chosen item (a stored reference that named none of its items)
    // keeps the stored value.
    if (const int item = edNation->ItemIndex(); item >= 0)
        official.Nation = item;
    // Undoes the shift of ShowRecord: item 0 stores -1 for no city, item 5 stores city 4.
    if (const int item = edCity->ItemIndex(); item >= 0)
        official.City = item - 1;
    DateToGameDate(official.DateOfBirth, edDateOfBirth->Date());
    // These three fields are signed 16-bit numbers, since their edits go down to -200; the
    // attributes below are unsigned bytes.
    official.CurrentAbility = rtl::CheckedNarrow<std::int16_t>(OfficialEdits[0]->AsInteger());
    official.PotentialAbility = rtl::CheckedNarrow<std::int16_t>(OfficialEdits[1]->AsInteger());
    official.Reputation = rtl::CheckedNarrow<std::int16_t>(OfficialEdits[2]->AsInteger());
    for (std::size_t k = 0; k < std::size(official.Attributes); ++k)
        official.Attributes[k] =
            rtl::CheckedNarrow<std::uint8_t>(OfficialEdits[3 + k]->AsInteger());
    // Up to here only the copy has changed. The table must hold the new record before WriteRecord
    // is called with its index.
    stored = official;
    plOfficials->WriteRecord(p);
}
