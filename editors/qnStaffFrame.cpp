/*
 * Lays out the staff page and carries one staff record between the loaded tables and the page's
 * controls. The constructor builds the controls, and FillLookups must run before a record is
 * shown, because showing and saving loop over the edit arrays it fills and would pass over empty
 * ones without a word. ShowRecord follows the record's links to its player, non-player and
 * preference records and hides the tab of a link that leads nowhere; SaveRecord tests the same
 * links before it stores anything. FPreferenceTags carries the twelve preference links from
 * showing to saving, so a save belongs to the record last shown. The filter row refills the list
 * with the staff whose player record meets three limits.
 */
#include "editors/qnStaffFrame.h"

#include "platform/runtime/Narrow.h"
#include "platform/runtime/RtlErrors.h"
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnComboEdit.h"
#include "platform/widgets/qnDateEdit.h"
#include "platform/widgets/qnDialogs.h"
#include "platform/widgets/qnFonts.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "platform/widgets/qnTyping.h"
#include "store/qnClub.h"
#include "store/qnNation.h"
#include "store/qnPreference.h"
#include "store/qnStaff.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr int Gap = 8;
constexpr int RowTop = 8;
constexpr int RowHeight = 21;
// The tab control fills the edit panel below the id and name lines.
constexpr int PagesWidth = 497;
constexpr int PagesHeight = 286;

// A caption's position in its list is also the number in its edit's name and the place of its
// value in the record's run. "Loyalty" is item 3, so it labels edS3, which shows the fourth byte
// of PersonalAttributes. Reordering a list would put captions on the wrong values.
const std::vector<const char*> PersonalCaptions = {"Adaptability",  "Ambition",   "Determination",
                                                   "Loyalty",       "Pressure",   "Professionalism",
                                                   "Sportsmanship", "Temperament"};
// Shared by the player and non-player grids. GeneralSettings relies on this order: items 0 and 1
// take the ability range, items 2 to 4 the reputation range.
const std::vector<const char*> GeneralCaptions = {"Current Ability", "Potential Ability",
                                                  "Home Reputation", "Current Reputation",
                                                  "World Reputation"};
const std::vector<const char*> PositionCaptions = {"Goalkeeper", "Sweeper",
                                                   "Defender",   "Defensive Midfielder",
                                                   "Midfielder", "Attacking Midfielder",
                                                   "Attacker",   "Wing Back",
                                                   "Right Side", "Left Side",
                                                   "Central",    "Free Role"};
const std::vector<const char*> AttributeCaptions = {
    "Attacking",  "Business",   "Coaching",     "Coaching Gks", "Coaching Technique", "Directness",
    "Discipline", "Free Roles", "Interference", "Judgement",    "Judging Potencial",  "Man Hadling",
    "Marking",    "Motivation", "Offside",      "Patience",     "Physiotherapy",      "Pressing",
    "Resources",  "Tactics",    "Youngsters"};
// The preference fields in the order of the record's twelve values.
const char* const PreferenceNames[12] = {"edFC1", "edFC2", "edFC3", "edDC1", "edDC2", "edDC3",
                                         "edFS1", "edFS2", "edFS3", "edDS1", "edDS2", "edDS3"};
// Values 0 to 5 are links into the club table, values 6 to 11 links into the staff table. The
// split has to agree with PreferenceNames, where the six club fields come first.
constexpr std::size_t ClubPreferences = 6;

const QString NoneText = QStringLiteral("none");

// A run of values of type T in a record, from byte offset `offset`, shown in and saved from
// one edit per value. The values are copied through the record's bytes: fields of a packed
// record are never bound by reference.
template <class T, class R>
void ShowRun(const R& record, std::size_t offset, const TStaffFrame::TEditArray& edits) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    // The number of edits decides where the run ends; the second test only keeps the last whole
    // value inside the record. Five edits of a 16-bit type read the ten bytes from offset, and
    // twelve edits of an 8-bit type read twelve. With no edits nothing is read.
    for (std::size_t i = 0; i < edits.size() && offset + (i + 1) * sizeof(T) <= sizeof(R); ++i) {
        T value;
        std::memcpy(&value, bytes + offset + i * sizeof(T), sizeof(T));
        edits[i]->SetAsInteger(value);
    }
}

// Stores each edit's whole value, tested against T's range, into the run; a value that does
// not fit stops the save at that element.
template <class T, class R>
void SaveRun(R& record, std::size_t offset, const TStaffFrame::TEditArray& edits) {
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (std::size_t i = 0; i < edits.size() && offset + (i + 1) * sizeof(T) <= sizeof(R); ++i) {
        // The value is narrowed before the copy, so an element that does not fit leaves its own
        // bytes as they were.
        const T value = rtl::CheckedNarrow<T>(edits[i]->AsInteger());
        std::memcpy(bytes + offset + i * sizeof(T), &value, sizeof(T));
    }
}

