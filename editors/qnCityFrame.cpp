/*
 * Shows one city at a time and stores its edited attraction. The constructor stacks the lines of
 * controls; from then on the overrides read plCities by index to give the record count, the search
 * key and the list text. ShowRecord copies a record into the controls, looking the nation up in
 * plNations, so both tables must exist by then. SaveRecord takes back the attraction alone, as the
 * coordinates and the nation stand in labels.
 */
#include "editors/qnCityFrame.h"

#include "platform/runtime/Narrow.h"
#include "platform/runtime/NumberPicture.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnLocale.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "store/qnCity.h"
#include "store/qnNation.h"

#include <QLabel>

TCityFrame::TCityFrame(QWidget* parent) : TVirtualFrame(parent) {
    BuildNationLine();
    BuildCoordsLine();
    BuildAttractionLine();
}

void TCityFrame::BuildNationLine() {
    btNation = MakeJumpButton("btNation");
    edNation = MakeBoldLabel("edNation");
    AddEditLine({btNation, edNation});
}

void TCityFrame::BuildCoordsLine() {
    laCoords = MakeLabel("laCoords", QStringLiteral("Lantitude, Longitude"));
    edCoords = MakeBoldLabel("edCoords");
    laCoords->setBuddy(edCoords);
    AddEditLine({laCoords, edCoords});
}

void TCityFrame::BuildAttractionLine() {
    laAttraction = MakeLabel("laAttraction", QStringLiteral("Attraction"));
    edAttraction = MakeNumberEdit("edAttraction", {.MinValue = 1,
                                                   .MaxValue = 20,
                                                   .DecimalPlaces = 0,
                                                   .DisplayFormat = ",0",
                                                   .MaxLength = 2,
                                                   .ZeroEmpty = true,
                                                   .InitialValue = 1});
    laAttraction->setBuddy(edAttraction);
    AddEditLine({laAttraction, edAttraction});
}

std::int32_t TCityFrame::RecordCount() const {
    return HeldCount(*plCities);
}

// The view owns no bytes and must not be kept once the table changes. The index goes unchecked, so
// it has to lie between 0 and RecordCount() - 1.
std::string_view TCityFrame::SearchKey(std::int32_t r) const {
    return FixedBytes(plCities->Records[static_cast<std::size_t>(r)].Name);
}

std::string TCityFrame::ListText(std::int32_t r) const {
    return FixedText(plCities->Records[static_cast<std::size_t>(r)].Name);
}

void TCityFrame::ShowRecord(std::int32_t r) {
    const TplCity& city = plCities->Records[static_cast<std::size_t>(r)];
    edId->setText(QString::number(r));
    edName->setText(ShownText(FixedBytes(city.Name)));
    ShowReference(*plNations, city.Nation, edNation, btNation,
                  [](const TplNation& n) { return FixedBytes(n.ShortName); });
    const rtl::TFormatSettings settings = qw::LocaleFormatSettings();
    // The picture pads to two digits before the decimal separator and three after it, so 5.5 reads
    // 05.500 where the locale uses a point.
    edCoords->setText(QString::fromStdString(rtl::FormatFloat("00.000", city.Latitude, settings) +
                                             ", " +
                                             rtl::FormatFloat("00.000", city.Longitude, settings)));
    edAttraction->SetAsInteger(city.Attraction);
}

void TCityFrame::SaveRecord(std::int32_t p) {
    TplCity& city = plCities->Records[static_cast<std::size_t>(p)];
    // The edit's range of 1 to 20 fits the eight stored bits.
    city.Attraction = rtl::CheckedNarrow<std::uint8_t>(edAttraction->AsInteger());
    plCities->WriteRecord(p);
}
