#pragma once
// The staff page: one person with the staff record and, on tabs of their own, the player,
// non-player and preference records it links to; Save writes them together. The button panel
// also holds the player filter by ability, potential and reputation.
#include "editors/qnVirtualFrame.h"

#include <array>
#include <functional>
#include <vector>

class QTabWidget;
struct TplStaff;

namespace qw {
class TComboEdit;
class TDateEdit;
} // namespace qw

class TStaffFrame : public TVirtualFrame {
    Q_OBJECT
public:
    explicit TStaffFrame(QWidget* parent = nullptr);

    QLabel* edId2 = nullptr;
    QTabWidget* StaffPages = nullptr;
    QWidget* StaffSheet = nullptr;
    QWidget* PlayerSheet = nullptr;
    QWidget* NonPlayerSheet = nullptr;
    QWidget* PrefSheet = nullptr;

    // "Staff".
    QLabel* laBorn = nullptr;
    qw::TDateEdit* edDateOfBirth = nullptr;
    qw::TJumpButton* btNation1 = nullptr;
    qw::TComboBox* edNation = nullptr;
    qw::TJumpButton* btNation2 = nullptr;
    qw::TComboBox* edSecondNation = nullptr;
    QLabel* laIC = nullptr;
    qw::TRxCalcEdit* edIntA = nullptr;
    QLabel* laIG = nullptr;
    qw::TRxCalcEdit* edIntG = nullptr;
    qw::TJumpButton* btClub = nullptr;
    QLabel* edClub = nullptr;
    QFrame* EditsStaffPanel = nullptr; // edS0 .. edS7 with laS0 .. laS7

    // "Player".
    QFrame* EditsPGeneralPanel = nullptr; // edPG0 .. edPG4 with laPG0 .. laPG4
    QFrame* EditsPositionPanel = nullptr; // edP0 .. edP11 with laP0 .. laP11

    // "Non-Player".
    QFrame* EditsNGeneralPanel = nullptr; // edNG0 .. edNG4 with laNG0 .. laNG4
    QLabel* laFormation = nullptr;
    QLabel* edFormation = nullptr;
    QFrame* EditsNAttributesPanel = nullptr; // edNA0 .. edNA20 with laNA0 .. laNA20

    // "Preferences": edFC1 .. edDS3 under their group captions.
    QLabel* laFC = nullptr;
    QLabel* laDC = nullptr;
    QLabel* laFS = nullptr;
    QLabel* laDS = nullptr;

    // The player filter in the button panel, after "Save".
    QLabel* Label1 = nullptr;
    qw::TRxCalcEdit* sAbility = nullptr;
    QLabel* Label2 = nullptr;
    qw::TRxCalcEdit* sPotencial = nullptr;
    QLabel* Label3 = nullptr;
    qw::TRxCalcEdit* sReputation = nullptr;
    QPushButton* btSearch = nullptr;

    // The edits that show and save the records' runs of values, element i for element i of
    // the run; empty until FillLookups.
    using TEditArray = std::vector<qw::TRxCalcEdit*>;
    TEditArray PersonalEdits;           // TplStaff.PersonalAttributes
    TEditArray PlayerGeneralEdits;      // TplPlayer, the five abilities and reputations
    TEditArray NonPlayerGeneralEdits;   // the same five of TplNonPlayer
    TEditArray NonPlayerAttributeEdits; // TplNonPlayer.Attributes
    TEditArray PositionEdits;           // TplPlayer.Positions
    // The twelve preference values in record order: favourite and disliked clubs, then
    // favourite and disliked staff.
    std::vector<qw::TComboEdit*> PreferenceEdits;

    // Once per run, after every table is loaded: builds the display names, the edit arrays
    // and the items of the nation pickers.
    void FillLookups();

    // The stored preference value that preference field i shows.
    std::int32_t PreferenceTag(std::size_t i) const { return FPreferenceTags.at(i); }

    // Lists the players within the three limits of the filter row and shows the first.
    void btSearchClick();

protected:
    std::int32_t RecordCount() const override;
    std::string_view SearchKey(std::int32_t r) const override;
    std::string ListText(std::int32_t r) const override;
    void ShowRecord(std::int32_t r) override;
    void SaveRecord(std::int32_t p) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildIdLine();
    void BuildPages();
    void BuildStaffSheet();
    void BuildPlayerSheet();
    void BuildNonPlayerSheet();
    void BuildPreferenceSheet();
    void BuildFilterRow();

    void ShowClubLine(const TplStaff& staff);
    void ShowPreferences(const TplStaff& staff);
    void SetSheetShown(QWidget* sheet, bool shown);

    // Layout helpers.
    QWidget* AddSheet(const char* name, const QString& caption);
    QFrame* MakeRaisedPanel(QWidget* sheet, const char* name);
    // Numeric edits with their captions at their left, in columns of the given heights,
    // filled column by column: edits <editPrefix>0.., captions <labelPrefix>0...
    void AddEditGrid(QFrame* panel, const char* editPrefix, const char* labelPrefix,
                     const std::vector<const char*>& captions,
                     const std::vector<int>& columnHeights,
                     const std::function<TNumberSettings(int)>& settingsOf);
    qw::TRxCalcEdit* MakeStaffEdit(const char* name, const TNumberSettings& settings);
    // Puts a control at the right end of the id line.
    void AddToIdLine(QWidget* control);
    // Puts a control of the given width to the right of the last one in the button panel's
    // row, and the free width that is then left of that row.
    void AddToButtonRow(QWidget* control, int width, int gapAfter);
    int ButtonRowSpace() const;
    qw::TComboEdit* MakePreferenceField(const char* name);

    // The settings of the page's numeric edits.
    static const TNumberSettings Rating, Ability, Reputation, Count;
    static TNumberSettings GeneralSettings(int i);

    std::array<std::int32_t, 12> FPreferenceTags{};
    int FButtonRowLeft = 0;
    // The mouse is pressing Search: the press took the focus from the filter row.
    bool FSearchMousePress = false;
};