constexpr std::size_t PreferenceValues = offsetof(TplPreference, FavoriteClubs);
// The twelve 32-bit links lie together at the very end of the record. ShowPreferences and
// SaveRecord copy them as one block on the strength of this, so a field added behind them must
// fail to compile here.
static_assert(PreferenceValues + 12 * sizeof(std::int32_t) == sizeof(TplPreference));

// The linked record, or nullptr for none (exactly -1) and for a link outside its table.
template <class R> const R* Linked(const TplReadTable<R>& table, std::int32_t link) {
    return link == -1 ? nullptr : HeldRecord(table, link);
}

// A link that is neither none nor a record of its table cannot be saved.
template <class R> void CheckLink(const TplReadTable<R>& table, std::int32_t link) {
    if (link != -1 && !HeldRecord(table, link))
        throw rtl::ERangeError();
}

// Finds the children called prefix0, prefix1 and so on, at any depth below the owner. The whole
// name has to match, so the prefix "edP" finds edP0 and never edPG0. A name without a child yields
// a null entry, which the show and save loops would dereference, so count must equal the number of
// edits the grid made.
template <class T> std::vector<T*> ChildrenNamed(QObject* owner, const char* prefix, int count) {
    std::vector<T*> found;
    for (int i = 0; i < count; ++i)
        found.push_back(owner->findChild<T*>(QLatin1String(prefix) + QString::number(i)));
    return found;
}

} // namespace

// MaxLength also sets the edit's width in MakeStaffEdit, so changing it changes the layout as
// well.
const TStaffFrame::TNumberSettings TStaffFrame::Rating{.MinValue = 1,
                                                       .MaxValue = 20,
                                                       .DecimalPlaces = 0,
                                                       .DisplayFormat = ",0",
                                                       .MaxLength = 2,
                                                       .ZeroEmpty = true,
                                                       .InitialValue = 1};
const TStaffFrame::TNumberSettings TStaffFrame::Ability{.MinValue = 1,
                                                        .MaxValue = 200,
                                                        .DecimalPlaces = 0,
                                                        .DisplayFormat = ",0",
                                                        .MaxLength = 3,
                                                        .ZeroEmpty = true,
                                                        .InitialValue = 1};
// Six characters are enough for the largest value written with a thousands separator, "10,000".
const TStaffFrame::TNumberSettings TStaffFrame::Reputation{.MinValue = 1,
                                                           .MaxValue = 10000,
                                                           .DecimalPlaces = 0,
                                                           .DisplayFormat = ",0",
                                                           .MaxLength = 6,
                                                           .ZeroEmpty = true,
                                                           .InitialValue = 1};
// The range is that of an unsigned byte, the type SaveRecord narrows the caps and goals to.
const TStaffFrame::TNumberSettings TStaffFrame::Count{.MinValue = 0,
                                                      .MaxValue = 255,
                                                      .DecimalPlaces = 0,
                                                      .DisplayFormat = ",0",
                                                      .MaxLength = 3,
                                                      .ZeroEmpty = true,
                                                      .InitialValue = 0};

// The five abilities and reputations: two abilities, then three reputations.
TStaffFrame::TNumberSettings TStaffFrame::GeneralSettings(int i) {
    // The argument is the position in GeneralCaptions: 1, the potential ability, gives the limit
    // 200, while 2, the home reputation, gives 10000.
    return i < 2 ? Ability : Reputation;
}

// The three steps attach to EditPanel, ButtonPanel, edId and btUpdate, so the base class has to
// have made these by the time its constructor returns.
TStaffFrame::TStaffFrame(QWidget* parent) : TVirtualFrame(parent) {
    BuildIdLine();
    BuildPages();
    BuildFilterRow();
}

// ---- Layout ----

void TStaffFrame::AddToIdLine(QWidget* control) {
    // The id line is the edit panel's first line: edId, then the stretch that packs it left.
    auto* lines = qobject_cast<QBoxLayout*>(EditPanel->layout());
    auto* idLine = lines ? qobject_cast<QBoxLayout*>(lines->itemAt(0)->layout()) : nullptr;
    // The line is used only if edId really stands in it. With any other layout the control gets an
    // edit line of its own, so it is placed in either case.
    if (idLine && idLine->indexOf(edId) >= 0)
        idLine->addWidget(control);
    else
        AddEditLine({control});
}

// Places controls from left to right by fixed geometry, with FButtonRowLeft as the running left
// edge, so the order of the calls is the order on screen. The gap is added after the control,
// ready for the next one.
void TStaffFrame::AddToButtonRow(QWidget* control, int width, int gapAfter) {
    // Zero means that nothing has been placed yet. QRect::right() is the last pixel inside the
    // button, hence the 1: a button at 100 that is 75 wide has right() 174, and the first control
    // starts at 174 + 1 + 8 = 183.
    if (FButtonRowLeft == 0)
        FButtonRowLeft = btUpdate->geometry().right() + 1 + Gap;
    control->setParent(ButtonPanel);
    control->setGeometry(FButtonRowLeft, RowTop, width, RowHeight);
    FButtonRowLeft += width + gapAfter;
}

