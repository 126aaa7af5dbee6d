/*
 * Shows a stadium with its city and its nearby stadium, and saves its three capacities and two
 * flags. The constructor builds the lines, and no lookup step is needed because the page has no
 * pickers. ShowRecord resolves the two references for display only; SaveRecord stores the edits
 * and check boxes straight into the plStadiums record and then writes it by index.
 */
#include "editors/qnStadiumFrame.h"

#include "platform/widgets/qnFonts.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "store/qnCity.h"
#include "store/qnStadium.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

// The game reads any byte but 0 as set and writes all bits for it.
constexpr std::uint8_t FlagSet = 255;

} // namespace

// Only the controls whose values are saved enter the tab order given here. BuildCapacityGroup must
// have run before it, as it sets the three capacity edits.
TStadiumFrame::TStadiumFrame(QWidget* parent) : TVirtualFrame(parent) {
    BuildCityLine();
    BuildCapacityGroup();
    edCovered = BuildFlagLine("edCovered", QStringLiteral("Covered"));
    edUnderSoilHeating = BuildFlagLine("edUnderSoilHeating", QStringLiteral("Under Soil Heating"));
    BuildNearbyLine();
    SetTabOrder({edCap, edSeatCap, edExpCap, edCovered, edUnderSoilHeating});
}

void TStadiumFrame::BuildCityLine() {
    laCity = MakeLabel("laCity", QStringLiteral("City"));
    btCity = MakeJumpButton("btCity");
    edCity = MakeBoldLabel("edCity");
    laCity->setBuddy(btCity);
    AddEditLine({laCity, btCity, edCity});
}

// The maximum is the largest signed 32-bit number. It must not be raised, because SaveRecord casts
// to that type without a range test. CapGroupBox has to exist already, as it becomes the edit's
// parent.
qw::TRxCalcEdit* TStadiumFrame::MakeCapacityEdit(const char* name) {
    qw::TRxCalcEdit* edit = MakeNumberEdit(name, {.MinValue = 0,
                                                  .MaxValue = 2147483647,
                                                  .DecimalPlaces = 0,
                                                  .DisplayFormat = ",0",
                                                  .MaxLength = 9,
                                                  .ZeroEmpty = false,
                                                  .InitialValue = 2000000});
    edit->setParent(CapGroupBox);
    return edit;
}

void TStadiumFrame::BuildCapacityGroup() {
    CapGroupBox = new QGroupBox(QStringLiteral("Capacity"), EditPanel);
    CapGroupBox->setObjectName(QStringLiteral("CapGroupBox"));
    edCap = MakeCapacityEdit("edCap");
    // The first edit has no label beside it, only the title of the box, so its caption is given to
    // screen readers this way.
    edCap->setAccessibleName(QStringLiteral("Capacity"));
    edSeatCap = MakeCapacityEdit("edSeatCap");
    edExpCap = MakeCapacityEdit("edExpCap");
    laSeatCap = MakeLabel("laSeatCap", QStringLiteral("Seating"));
    laSeatCap->setParent(CapGroupBox);
    laSeatCap->setBuddy(edSeatCap);
    laExpCap = MakeLabel("laExpCap", QStringLiteral("Expansion"));
    laExpCap->setParent(CapGroupBox);
    laExpCap->setBuddy(edExpCap);

    auto* rows = new QGridLayout(CapGroupBox);
    // Grid column 0 stays empty in this row, so the edit lines up with the two labelled ones
    // below.
    rows->addWidget(edCap, 0, 1);
    rows->addWidget(laSeatCap, 1, 0);
    rows->addWidget(edSeatCap, 1, 1);
    rows->addWidget(laExpCap, 2, 0);
    rows->addWidget(edExpCap, 2, 1);
    AddEditLine({CapGroupBox});
}

// The caption belongs to the check box itself, so the line needs no separate label or buddy.
QCheckBox* TStadiumFrame::BuildFlagLine(const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, EditPanel);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(qw::TahomaFont(8, true));
    AddEditLine({box});
    return box;
}

void TStadiumFrame::BuildNearbyLine() {
    laNearby = MakeLabel("laNearby", QStringLiteral("Nearby Stadium"));
    btStadium = MakeJumpButton("btStadium");
    edNearby = MakeBoldLabel("edNearby");
    laNearby->setBuddy(btStadium);
    AddEditLine({laNearby, btStadium, edNearby});
}

std::int32_t TStadiumFrame::RecordCount() const {
    return HeldCount(*plStadiums);
}

std::string_view TStadiumFrame::SearchKey(std::int32_t r) const {
    return FixedBytes(plStadiums->Records[static_cast<std::size_t>(r)].Name);
}

std::string TStadiumFrame::ListText(std::int32_t r) const {
    return FixedText(plStadiums->Records[static_cast<std::size_t>(r)].Name);
}

QString TStadiumFrame::NoHitMessage() const {
    return QStringLiteral("Not found");
}

void TStadiumFrame::ShowRecord(std::int32_t r) {
    const TplStadium& stadium = plStadiums->Records[static_cast<std::size_t>(r)];
    // This is the record's own ID field; the nation and official pages show the table index
    // instead. The two need not be equal.
    edId->setText(QString::number(stadium.ID));
    edName->setText(ShownText(FixedBytes(stadium.Name)));

    ShowReference(*plCities, stadium.City, edCity, btCity,
                  [](const TplCity& c) { return FixedBytes(c.Name); });

    edCap->SetAsInteger(stadium.Capacity);
    edSeatCap->SetAsInteger(stadium.SeatingCapacity);
    edExpCap->SetAsInteger(stadium.ExpansionCapacity);

    // The link points into the same table that this page lists, so the nearby stadium is read like
    // any other record of it.
    ShowReference(
        *plStadiums, stadium.NearbyStadium, edNearby, btStadium,
        [](const TplStadium& s) { return FixedBytes(s.Name); }, QStringLiteral("none"),
        TTagRule::OnlyWhenShown);

    edCovered->setChecked(stadium.Covered != 0);
    edUnderSoilHeating->setChecked(stadium.UnderSoilHeating != 0);
}

void TStadiumFrame::SaveRecord(std::int32_t p) {
    // Changes the table's record in place. The city and the nearby stadium are not touched, as the
    // page offers no way to choose them.
    TplStadium& stadium = plStadiums->Records[static_cast<std::size_t>(p)];
    stadium.Capacity = static_cast<std::int32_t>(edCap->AsInteger());
    stadium.SeatingCapacity = static_cast<std::int32_t>(edSeatCap->AsInteger());
    stadium.ExpansionCapacity = static_cast<std::int32_t>(edExpCap->AsInteger());
    // A flag stored as 1 shows as checked and is written back as 255 at the next save.
    stadium.Covered = edCovered->isChecked() ? FlagSet : 0;
    stadium.UnderSoilHeating = edUnderSoilHeating->isChecked() ? FlagSet : 0;
    plStadiums->WriteRecord(p);
}
