/*
 * Builds the nations page and moves one nation at a time between plNations and the controls.
 * ShowRecord resolves references through their lists and coded fields through label tables, and it
 * also decides which list buttons are enabled. SaveRecord takes back only the development state,
 * the membership, the importance, the standard and the reputation; everything else on the page is
 * display. FillLookups has to give the state picker its items before a nation is shown, since the
 * state is held as an item position.
 */
#include "editors/qnNationFrame.h"

#include "platform/runtime/Narrow.h"
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "store/qnCity.h"
#include "store/qnContinent.h"
#include "store/qnNation.h"
#include "store/qnStadium.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The game's value for a member; the editor writes 1 for not a member.
constexpr std::uint8_t EccMemberValue = 2;
// Only EccMemberValue is tested when a nation is shown; this one is used for writing alone.
constexpr std::uint8_t EccNonMemberValue = 1;

} // namespace

// AlignCaptions and SetTabOrder read member pointers that the calls above them fill, so they stay
// at the end. The continent, membership and selection lines have no caption label and are left out
// of the alignment.
TNationFrame::TNationFrame(QWidget* parent) : TVirtualFrame(parent) {
    BuildContinentLine();
    BuildRegionLine();
    BuildCityLine();
    BuildStadiumLine();
    BuildLanguageLine();
    // The three numbers are the upper bound, the length limit and the initial value. 255 is also
    // the most that the std::uint8_t for the importance can hold.
    edImportance = BuildNumberLine(laImportance, "laImportance", "Game Importance", "edImportance",
                                   255, 3, 200);
    edStandard =
        BuildNumberLine(laStandard, "laStandard", "League Standard", "edStandard", 20, 2, 20);
    edReputation =
        BuildNumberLine(laReputation, "laReputation", "Reputation", "edReputation", 10000, 6, 20);
    BuildStateLine();
    BuildCountLines();
    edSelected = MakeBoldLabel("edSelected");
    AddEditLine({edSelected});
    BuildListButtons();
    // The values and controls of the captioned lines stand one under the other.
    AlignCaptions({laRegion, laCity, laStadium, laFLanguage, laImportance, laStandard, laReputation,
                   laState, laNumberC, laNumberS});
    // Tab starts at the state and the membership although their lines are added after the number
    // lines. The five controls are the ones SaveRecord reads.
    SetTabOrder({edState, edGroup, edImportance, edStandard, edReputation});
}

void TNationFrame::BuildContinentLine() {
    btContinent = MakeJumpButton("btContinent");
    edContinent = MakeBoldLabel("edContinent");
    AddEditLine({btContinent, edContinent});
}

// The region is a pair of codes and not a reference to a record, so this line has no jump button.
void TNationFrame::BuildRegionLine() {
    laRegion = MakeLabel("laRegion", QStringLiteral("Region"));
    edRegion = MakeBoldLabel("edRegion");
    laRegion->setBuddy(edRegion);
    AddEditLine({laRegion, edRegion});
}

void TNationFrame::BuildCityLine() {
    laCity = MakeLabel("laCity", QStringLiteral("Captital City"));
    btCity = MakeJumpButton("btCity");
    edCity = MakeBoldLabel("edCity");
    laCity->setBuddy(btCity);
    AddEditLine({laCity, btCity, edCity});
}

void TNationFrame::BuildStadiumLine() {
    laStadium = MakeLabel("laStadium", QStringLiteral("Stadium"));
    btStadium = MakeJumpButton("btStadium");
    edStadium = MakeBoldLabel("edStadium");
    laStadium->setBuddy(btStadium);
    AddEditLine({laStadium, btStadium, edStadium});
}

void TNationFrame::BuildLanguageLine() {
    laFLanguage = MakeLabel("laFLanguage", QStringLiteral("Language(s)"));
    edLanguage = MakeBoldLabel("edLanguage");
    laFLanguage->setBuddy(edLanguage);
    AddEditLine({laFLanguage, edLanguage});
}

// Returns the edit and sets the caller's label member through the reference, so one call fills
// both. The bound given as max has to fit the integer type SaveRecord narrows the value to, or an
// accepted entry would be refused there.
qw::TRxCalcEdit* TNationFrame::BuildNumberLine(QLabel*& label, const char* labelName,
                                               const char* caption, const char* name, double max,
                                               int length, double initial) {
    label = MakeLabel(labelName, QString::fromLatin1(caption));
    qw::TRxCalcEdit* edit = MakeNumberEdit(name, {.MinValue = 0,
                                                  .MaxValue = max,
                                                  .DecimalPlaces = 0,
                                                  .DisplayFormat = ",0",
                                                  .MaxLength = length,
                                                  .ZeroEmpty = true,
                                                  .InitialValue = initial});
    label->setBuddy(edit);
    AddEditLine({label, edit});
    return edit;
}

void TNationFrame::BuildStateLine() {
    laState = MakeLabel("laState", QStringLiteral("Development State"));
    edState = new qw::TComboBox(EditPanel, true);
    edState->setObjectName(QStringLiteral("edState"));
    // Three fixed states: the picker takes the width of the longest.
    edState->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    laState->setBuddy(edState);
    BindComboExit(edState);
    AddEditLine({laState, edState});

    // The check box carries its own text, so it needs neither a caption label nor a buddy.
    edGroup = new QCheckBox(QStringLiteral("ECC Member"), EditPanel);
    edGroup->setObjectName(QStringLiteral("edGroup"));
    AddEditLine({edGroup});
}