// The width still free when one gap is kept at the panel's right edge. It depends on the running
// edge, so it must be asked for before the control it is meant for is placed. A panel 640 wide
// with the edge at 560 leaves 72.
int TStaffFrame::ButtonRowSpace() const {
    return ButtonPanel->width() - FButtonRowLeft - Gap;
}

// The calls' order is the order of the tabs, and StaffPages must exist by then. Every sheet gets a
// QVBoxLayout, which is what lets the sheet builders cast its layout without a test. Adding the
// sheet to the tab control also makes that control its owner.
QWidget* TStaffFrame::AddSheet(const char* name, const QString& caption) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    StaffPages->addTab(sheet, caption);
    return sheet;
}

QFrame* TStaffFrame::MakeRaisedPanel(QWidget* sheet, const char* name) {
    auto* panel = new QFrame(sheet);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    // With a fixed policy the panel keeps the size its grid asks for and does not stretch with the
    // sheet.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return panel;
}

qw::TRxCalcEdit* TStaffFrame::MakeStaffEdit(const char* name, const TNumberSettings& settings) {
    qw::TRxCalcEdit* edit = MakeNumberEdit(name, settings);
    edit->SetFormatOnEditing(true);
    // Lengths of 2, 3 and 6 characters give widths of 30, 36 and 52.
    edit->setFixedWidth(settings.MaxLength > 3 ? 52 : settings.MaxLength > 2 ? 36 : 30);
    return edit;
}

// Makes the numbered captions and edits of one panel, filling each column downwards before it
// starts the next. The names built here are the ones FillLookups searches for, so a changed prefix
// or number of edits has to be changed there too. The heights must not add up to more than the
// number of captions.
void TStaffFrame::AddEditGrid(QFrame* panel, const char* editPrefix, const char* labelPrefix,
                              const std::vector<const char*>& captions,
                              const std::vector<int>& columnHeights,
                              const std::function<TNumberSettings(int)>& settingsOf) {
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // Each column is a caption, its edit and, before the next column, a gap.
    int i = 0;
    // The number i runs on across the columns while row starts again. With heights {4, 4, 4}, item
    // 5 falls in column 1, row 1, so its caption goes to grid column 3 and its edit to grid column
    // 4.
    for (int column = 0; column < static_cast<int>(columnHeights.size()); ++column) {
        // The gap before a column is the third grid column of the one before it: column 1 widens
        // grid column 2, column 2 widens grid column 5.
        if (column > 0)
            grid->setColumnMinimumWidth(3 * column - 1, 8);
        for (int row = 0; row < columnHeights[static_cast<std::size_t>(column)]; ++row, ++i) {
            const std::string editName = editPrefix + std::to_string(i);
            const std::string labelName = labelPrefix + std::to_string(i);
            qw::TRxCalcEdit* edit = MakeStaffEdit(editName.c_str(), settingsOf(i));
            // The checked access throws if the heights ask for more edits than there are captions,
            // instead of reading past the list.
            QLabel* label = MakeLabel(labelName.c_str(), QString::fromLatin1(captions.at(i)));
            edit->setParent(panel);
            label->setParent(panel);
            label->setBuddy(edit);
            grid->addWidget(label, row, 3 * column);
            grid->addWidget(edit, row, 3 * column + 1);
        }
    }
}

qw::TComboEdit* TStaffFrame::MakePreferenceField(const char* name) {
    auto* field = new qw::TComboEdit(PrefSheet);
    field->setObjectName(QLatin1String(name));
    // The fields only show texts: nothing can be typed and the button does nothing.
    field->setReadOnly(true);
    field->setFixedWidth(220);
    return field;
}

void TStaffFrame::BuildIdLine() {
    edId2 = MakeBoldLabel("edId2");
    edId2->setFixedWidth(120);
    edId2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddToIdLine(edId2);
}

void TStaffFrame::BuildPages() {
    StaffPages = new QTabWidget(EditPanel);
    StaffPages->setObjectName(QStringLiteral("StaffPages"));
    StaffPages->setFixedSize(PagesWidth, PagesHeight);
    StaffSheet = AddSheet("StaffSheet", QStringLiteral("Staff"));
    PlayerSheet = AddSheet("PlayerSheet", QStringLiteral("Player"));
    NonPlayerSheet = AddSheet("NonPlayerSheet", QStringLiteral("Non-Player"));
    PrefSheet = AddSheet("PrefSheet", QStringLiteral("Preferences"));
    // The sheets are filled only after all four exist, as the builders use the sheet members as
    // parents and MakePreferenceField takes PrefSheet directly.
    BuildStaffSheet();
    BuildPlayerSheet();
    BuildNonPlayerSheet();
    BuildPreferenceSheet();
    // A tab control starts on the first tab added, which would be the Staff sheet; this makes the
    // Preferences sheet the one first seen.
    StaffPages->setCurrentWidget(PrefSheet);
    // Turning to another tab leaves the field being typed in; its range test runs first.
    qw::GuardTabTurns(StaffPages);
    AddBottomControl(StaffPages);
}

