#pragma once
// The common editor page: the list of matches at the left, the edit panel with the shown
// record, and the bottom strip with the search box, "View All" and the button panel with
// "Save". The search, View All, show and save run here once for every editor; a derived frame
// names its table, its search key, its list text, its controls and its show and save steps.
#include "platform/widgets/qnJumpButton.h"
#include "store/qnSearch.h"
#include "store/qnTable.h"

#include <QFrame>
#include <QLabel>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QHBoxLayout;
class QLineEdit;
class QListView;
class QPushButton;
class QVBoxLayout;

namespace qw {
class TComboBox;
class TRxCalcEdit;
} // namespace qw

class TItemsListModel;

// The number of records of a table that are really held in memory: a load that failed
// midway may leave RecCount and Records apart, and no loop may read past the records.
template <class R> std::int32_t HeldCount(const TplReadTable<R>& table) {
    const auto held = static_cast<std::int64_t>(table.Records.size());
    return static_cast<std::int32_t>(table.RecCount < held ? table.RecCount : held);
}

// Record i of a table, or nullptr when i is no record of it (a reference of damaged data).
template <class R> const R* HeldRecord(const TplReadTable<R>& table, std::int64_t i) {
    if (i < 0 || i >= HeldCount(table))
        return nullptr;
    return &table.Records[static_cast<std::size_t>(i)];
}
template <class R> R* HeldRecord(TplReadTable<R>& table, std::int64_t i) {
    if (i < 0 || i >= HeldCount(table))
        return nullptr;
    return &table.Records[static_cast<std::size_t>(i)];
}

class TVirtualFrame : public QFrame {
    Q_OBJECT
public:
    explicit TVirtualFrame(QWidget* parent = nullptr);
    ~TVirtualFrame() override;

    QListView* ItemsList = nullptr;
    QFrame* EditPanel = nullptr;
    QFrame* ButtonPanel = nullptr;
    QPushButton* btUpdate = nullptr;
    QLineEdit* SearchEdit = nullptr;
    QFrame* BottomPanel = nullptr;
    QPushButton* btLoadAll = nullptr;
    QLabel* edId = nullptr;
    QLabel* edName = nullptr;

    // Hides the panels and empties the list and RecordIndexes.
    void ClearItems();
    // Appends a record position and its list line.
    virtual void AddItem(std::int32_t RecordIndex);
    // Shows the record behind list line ListPosition. On an empty list it reports that
    // nothing was found; a position outside a list with lines raises ERangeError before any
    // control changes, and so does a listed position that is no record of the table.
    virtual void ShowItem(std::int32_t ListPosition);
    // Lists every record whose search key holds the search box's text and shows the first.
    virtual void SearchItems();
    void HidePanels();
    void ShowPanels();
    // Entry k is the table position of the record on list line k.
    const std::vector<std::int32_t>& RecordIndexes() const { return FRecordIndexes; }
    // The text of list line k, as the list draws it.
    QString LineText(int line) const;
    // The table position of the record on the panel; -1 before any record was shown.
    std::int32_t ShownRecord() const { return FShownRecord; }

    // Handlers of the page's controls.
    void ItemsListClick(int line);
    void SEditKeyPress(int key);
    void btLoadAllClick();
    void btUpdateClick();
    void ExitOfComboBox(qw::TComboBox* box);

    // While one lives, AddItem appends without telling the list each time; the list learns
    // of all lines at once when the last one ends. For callers that add many records.
    class TFillBatch {
    public:
        explicit TFillBatch(TVirtualFrame& frame);
        ~TFillBatch();
        TFillBatch(const TFillBatch&) = delete;
        TFillBatch& operator=(const TFillBatch&) = delete;

    private:
        TVirtualFrame& FFrame;
    };

    // A new list with a record shown, as a search, View All, a jump or a relation list make
    // it (ClearItems, AddItem, ShowItem), while one lives: the panels that ClearItems hides
    // stay on screen until it ends, and are hidden then unless a record was shown meanwhile.
    // The page is then drawn once, not taken down and built up again. A message from the
    // frame hides them first.
    class TRefill {
    public:
        explicit TRefill(TVirtualFrame& frame);
        ~TRefill();
        TRefill(const TRefill&) = delete;
        TRefill& operator=(const TRefill&) = delete;

