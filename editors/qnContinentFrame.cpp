/*
 * Shows one continent with its federation and stores its regional strength. The constructor builds
 * the two lines and the list button, and the overrides then work on plContinents by index, which
 * must be valid as none of them checks it. A strength passes from the record to the edit in
 * ShowRecord and back in SaveRecord, which also has the record written; the names are only
 * displayed.
 */
#include "editors/qnContinentFrame.h"

#include "platform/widgets/qnRxCalcEdit.h"
#include "store/qnContinent.h"

#include <QLabel>
#include <QPushButton>

TContinentFrame::TContinentFrame(QWidget* parent) : TVirtualFrame(parent) {
    BuildFederationLine();
    BuildStrengthLine();
    btListNation = new QPushButton(QStringLiteral("List Nations"));
    btListNation->setObjectName(QStringLiteral("btListNation"));
    AddListButton(btListNation);
}

void TContinentFrame::BuildFederationLine() {
    edFederation = MakeBoldLabel("edFederation");
    AddEditLine({edFederation});
}

void TContinentFrame::BuildStrengthLine() {
    laRegionalStrength = MakeLabel("laRegionalStrength", QStringLiteral("Regional Strength"));
    // The format always gives two decimals, so a value such as 0.95 fills the four characters
    // allowed.
    edStrength = MakeNumberEdit("edStrength", {.MinValue = 0.5,
                                               .MaxValue = 1,
                                               .DecimalPlaces = 2,
                                               .DisplayFormat = "0.00",
                                               .MaxLength = 4,
                                               .ZeroEmpty = false,
                                               .InitialValue = 0.95});
    laRegionalStrength->setBuddy(edStrength);
    AddEditLine({laRegionalStrength, edStrength});
}

std::int32_t TContinentFrame::RecordCount() const {
    return HeldCount(*plContinents);
}

std::string_view TContinentFrame::SearchKey(std::int32_t r) const {
    return FixedBytes(plContinents->Records[static_cast<std::size_t>(r)].Name);
}

std::string TContinentFrame::ListText(std::int32_t r) const {
    return FixedText(plContinents->Records[static_cast<std::size_t>(r)].Name);
}

void TContinentFrame::ShowRecord(std::int32_t r) {
    const TplContinent& continent = plContinents->Records[static_cast<std::size_t>(r)];
    // The index itself serves as the number shown for a continent.
    edId->setText(QString::number(r));
    edName->setText(JoinedText(
        {FixedBytes(continent.Name), FixedBytes(continent.Code), FixedBytes(continent.AltName)}));
    edFederation->setText(JoinedText(
        {FixedBytes(continent.FederationName), FixedBytes(continent.FederationShortName)}));
    edStrength->SetValue(continent.RegionalStrength);
}

void TContinentFrame::SaveRecord(std::int32_t p) {
    TplContinent& continent = plContinents->Records[static_cast<std::size_t>(p)];
    // Value() keeps the fraction. An integer in between would lose it, 1 being the only whole
    // number from 0.5 to 1.
    continent.RegionalStrength = edStrength->Value();
    plContinents->WriteRecord(p);
}