void TStaffFrame::BuildStaffSheet() {
    auto* lines = static_cast<QVBoxLayout*>(StaffSheet->layout());
    // Puts the controls side by side; the stretch at the end takes the spare width and keeps them
    // packed to the left.
    auto addLine = [lines](std::initializer_list<QWidget*> controls) {
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        for (QWidget* control : controls)
            line->addWidget(control);
        line->addStretch(1);
        lines->addLayout(line);
    };

    laBorn = MakeLabel("laBorn", QStringLiteral("Born"));
    edDateOfBirth = new qw::TDateEdit(StaffSheet);
    edDateOfBirth->setObjectName(QStringLiteral("edDateOfBirth"));
    edDateOfBirth->setFixedWidth(100);
    laBorn->setBuddy(edDateOfBirth);
    laBorn->setParent(StaffSheet);
    addLine({laBorn, edDateOfBirth});

    // The button and the picker are handed back through references, so each call sets the two
    // frame members it is given.
    auto makeNationLine = [&](const char* buttonName, const char* pickerName,
                              qw::TJumpButton*& button, qw::TComboBox*& picker) {
        button = MakeJumpButton(buttonName);
        button->setParent(StaffSheet);
        picker = new qw::TComboBox(StaffSheet);
        picker->setObjectName(QLatin1String(pickerName));
        picker->setFixedWidth(200);
        addLine({button, picker});
    };
    makeNationLine("btNation1", "edNation", btNation1, edNation);
    makeNationLine("btNation2", "edSecondNation", btNation2, edSecondNation);

    laIC = MakeLabel("laIC", QStringLiteral("Caps"));
    edIntA = MakeStaffEdit("edIntA", Count);
    laIG = MakeLabel("laIG", QStringLiteral("Goals"));
    edIntG = MakeStaffEdit("edIntG", Count);
    for (QWidget* w : std::initializer_list<QWidget*>{laIC, edIntA, laIG, edIntG})
        w->setParent(StaffSheet);
    laIC->setBuddy(edIntA);
    laIG->setBuddy(edIntG);
    addLine({laIC, edIntA, laIG, edIntG});

    btClub = MakeJumpButton("btClub");
    btClub->setParent(StaffSheet);
    edClub = MakeBoldLabel("edClub");
    edClub->setParent(StaffSheet);
    addLine({btClub, edClub});

    EditsStaffPanel = MakeRaisedPanel(StaffSheet, "EditsStaffPanel");
    AddEditGrid(EditsStaffPanel, "edS", "laS", PersonalCaptions, {4, 4},
                [](int) { return Rating; });
    addLine({EditsStaffPanel});
    lines->addStretch(1);
}

void TStaffFrame::BuildPlayerSheet() {
    auto* lines = static_cast<QVBoxLayout*>(PlayerSheet->layout());
    EditsPGeneralPanel = MakeRaisedPanel(PlayerSheet, "EditsPGeneralPanel");
    AddEditGrid(EditsPGeneralPanel, "edPG", "laPG", GeneralCaptions, {5}, GeneralSettings);
    EditsPositionPanel = MakeRaisedPanel(PlayerSheet, "EditsPositionPanel");
    AddEditGrid(EditsPositionPanel, "edP", "laP", PositionCaptions, {4, 4, 4},
                [](int) { return Rating; });
    lines->addWidget(EditsPGeneralPanel, 0, Qt::AlignLeft);
    lines->addWidget(EditsPositionPanel, 0, Qt::AlignLeft);
    lines->addStretch(1);
}