    private:
        TVirtualFrame& FFrame;
    };

protected:
    // What a derived frame says about its table.
    virtual std::int32_t RecordCount() const = 0;
    virtual std::string_view SearchKey(std::int32_t r) const = 0;
    // True when record r is a hit of the search.
    virtual bool Matches(std::int32_t r, const TTextSearch& search) const;
    // The list line of record r, in the savegame's code page.
    virtual std::string ListText(std::int32_t r) const = 0;
    virtual QString NoHitMessage() const;
    // Fills edId, edName and the frame's controls from record r (always a record).
    virtual void ShowRecord(std::int32_t r) = 0;
    // Copies the controls into record p and writes it at position p. p is the position of
    // the record the panel shows, whatever its ID field holds, and always a record.
    virtual void SaveRecord(std::int32_t p) = 0;

    bool HasRecord(std::int32_t r) const { return r >= 0 && r < RecordCount(); }

    // Layout helpers for the derived frames: a new line of controls, left to right, at the
    // bottom of the edit panel; a button to the right of the last one in the button panel;
    // labels in the page's fonts.
    void AddEditLine(std::initializer_list<QWidget*> controls);
    // A control aligned to the edit panel's bottom: below every line, its bottom edge on the
    // panel's, at the lines' left margin.
    void AddBottomControl(QWidget* control);
    void AddListButton(QPushButton* button);
    QLabel* MakeLabel(const char* name, const QString& caption);
    QLabel* MakeBoldLabel(const char* name);
    qw::TJumpButton* MakeJumpButton(const char* name);
    struct TNumberSettings {
        double MinValue;
        double MaxValue;
        int DecimalPlaces;
        const char* DisplayFormat;
        int MaxLength;
        bool ZeroEmpty;
        double InitialValue;
    };
    qw::TRxCalcEdit* MakeNumberEdit(const char* name, const TNumberSettings& settings);
    void BindComboExit(qw::TComboBox* box);
    // Gives the captions one width, that of the widest, so that the controls right of them
    // stand one under the other.
    static void AlignCaptions(std::initializer_list<QLabel*> captions);
    // Tab goes through the controls in this order.
    void SetTabOrder(std::initializer_list<QWidget*> controls);

    // A reference line: the text of the referenced record in the line, the jump button
    // enabled. A reference that names no held record (none, or past the table in damaged
    // data) is never read: the line shows noneText and the button is off. The button's Tag
    // takes the stored reference as it is, or, with TTagRule::OnlyWhenShown, only when a record is
    // shown (a disabled button then keeps the Tag it had). Returns the record, or nullptr.
    enum class TTagRule { Stored, OnlyWhenShown };
    template <class R, class TextOf>
    static const R* ShowReference(const TplReadTable<R>& table, std::int32_t index, QLabel* line,
                                  qw::TJumpButton* button, TextOf textOf,
                                  const QString& noneText = QStringLiteral("none"),
                                  TTagRule tagRule = TTagRule::Stored) {
        const R* record = HeldRecord(table, index);
        if (record || tagRule == TTagRule::Stored)
            button->SetTag(index);
        button->setEnabled(record != nullptr);
        line->setText(record ? ShownText(textOf(*record)) : noneText);
        return record;
    }

    // A record text (savegame code page) as shown, and text fields joined by " / ".
    static QString ShownText(std::string_view bytes);
    static QString JoinedText(std::initializer_list<std::string_view> parts);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildBottomPanel();
    void BuildEditPanel();
    void BuildItemsList();
    void ShowNoHits();
    void HidePanelsNow();

    friend class TItemsListModel;
    TItemsListModel* FModel = nullptr;
    QVBoxLayout* FEditLines = nullptr;
    std::vector<std::int32_t> FRecordIndexes;
    int FFillDepth = 0;
    int FRefillDepth = 0;
    bool FHidePending = false;
    int FNextButtonLeft = 0;
    // False from the moment ShowItem starts changing the panel until it has shown a record
    // whole; Save refuses to write a panel that mixes two records.
    bool FShownWhole = false;
    std::int32_t FShownRecord = -1;
    bool FMovedSincePress = false;
};