// The two numbers come from fields stored in the nation; nothing here counts the clubs or staff in
// their lists.
void TNationFrame::BuildCountLines() {
    laNumberC = MakeLabel("laNumberC", QStringLiteral("Number Of Clubs"));
    edNumberC = MakeBoldLabel("edNumberC");
    laNumberC->setBuddy(edNumberC);
    AddEditLine({laNumberC, edNumberC});
    laNumberS = MakeLabel("laNumberS", QStringLiteral("Number Of Staff"));
    edNumberS = MakeBoldLabel("edNumberS");
    laNumberS->setBuddy(edNumberS);
    AddEditLine({laNumberS, edNumberS});
}

void TNationFrame::BuildListButtons() {
    btListClub = new QPushButton(QStringLiteral("List Clubs"));
    btListClub->setObjectName(QStringLiteral("btListClub"));
    AddListButton(btListClub);
    btListStaff = new QPushButton(QStringLiteral("List Staff"));
    btListStaff->setObjectName(QStringLiteral("btListStaff"));
    AddListButton(btListStaff);
}

// Item i stands for state i + 1, so the order of the names must match the stored codes. Each call
// appends, and a second one would add items whose positions no longer match a state.
void TNationFrame::FillLookups() {
    for (const char* state : DevelopmentStateNames)
        edState->AddItem(QString::fromLatin1(state));
}

std::int32_t TNationFrame::RecordCount() const {
    return HeldCount(*plNations);
}

std::string_view TNationFrame::SearchKey(std::int32_t r) const {
    return FixedBytes(plNations->Records[static_cast<std::size_t>(r)].Name);
}

std::string TNationFrame::ListText(std::int32_t r) const {
    return FixedText(plNations->Records[static_cast<std::size_t>(r)].Name);
}

// In the order below: a coded value outside its label table ends the show at its line, and
// the lines after it keep what they showed.
void TNationFrame::ShowRecord(std::int32_t r) {
    const TplNation& nation = plNations->Records[static_cast<std::size_t>(r)];
    // The row number is shown as the id here, where the clubs page shows a field of the record.
    edId->setText(QString::number(r));
    edName->setText(JoinedText({FixedBytes(nation.Name), FixedBytes(nation.ShortName),
                                FixedBytes(nation.Code), FixedBytes(nation.AltName)}));

    ShowReference(
        *plContinents, nation.Continent, edContinent, btContinent,
        [](const TplContinent& c) { return FixedBytes(c.Name); }, QStringLiteral("none"),
        TTagRule::OnlyWhenShown);

    const std::uint16_t clubs = nation.NumberOfClubs;
    const std::int32_t staff = nation.NumberOfStaff;
    edNumberC->setText(QString::number(clubs));
    edNumberS->setText(QString::number(staff));

    // A bad selection code ends the show here: the name, continent and counts already belong to
    // the new nation, while the list buttons and everything below them keep their former state.
    edSelected->setText(QString::fromStdString(LabelOf(SelectionNames, nation.Selection)));

    // The club count is unsigned, so a test against 0 is enough; the staff count is signed, and >
    // 0 keeps a negative one from enabling the button.
    btListClub->setEnabled(clubs != 0);
    btListStaff->setEnabled(staff > 0);

    // Both labels are looked up before the line is set, so a bad second code leaves the old text
    // whole instead of half replaced. The three languages below work the same way.
    const std::string region = LabelOf(RegionNames, nation.Region);
    const std::string region2 = LabelOf(Region2Names, nation.Region2);
    edRegion->setText(QString::fromStdString(region + " / " + region2));

    const std::string language1 = LabelOf(LanguageNames, nation.Language1);
    const std::string language2 = LabelOf(LanguageNames, nation.Language2);
    const std::string language3 = LabelOf(LanguageNames, nation.Language3);
    edLanguage->setText(QString::fromStdString(language1 + " " + language2 + " " + language3));

    // The city and the stadium pass neither a text for a missing record nor a tag rule and so get
    // the defaults of ShowReference, unlike the continent.
    ShowReference(*plCities, nation.CapitalCity, edCity, btCity,
                  [](const TplCity& c) { return FixedBytes(c.Name); });
    ShowReference(*plStadiums, nation.Stadium, edStadium, btStadium,
                  [](const TplStadium& s) { return FixedBytes(s.Name); });

    // 0 and values past the three states show no state.
    edState->SetItemIndex(static_cast<int>(nation.DevelopmentState) - 1);
    // Any value other than 2 shows as unticked, so 0 and 1 look alike, and saving the unticked box
    // stores 1.
    edGroup->setChecked(nation.EccMember == EccMemberValue);

    edImportance->SetAsInteger(nation.GameImportance);
    edStandard->SetAsInteger(nation.LeagueStandard);
    edReputation->SetAsInteger(nation.Reputation);
}

void TNationFrame::SaveRecord(std::int32_t p) {
    TplNation& stored = plNations->Records[static_cast<std::size_t>(p)];
    // Every value is taken and tested first: a refused one leaves the record as it was.
    TplNation nation = stored;
    // No state chosen stores 0.
    nation.DevelopmentState = rtl::CheckedNarrow<std::uint8_t>(edState->ItemIndex() + 1);
    nation.EccMember = edGroup->isChecked() ? EccMemberValue : EccNonMemberValue;
    // The narrowing calls work on the copy: if the reputation were refused, the state and
    // importance already taken would be dropped with it.
    nation.GameImportance = rtl::CheckedNarrow<std::uint8_t>(edImportance->AsInteger());
    nation.LeagueStandard = rtl::CheckedNarrow<std::uint8_t>(edStandard->AsInteger());
    nation.Reputation = rtl::CheckedNarrow<std::uint16_t>(edReputation->AsInteger());
    // One assignment puts all new values into the list. It must come before WriteRecord, which
    // gets only the row and not the copy.
    stored = nation;
    plNations->WriteRecord(p);
}
