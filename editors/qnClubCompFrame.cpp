/*
 * Presents one club competition and lets its reputation be changed. The constructor lays out the
 * nation, continent and reputation lines and then the list button. The overrides read plClubComps
 * by an index they do not check, so it must be below RecordCount() and not negative. ShowRecord
 * resolves the nation and the continent through their own tables, and SaveRecord moves the
 * reputation from its edit into the record and has that record written.
 */
#include "editors/qnClubCompFrame.h"

#include "platform/runtime/Narrow.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "store/qnClubComp.h"
#include "store/qnContinent.h"
#include "store/qnNation.h"

#include <QLabel>
#include <QPushButton>

TClubCompFrame::TClubCompFrame(QWidget* parent) : TVirtualFrame(parent) {
    BuildNationLine();
    BuildContinentLine();
    BuildReputationLine();
    // Created without a parent widget, then handed to AddListButton to be placed on the page.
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
    // The number shown is the ID stored in the record, not the index r that found it.
    edId->setText(QString::number(comp.ID));
    edName->setText(
        JoinedText({FixedBytes(comp.Name), FixedBytes(comp.ShortName), FixedBytes(comp.Code)}));
    edReputation->SetAsInteger(comp.Reputation);
    // Nation and continent are looked up independently, so one line can read "none" while the
    // other names a record.
    ShowReference(
        *plNations, comp.Nation, edNation, btNation,
        [](const TplNation& n) { return FixedBytes(n.Name); }, QStringLiteral("none"),
        TTagRule::OnlyWhenShown);
    ShowReference(
        *plContinents, comp.Continent, edContinent, btContinent,
        [](const TplContinent& c) { return FixedBytes(c.Name); }, QStringLiteral("none"),
        TTagRule::OnlyWhenShown);
}

void TClubCompFrame::SaveRecord(std::int32_t p) {
    TplClubComp& comp = plClubComps->Records[static_cast<std::size_t>(p)];
    // The value must be in the record before WriteRecord runs, because that call receives only the
    // index. The edit's upper limit of 20 is far below what sixteen bits hold.
    comp.Reputation = rtl::CheckedNarrow<std::uint16_t>(edReputation->AsInteger());
    plClubComps->WriteRecord(p);
}
