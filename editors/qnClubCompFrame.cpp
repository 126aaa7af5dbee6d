#include "editors/qnClubCompFrame.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Narrow.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "store/qnClubComp.h"
#include "store/qnContinent.h"
#include "store/qnNation.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Shows the name of the referenced record, or "none" for a negative reference and for one
// outside its table (which is never read); only a shown record can be jumped to. A button
// without a record keeps the Tag it had.
template <class R>
void ShowReference(const TplReadTable<R>& table, std::int32_t index, QLabel* line,
                   qw::TJumpButton* button) {
    const R* record = HeldRecord(table, index);
    if (!record) {
        line->setText(QStringLiteral("none"));
        button->setEnabled(false);
        return;
    }
    line->setText(QString::fromStdString(rtl::SingleByteToUtf8(FixedBytes(record->Name))));
    button->setEnabled(true);
    button->SetTag(index);
}

} // namespace

TClubCompFrame::TClubCompFrame(QWidget* parent) : TVirtualFrame(parent) {
    BuildNationLine();
    BuildContinentLine();
    BuildReputationLine();
    btListClub = new QPushButton(QStringLiteral("List Clubs"));
    btListClub->setObjectName(QStringLiteral("btListClub"));
    AddListButton(btListClub);
}

void TClubCompFrame::BuildNationLine() {
    btNation = MakeJumpButton("btNation");
    edNation = MakeBoldLabel("edNation");
    AddEditLine({btNation, edNation});
}

void TClubCompFrame::BuildContinentLine() {
    btContinent = MakeJumpButton("btContinent");
    edContinent = MakeBoldLabel("edContinent");
    AddEditLine({btContinent, edContinent});
}

void TClubCompFrame::BuildReputationLine() {
    laReputation = MakeLabel("laReputation", QStringLiteral("Reputation"));
    edReputation = MakeNumberEdit("edReputation", {.MinValue = 0,
                                                   .MaxValue = 20,
                                                   .DecimalPlaces = 0,
                                                   .DisplayFormat = ",0",
                                                   .MaxLength = 2,
                                                   .ZeroEmpty = true,
                                                   .InitialValue = 20});
    laReputation->setBuddy(edReputation);
    AddEditLine({laReputation, edReputation});
}

std::int32_t TClubCompFrame::RecordCount() const {
    return HeldCount(*plClubComps);
}

std::string_view TClubCompFrame::SearchKey(std::int32_t r) const {
    return FixedBytes(plClubComps->Records[static_cast<std::size_t>(r)].Name);
}

std::string TClubCompFrame::ListText(std::int32_t r) const {
    return FixedText(plClubComps->Records[static_cast<std::size_t>(r)].Name);
}

void TClubCompFrame::ShowRecord(std::int32_t r) {
    const TplClubComp& comp = plClubComps->Records[static_cast<std::size_t>(r)];
    edId->setText(QString::number(comp.ID));
    edName->setText(
        JoinedText({FixedBytes(comp.Name), FixedBytes(comp.ShortName), FixedBytes(comp.Code)}));
    edReputation->SetAsInteger(comp.Reputation);
    ShowReference(*plNations, comp.Nation, edNation, btNation);
    ShowReference(*plContinents, comp.Continent, edContinent, btContinent);
}

void TClubCompFrame::SaveRecord(std::int32_t p) {
    TplClubComp& comp = plClubComps->Records[static_cast<std::size_t>(p)];
    comp.Reputation = rtl::CheckedNarrow<std::uint16_t>(edReputation->AsInteger());
    plClubComps->WriteRecord(comp.ID);
}