void TStaffFrame::BuildNonPlayerSheet() {
    auto* lines = static_cast<QVBoxLayout*>(NonPlayerSheet->layout());
    EditsNGeneralPanel = MakeRaisedPanel(NonPlayerSheet, "EditsNGeneralPanel");
    // The column heights split the five values by kind: the two abilities stand in the first
    // column and the three reputations in the second.
    AddEditGrid(EditsNGeneralPanel, "edNG", "laNG", GeneralCaptions, {2, 3}, GeneralSettings);
    laFormation = MakeLabel("laFormation", QStringLiteral("Formation Preferred"));
    laFormation->setParent(NonPlayerSheet);
    // The text is only there until ShowRecord puts the formation's label in its place.
    edFormation = MakeLabel("edFormation", QStringLiteral("edFormation"));
    edFormation->setParent(NonPlayerSheet);
    laFormation->setBuddy(edFormation);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(EditsNGeneralPanel);
    auto* formation = new QVBoxLayout;
    auto* formationLine = new QHBoxLayout;
    formationLine->addWidget(laFormation);
    formationLine->addWidget(edFormation);
    formation->addLayout(formationLine);
    formation->addStretch(1);
    top->addLayout(formation);
    top->addStretch(1);
    lines->addLayout(top);

    EditsNAttributesPanel = MakeRaisedPanel(NonPlayerSheet, "EditsNAttributesPanel");
    AddEditGrid(EditsNAttributesPanel, "edNA", "laNA", AttributeCaptions, {7, 7, 7},
                [](int) { return Rating; });
    lines->addWidget(EditsNAttributesPanel, 0, Qt::AlignLeft);
    lines->addStretch(1);
}

void TStaffFrame::BuildPreferenceSheet() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    // Each entry holds a reference to the frame's label member, so assigning to Label in the loop
    // sets that member even though the array itself is const.
    const struct {
        const char* Name;
        const char* Caption;
        QLabel*& Label;
    } groups[] = {{"laFC", "Favorite Clubs", laFC},
                  {"laDC", "Disliked Clubs", laDC},
                  {"laFS", "Favorite Staff", laFS},
                  {"laDS", "Disliked Staff", laDS}};
    for (int g = 0; g < 4; ++g) {
        auto* group = new QVBoxLayout;
        group->setSpacing(3);
        groups[g].Label = MakeLabel(groups[g].Name, QString::fromLatin1(groups[g].Caption));
        groups[g].Label->setParent(PrefSheet);
        groups[g].Label->setAlignment(Qt::AlignHCenter);
        group->addWidget(groups[g].Label);
        for (int k = 0; k < 3; ++k) {
            // Group g and line k give the field's place among the twelve values. For g = 2 and k =
            // 1 that is 7, edFS2, in the "Favorite Staff" group, which stands in grid row 1,
            // column 0.
            qw::TComboEdit* field = MakePreferenceField(PreferenceNames[3 * g + k]);
            if (k == 0)
                groups[g].Label->setBuddy(field);
            group->addWidget(field);
        }
        grid->addLayout(group, g / 2, g % 2);
    }
    auto* lines = static_cast<QVBoxLayout*>(PrefSheet->layout());
    lines->addLayout(grid);
    lines->addStretch(1);
}

void TStaffFrame::BuildFilterRow() {
    struct TLimit {
        const char* LabelName;
        const char* Caption;
        const char* EditName;
        TNumberSettings Settings;
        QLabel*& Label;
        qw::TRxCalcEdit*& Edit;
    };
    // The reputation limit is an upper one, so its copy of the settings starts at the top of the
    // range. The two ability limits are lower ones and start at 1. Left untouched, the limits
    // therefore pass any player with both abilities at least 1 and a reputation of at most 10000.
    TNumberSettings reputation = Reputation;
    reputation.InitialValue = 10000;
    const TLimit limits[] = {
        {"Label1", "Ability >=", "sAbility", Ability, Label1, sAbility},
        {"Label2", "Potencial >=", "sPotencial", Ability, Label2, sPotencial},
        {"Label3", "Reputation <=", "sReputation", reputation, Label3, sReputation},
    };
    for (const TLimit& limit : limits) {
        limit.Label = new QLabel(QString::fromLatin1(limit.Caption), ButtonPanel);
        limit.Label->setObjectName(QLatin1String(limit.LabelName));
        limit.Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        limit.Edit = MakeStaffEdit(limit.EditName, limit.Settings);
        limit.Label->setBuddy(limit.Edit);
        AddToButtonRow(limit.Label,
                       limit.Label->fontMetrics().horizontalAdvance(limit.Label->text()) + 2, 3);
        AddToButtonRow(limit.Edit, limit.Edit->width(), 8);
    }
    btSearch = new QPushButton(QStringLiteral("Search"), ButtonPanel);
    btSearch->setObjectName(QStringLiteral("btSearch"));
    // The button takes what is left of the row, up to the width of the panel's buttons.
    AddToButtonRow(btSearch, std::min(btUpdate->width(), ButtonRowSpace()), 0);
    // The click signal does not tell a mouse click from a key press, and btSearchClick has to
    // treat them differently. The filter sees the press before the click is signalled and records
    // it in FSearchMousePress.
    btSearch->installEventFilter(this);
    connect(btSearch, &QPushButton::clicked, this,
            [this] { qw::Guarded([this] { btSearchClick(); }); });
}

// Keeps FSearchMousePress true from a press on the button until btSearchClick uses it up. A
// release outside the button has to clear it, or the next search started from the keyboard would
// be taken for a mouse click. The events are only watched and go on to the base class.
bool TStaffFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == btSearch && event->type() == QEvent::MouseButtonPress)
        FSearchMousePress = true;
    // Released off the button: no click follows.
    if (watched == btSearch && event->type() == QEvent::MouseButtonRelease &&
        !btSearch->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        FSearchMousePress = false;
    return TVirtualFrame::eventFilter(watched, event);
}

// ---- Lookups ----

void TStaffFrame::FillLookups() {
    // The list, the search keys, the name line and the staff preferences all read DisplayNames, so
    // the names are made before anything can ask for them.
    plStaffs->MakeDisplayNames();

    PersonalEdits = ChildrenNamed<qw::TRxCalcEdit>(this, "edS", 8);
    PlayerGeneralEdits = ChildrenNamed<qw::TRxCalcEdit>(this, "edPG", 5);
    NonPlayerGeneralEdits = ChildrenNamed<qw::TRxCalcEdit>(this, "edNG", 5);
    NonPlayerAttributeEdits = ChildrenNamed<qw::TRxCalcEdit>(this, "edNA", 21);
    PositionEdits = ChildrenNamed<qw::TRxCalcEdit>(this, "edP", 12);
    // The edit arrays are set afresh on every call, but the nation items further down are
    // appended. A second call would list every nation twice, so this runs once.
    PreferenceEdits.clear();
    for (const char* name : PreferenceNames)
        PreferenceEdits.push_back(findChild<qw::TComboEdit*>(QLatin1String(name)));

    // This item takes place 0, so nation n is item n + 1 in this picker, and showing and saving
    // shift by one to match. edNation has no such item: there the item number is the nation's
    // record number, which holds only while both are filled in table order.
    edSecondNation->AddItem(NoneText);
    const std::int32_t nations = HeldCount(*plNations);
    for (std::int32_t i = 0; i < nations; ++i) {
        const QString name =
            ShownText(FixedBytes(plNations->Records[static_cast<std::size_t>(i)].AltName));
        edNation->AddItem(name);
        edSecondNation->AddItem(name);
    }
}

// ---- List ----

std::int32_t TStaffFrame::RecordCount() const {
    return HeldCount(*plStaffs);
}

// The view points into DisplayNames and is good only while those strings stay unchanged. A record
// without a name gives an empty key; a negative number becomes a huge unsigned one and ends there
// too.
std::string_view TStaffFrame::SearchKey(std::int32_t r) const {
    const std::vector<std::string>& names = plStaffs->DisplayNames;
    return static_cast<std::size_t>(r) < names.size() ? std::string_view(names[r])
                                                      : std::string_view();
}

std::string TStaffFrame::ListText(std::int32_t r) const {
    return std::string(SearchKey(r));
}

// ---- Show ----

void TStaffFrame::SetSheetShown(QWidget* sheet, bool shown) {
    // The tab bar lays itself out and repaints whole on every call, a change or not.
    const int tab = StaffPages->indexOf(sheet);
    if (StaffPages->isTabVisible(tab) != shown)
        StaffPages->setTabVisible(tab, shown);
}

// Fills every control from record r, which must be a valid record number. SaveRecord later reads
// the same controls back, so whatever is shown here is what an unedited save stores.
void TStaffFrame::ShowRecord(std::int32_t r) {
    const TplStaff staff = plStaffs->Records[static_cast<std::size_t>(r)];
    edId->setText(QString::number(staff.ID));
    edId2->setText(QStringLiteral("%1 / %2").arg(staff.PlayerIdx).arg(staff.NonPlayerIdx));
    edName->setText(ShownText(SearchKey(r)));

    edNation->SetItemIndex(staff.Nation);
    btNation1->SetTag(staff.Nation);
    // The sum is made in 64 bits because adding one to the largest 32-bit link would overflow;
    // such a link selects no item. A link of -1 gives item 0, "none", and a link of 4 gives item
    // 5.
    const std::int64_t secondItem = static_cast<std::int64_t>(staff.SecondNation) + 1;
    edSecondNation->SetItemIndex(secondItem <= INT_MAX ? static_cast<int>(secondItem) : -1);
    btNation2->SetTag(staff.SecondNation);
    btNation2->setEnabled(staff.SecondNation > -1);

    edIntA->SetAsInteger(staff.InternationalCaps);
    edIntG->SetAsInteger(staff.InternationalGoals);
    const TGameDate born = staff.DateOfBirth;
    edDateOfBirth->SetDate(GameDateToDate(born));

    ShowClubLine(staff);
    ShowRun<std::int8_t>(staff, offsetof(TplStaff, PersonalAttributes), PersonalEdits);

    const TplPlayer* player = Linked(plStaffs->Players, staff.PlayerIdx);
    // Without a linked record the edits keep the values of an earlier one, but their tab is
    // hidden. Those values cannot be stored either: SaveRecord skips a link of -1 and refuses one
    // outside the table.
    if (player) {
        ShowRun<std::uint16_t>(*player, offsetof(TplPlayer, CurrentAbility), PlayerGeneralEdits);
        ShowRun<std::int8_t>(*player, offsetof(TplPlayer, Positions), PositionEdits);
    }
    SetSheetShown(PlayerSheet, player != nullptr);

    const TplNonPlayer* nonPlayer = Linked(plStaffs->NonPlayers, staff.NonPlayerIdx);
    if (nonPlayer) {
        ShowRun<std::uint16_t>(*nonPlayer, offsetof(TplNonPlayer, CurrentAbility),
                               NonPlayerGeneralEdits);
        ShowRun<std::uint8_t>(*nonPlayer, offsetof(TplNonPlayer, Attributes),
                              NonPlayerAttributeEdits);
        edFormation->setText(
            QString::fromStdString(LabelOf(FormationNames, nonPlayer->PreferredFormation)));
    }
    SetSheetShown(NonPlayerSheet, nonPlayer != nullptr);

    ShowPreferences(staff);
}

void TStaffFrame::ShowClubLine(const TplStaff& staff) {
    const std::int32_t club = staff.Club;
    if (club == -1) {
        edClub->setText(QStringLiteral("no club job"));
        btClub->setEnabled(false);
        return;
    }
    // A club past the table's end (damaged data) is never read: the line shows "none" alone,
    // without the job and squad.
    const TplClub* record = HeldRecord(*plClubs, club);
    if (!record) {
        edClub->setText(NoneText);
        btClub->setEnabled(false);
        return;
    }
    const std::string_view name = FixedBytes(record->ShortName);
    const std::string job = LabelOf(JobNames, staff.Job);
    const std::string squad = LabelOf(SquadNames, staff.Squad);
    edClub->setText(JoinedText({name, job, squad}));
    btClub->setEnabled(true);
    // The tag is set only when there is a club to jump to; on the two early returns the button is
    // disabled and still holds an older tag.
    btClub->SetTag(club);
}

void TStaffFrame::ShowPreferences(const TplStaff& staff) {
    const TplPreference* preference = Linked(*plPreferences, staff.PreferenceIdx);
    // The tags of an earlier record stay in FPreferenceTags here. SaveRecord does not use them for
    // this one, since its link is either -1 or refused.
    if (!preference) {
        SetSheetShown(PrefSheet, false);
        return;
    }
    // The fields hold only names, from which the links could not be recovered, so the raw values
    // are kept for SaveRecord to write back.
    std::memcpy(FPreferenceTags.data(),
                reinterpret_cast<const unsigned char*>(preference) + PreferenceValues,
                sizeof FPreferenceTags);
    const std::vector<std::string>& names = plStaffs->DisplayNames;
    for (std::size_t i = 0; i < PreferenceEdits.size() && i < FPreferenceTags.size(); ++i) {
        // The place decides the table. A tag of 12 at place 3 is club 12 and shows its short name;
        // at place 7 it is staff member 12 and shows the display name.
        const std::int32_t tag = FPreferenceTags[i];
        // A negative tag and a club outside the table both read as "none", yet FPreferenceTags
        // keeps the stored number, so saving does not turn it into -1.
        QString text = NoneText;
        if (tag > -1 && i < ClubPreferences) {
            // A club past the table's end reads as none, like every reference line.
            if (const TplClub* club = HeldRecord(*plClubs, tag))
                text = ShownText(FixedBytes(club->ShortName));
        } else if (tag > -1) {
            if (static_cast<std::size_t>(tag) >= names.size())
                throw rtl::ERangeError();
            text = ShownText(names[static_cast<std::size_t>(tag)]);
        }
        PreferenceEdits[i]->setText(text);
    }
    SetSheetShown(PrefSheet, true);
}

// ---- Save ----

void TStaffFrame::SaveRecord(std::int32_t p) {
    // This is a reference into the loaded table, so each assignment below changes the record in
    // memory at once. The controls must still hold record p, as nothing here compares them with
    // it.
    TplStaff& staff = plStaffs->Records[static_cast<std::size_t>(p)];
    // A link past its table's end can neither be stored into nor written: refuse before
    // anything changes.
    const std::int32_t playerIdx = staff.PlayerIdx;
    const std::int32_t nonPlayerIdx = staff.NonPlayerIdx;
    const std::int32_t preferenceIdx = staff.PreferenceIdx;
    CheckLink(plStaffs->Players, playerIdx);
    CheckLink(plStaffs->NonPlayers, nonPlayerIdx);
    CheckLink(*plPreferences, preferenceIdx);
    // A typed day that does not exist is refused before anything of the panel is stored.
    TGameDate born{};
    // The date is converted into a local value first, and the record receives it only further
    // down.
    DateToGameDate(born, edDateOfBirth->Date());

    // A picker without a chosen item shows a stored nation that it has no item for; that
    // value is kept, as nothing was chosen in its place.
    if (const int nation = edNation->ItemIndex(); nation != -1)
        staff.Nation = nation;
    // Item 0 is "none" and is stored as -1, and item 5 is stored as nation 4. An item number of -1
    // is something else: nothing is chosen, and the stored nation stays.
    if (const int second = edSecondNation->ItemIndex(); second != -1)
        staff.SecondNation = second - 1;
    staff.InternationalCaps = rtl::CheckedNarrow<std::uint8_t>(edIntA->AsInteger());
    staff.InternationalGoals = rtl::CheckedNarrow<std::uint8_t>(edIntG->AsInteger());
    staff.DateOfBirth = born;
    SaveRun<std::int8_t>(staff, offsetof(TplStaff, PersonalAttributes), PersonalEdits);

    // CheckLink has passed, so a link other than -1 is known to lie inside its table and can be
    // used as an index without another test. The same holds for the non-player and preference
    // links below.
    if (playerIdx != -1) {
        TplPlayer& player = plStaffs->Players.Records[static_cast<std::size_t>(playerIdx)];
        SaveRun<std::uint16_t>(player, offsetof(TplPlayer, CurrentAbility), PlayerGeneralEdits);
        SaveRun<std::int8_t>(player, offsetof(TplPlayer, Positions), PositionEdits);
    }
    if (nonPlayerIdx != -1) {
        TplNonPlayer& nonPlayer =
            plStaffs->NonPlayers.Records[static_cast<std::size_t>(nonPlayerIdx)];
        SaveRun<std::uint16_t>(nonPlayer, offsetof(TplNonPlayer, CurrentAbility),
                               NonPlayerGeneralEdits);
        SaveRun<std::uint8_t>(nonPlayer, offsetof(TplNonPlayer, Attributes),
                              NonPlayerAttributeEdits);
    }
    if (preferenceIdx != -1) {
        TplPreference& preference = plPreferences->Records[static_cast<std::size_t>(preferenceIdx)];
        // Writes back the whole block that ShowPreferences read. The preference fields are
        // read-only, so the links return as they were loaded.
        std::memcpy(reinterpret_cast<unsigned char*>(&preference) + PreferenceValues,
                    FPreferenceTags.data(), sizeof FPreferenceTags);
    }
    // Comes last because a value refused above leaves by an exception, and the record is then not
    // written.
    plStaffs->WriteRecord(p);
}

// ---- Player filter ----

void TStaffFrame::btSearchClick() {
    // A limit still being typed in is ended first, and one outside its range is refused with
    // its message: nothing is searched with it. A mouse press took the focus from it, which
    // has refused it already; a press that moves no focus refuses it here.
    const bool byMouse = std::exchange(FSearchMousePress, false);
    for (qw::TRxCalcEdit* limit : {sAbility, sPotencial, sReputation}) {
        if (!limit->IsEditing())
            continue;
        // With the ability limit's range of 1 to 200, a typed 250 ends a mouse search quietly
        // here, as losing the focus has already brought up the message. Started from the keyboard,
        // the same 250 goes on to CommitTyping, which refuses it.
        if (byMouse && (limit->Value() < limit->MinValue() || limit->Value() > limit->MaxValue()))
            return;
        limit->CommitTyping();
    }
    // The limits are read only after all three have been committed, so that text just typed
    // counts. They stay 64 bits wide, and the record's smaller fields are widened for the
    // comparison and not the limits cut down.
    const qint64 ability = sAbility->AsInteger();
    const qint64 potential = sPotencial->AsInteger();
    const qint64 reputation = sReputation->AsInteger();

    // This object lives until the function returns, so it also spans the ShowItem call at the end.
    const TRefill refill(*this);
    ClearItems();
    {
        // The inner block ends the batch before ShowItem runs.
        TFillBatch batch(*this);
        const std::int32_t count = RecordCount();
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t link = plStaffs->Records[static_cast<std::size_t>(i)].PlayerIdx;
            // Staff without a player record can never match, whatever the limits are.
            if (link < 0)
                continue;
            // A link past the player table's end names no player.
            const TplPlayer* player = HeldRecord(plStaffs->Players, link);
            // All three limits include their own value, and the reputation tested is the current
            // one, not the home or world one. With limits 120, 150 and 6000, a player of 120, 150
            // and 6000 is listed and one of 119, 180 and 3000 is not. The item added is the staff
            // record's number i, not the player link.
            if (player && player->CurrentAbility >= ability &&
                player->PotentialAbility >= potential && player->CurrentReputation <= reputation)
                AddItem(i);
        }
    }
    // An empty list reports "None found." and leaves the frame empty.
    ShowItem(0);
}
