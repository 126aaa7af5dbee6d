#include "editors/qnVirtualFrame.h"

#include "platform/runtime/RtlErrors.h"
#include "platform/widgets/qnCodePage.h"
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnDialogs.h"
#include "platform/widgets/qnFonts.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnRxCalcEdit.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int FrameWidth = 684;
constexpr int FrameHeight = 407;
constexpr int ListWidth = 171;
constexpr int BottomHeight = 62;
constexpr int SearchWidth = 161;
constexpr int ButtonWidth = 86;
constexpr int ButtonHeight = 21;
// Leaves 684 - 509 = 175 pixels at the left of the bottom strip, enough for the search edit, which
// ends at 8 + 161 = 169.
constexpr int ButtonPanelWidth = 509;
constexpr int Gap = 8;

} // namespace

// The list's lines are the frame's record positions; a line's text is made only when the
// view draws it, so a list of every record costs no more than the positions themselves.
class TItemsListModel final : public QAbstractListModel {
public:
    explicit TItemsListModel(TVirtualFrame& frame) : QAbstractListModel(&frame), FFrame(frame) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // The list is flat: a valid parent is a line, and a line has no children.
        return parent.isValid() ? 0 : static_cast<int>(FFrame.FRecordIndexes.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
            return {};
        return FFrame.LineText(index.row());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // The frame changes its positions only between these calls.
    void BeginChange() { beginResetModel(); }
    void EndChange() { endResetModel(); }
    // First and last row are the same because one line is inserted; row must be the list's size
    // before the position is appended.
    void BeginAppend(int row) { beginInsertRows(QModelIndex(), row, row); }
    void EndAppend() { endInsertRows(); }

private:
    TVirtualFrame& FFrame;
};

// Every line of the list has the height of a line of text and no width of its own, so that it
// takes the width of the list: a line too long for it is cut with "…", on every page alike,
// whatever line the view sizes the others by, and the list never scrolls sideways.
class TItemsLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {1, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

// The list of matches. Only the user moves its current line: a key or a mouse press. The view
// also makes the first line current when the focus enters it; that shows nothing, or the
// unsaved edits on the panel would be lost to a Tab.
class TItemsListView final : public QListView {
public:
    using QListView::QListView;
    bool UserMoving() const { return FUserMoving; }

protected:
    // The base handler emits currentChanged before it returns, so the flag is still set when the
    // frame's slot asks UserMoving.
    void keyPressEvent(QKeyEvent* event) override {
        const TMoving moving(FUserMoving);
        QListView::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const TMoving moving(FUserMoving);
        QListView::mousePressEvent(event);
    }
    // Dragging with the button held can move the current line too, which counts as the user's
    // move.
    void mouseMoveEvent(QMouseEvent* event) override {
        const TMoving moving(FUserMoving);
        QListView::mouseMoveEvent(event);
    }

private:
    // Puts back the former value instead of false, so a handler entered inside another does not
    // end the outer one's mark, and an early exit cannot leave the flag set.
    struct TMoving {
        explicit TMoving(bool& flag) : Flag(flag), Was(flag) { Flag = true; }
        ~TMoving() { Flag = Was; }
        bool& Flag;
        bool Was;
    };
    bool FUserMoving = false;
};

TVirtualFrame::TVirtualFrame(QWidget* parent) : QFrame(parent) {
    setFixedSize(FrameWidth, FrameHeight);
    setFont(qw::TahomaFont(8));

    // The three parts must exist before the layouts below take them and before HidePanels touches
    // them.
    BuildItemsList();
    BuildEditPanel();
    BuildBottomPanel();

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(ItemsList);
    body->addWidget(EditPanel, 1);

    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addLayout(body, 1);
    frameLayout->addWidget(BottomPanel);

    HidePanels();
}

TVirtualFrame::~TVirtualFrame() = default;

void TVirtualFrame::BuildItemsList() {
    auto* view = new TItemsListView(this);
    ItemsList = view;
    ItemsList->setObjectName(QStringLiteral("ItemsList"));
    ItemsList->setFixedWidth(ListWidth);
    ItemsList->setUniformItemSizes(true);
    ItemsList->setItemDelegate(new TItemsLineDelegate(ItemsList));
    ItemsList->setTextElideMode(Qt::ElideRight);
    ItemsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ItemsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ItemsList->setSelectionMode(QAbstractItemView::SingleSelection);
    FModel = new TItemsListModel(*this);
    ItemsList->setModel(FModel);
    ItemsList->viewport()->installEventFilter(this);

    // A line is shown when the user moves to it or clicks it; a click that moved to a line
    // has shown it already.
    connect(ItemsList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, view](const QModelIndex& current) {
                if (!current.isValid() || !view->UserMoving())
                    return;
                FMovedSincePress = true;
                qw::Guarded([&] { ItemsListClick(current.row()); });
            });
    connect(ItemsList, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (!index.isValid() || FMovedSincePress)
            return;
        qw::Guarded([&] { ItemsListClick(index.row()); });
    });
}

void TVirtualFrame::BuildEditPanel() {
    EditPanel = new QFrame(this);
    EditPanel->setObjectName(QStringLiteral("EditPanel"));
    EditPanel->setFrameShape(QFrame::NoFrame);
    FEditLines = new QVBoxLayout(EditPanel);
    FEditLines->setContentsMargins(Gap, Gap, Gap, Gap);
    FEditLines->setSpacing(6);
    // AddEditLine inserts before the last layout item, so this stretch must be in place before the
    // first line is added.
    FEditLines->addStretch(1);

    edId = MakeBoldLabel("edId");
    edId->setText(QStringLiteral("edId"));
    edName = MakeBoldLabel("edName");
    edName->setText(QStringLiteral("edName"));
    AddEditLine({edId});
    AddEditLine({edName});
}

void TVirtualFrame::BuildBottomPanel() {
    BottomPanel = new QFrame(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setFrameShape(QFrame::NoFrame);
    BottomPanel->setFixedHeight(BottomHeight);

    SearchEdit = new QLineEdit(BottomPanel);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setGeometry(Gap, Gap, SearchWidth, ButtonHeight);
    SearchEdit->installEventFilter(this);

    btLoadAll = new QPushButton(QStringLiteral("View All"), BottomPanel);
    btLoadAll->setObjectName(QStringLiteral("btLoadAll"));
    btLoadAll->setGeometry(Gap, Gap + ButtonHeight + 5, ButtonWidth, ButtonHeight);
    connect(btLoadAll, &QPushButton::clicked, this,
            [this] { qw::Guarded([this] { btLoadAllClick(); }); });

    ButtonPanel = new QFrame(BottomPanel);
    ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    ButtonPanel->setFrameShape(QFrame::NoFrame);
    ButtonPanel->setGeometry(FrameWidth - ButtonPanelWidth, 0, ButtonPanelWidth, BottomHeight);

    btUpdate = new QPushButton(QStringLiteral("Save"));
    btUpdate->setObjectName(QStringLiteral("btUpdate"));
    AddListButton(btUpdate);
    connect(btUpdate, &QPushButton::clicked, this,
            [this] { qw::Guarded([this] { btUpdateClick(); }); });
}

void TVirtualFrame::AddEditLine(std::initializer_list<QWidget*> controls) {
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    for (QWidget* control : controls)
        line->addWidget(control);
    line->addStretch(1);
    // Lines go above the stretch that keeps them at the top of the panel.
    FEditLines->insertLayout(FEditLines->count() - 1, line);
}

void TVirtualFrame::AddBottomControl(QWidget* control) {
    // After the stretch, and no margin under it.
    QMargins margins = FEditLines->contentsMargins();
    margins.setBottom(0);
    FEditLines->setContentsMargins(margins);
    FEditLines->addWidget(control, 0, Qt::AlignLeft);
}

// Places buttons from left to right in the order of the calls: starting from 0, the first stands
// at 8 and moves the mark to 94, the second at 102.
void TVirtualFrame::AddListButton(QPushButton* button) {
    button->setParent(ButtonPanel);
    button->setGeometry(FNextButtonLeft + Gap, Gap, ButtonWidth, ButtonHeight);
    FNextButtonLeft += Gap + ButtonWidth;
}

QLabel* TVirtualFrame::MakeLabel(const char* name, const QString& caption) {
    auto* label = new QLabel(caption, EditPanel);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLabel* TVirtualFrame::MakeBoldLabel(const char* name) {
    auto* label = MakeLabel(name, QString::fromLatin1(name));
    label->setFont(qw::TahomaFont(8, true));
    return label;
}

qw::TJumpButton* TVirtualFrame::MakeJumpButton(const char* name) {
    auto* button = new qw::TJumpButton(EditPanel);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

qw::TRxCalcEdit* TVirtualFrame::MakeNumberEdit(const char* name, const TNumberSettings& settings) {
    auto* edit = new qw::TRxCalcEdit(EditPanel);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetMinValue(settings.MinValue);
    edit->SetMaxValue(settings.MaxValue);
    edit->SetDecimalPlaces(settings.DecimalPlaces);
    edit->SetDisplayFormat(QString::fromLatin1(settings.DisplayFormat));
    edit->setMaxLength(settings.MaxLength);
    edit->SetZeroEmpty(settings.ZeroEmpty);
    edit->SetCheckOnExit(true);
    // The value goes in last, once the limits, decimals and format that apply to it are set.
    edit->SetValue(settings.InitialValue);
    // Two widths serve the numeric edits: a length of 4 still gets 65 pixels, 5 gets 121.
    edit->setFixedWidth(settings.MaxLength > 4 ? 121 : 65);
    return edit;
}

QString TVirtualFrame::ShownText(std::string_view bytes) {
    return qw::RecordText(bytes);
}

// Joins the raw bytes and converts them once at the end. An empty part keeps its separator: "A",
// "" and "B" give "A /  / B".
QString TVirtualFrame::JoinedText(std::initializer_list<std::string_view> parts) {
    std::string line;
    bool first = true;
    for (std::string_view part : parts) {
        // A flag and not a test for an empty line, since the first part may itself be empty and
        // the second still needs its separator.
        if (!first)
            line += " / ";
        line += part;
        first = false;
    }
    return ShownText(line);
}

// Gives the captions the width of the widest one, so that the controls after them start at the
// same place on their lines.
void TVirtualFrame::AlignCaptions(std::initializer_list<QLabel*> captions) {
    int width = 0;
    for (const QLabel* caption : captions)
        width = std::max(width, caption->sizeHint().width());
    for (QLabel* caption : captions)
        caption->setMinimumWidth(width);
}

void TVirtualFrame::SetTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

void TVirtualFrame::BindComboExit(qw::TComboBox* box) {
    connect(box, &qw::TComboBox::Exited, this,
            [this, box] { qw::Guarded([&] { ExitOfComboBox(box); }); });
}

bool TVirtualFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SearchEdit && event->type() == QEvent::KeyPress) {
        // The search runs before the edit handles the key.
        const int key = static_cast<QKeyEvent*>(event)->key();
        qw::Guarded([&] { SEditKeyPress(key); });
        return false; // the edit still gets its key
    }
    if (watched == ItemsList->viewport() && event->type() == QEvent::MouseButtonPress)
        FMovedSincePress = false;
    return QFrame::eventFilter(watched, event);
}

// During a refill the hiding is only noted. If a record is then shown, ShowPanels drops the note
// and the panels stay up throughout; otherwise the end of the refill hides them.
void TVirtualFrame::HidePanels() {
    if (FRefillDepth > 0) {
        FHidePending = true;
        return;
    }
    HidePanelsNow();
}

void TVirtualFrame::HidePanelsNow() {
    FHidePending = false;
    EditPanel->hide();
    ButtonPanel->hide();
    ItemsList->hide();
}

TVirtualFrame::TRefill::TRefill(TVirtualFrame& frame) : FFrame(frame) {
    ++FFrame.FRefillDepth;
}

// Also runs when an exception leaves the refill, so a record that could not be shown does not
// leave the old panels standing over a new list.
TVirtualFrame::TRefill::~TRefill() {
    if (--FFrame.FRefillDepth == 0 && FFrame.FHidePending)
        FFrame.HidePanelsNow();
}

void TVirtualFrame::ShowPanels() {
    FHidePending = false;
    EditPanel->show();
    ButtonPanel->show();
    ItemsList->show();
}

void TVirtualFrame::ClearItems() {
    HidePanels();
    // A new list starts at its first line, as a freshly filled list does: the view would
    // otherwise keep the place it was scrolled to, out of step with the record shown.
    ItemsList->scrollToTop();
    if (FFillDepth > 0) {
        FRecordIndexes.clear();
        return;
    }
    FModel->BeginChange();
    FRecordIndexes.clear();
    FModel->EndChange();
}

void TVirtualFrame::AddItem(std::int32_t RecordIndex) {
    if (FFillDepth > 0) {
        FRecordIndexes.push_back(RecordIndex);
        return;
    }
    // The view has to be told of the new row before the list grows, hence the size is taken before
    // push_back.
    FModel->BeginAppend(static_cast<int>(FRecordIndexes.size()));
    FRecordIndexes.push_back(RecordIndex);
    FModel->EndAppend();
}

// Only the outermost batch opens and closes the model's reset. Additions in between are plain
// push_backs, so filling a long list costs the view one update instead of one for each line.
TVirtualFrame::TFillBatch::TFillBatch(TVirtualFrame& frame) : FFrame(frame) {
    if (FFrame.FFillDepth++ == 0)
        FFrame.FModel->BeginChange();
}

TVirtualFrame::TFillBatch::~TFillBatch() {
    if (--FFrame.FFillDepth == 0)
        FFrame.FModel->EndChange();
}

// Answers the view while it draws, so a bad line or position gives an empty text here, where
// ShowItem throws.
QString TVirtualFrame::LineText(int line) const {
    if (line < 0 || static_cast<std::size_t>(line) >= FRecordIndexes.size())
        return {};
    const std::int32_t r = FRecordIndexes[static_cast<std::size_t>(line)];
    // A position that is no record of the table has no text to read.
    if (!HasRecord(r))
        return {};
    return ShownText(ListText(r));
}

void TVirtualFrame::ShowNoHits() {
    // Hides at once even during a refill; the delayed hiding would come only after the message.
    HidePanelsNow();
    qw::ShowMessage(NoHitMessage());
}

QString TVirtualFrame::NoHitMessage() const {
    return QStringLiteral("None found.");
}

bool TVirtualFrame::Matches(std::int32_t r, const TTextSearch& search) const {
    return search.Matches(SearchKey(r));
}

// Shows the record at a list position, not at a table position. Both range checks come before any
// state changes, so a refused position leaves FShownRecord and FShownWhole as they were.
void TVirtualFrame::ShowItem(std::int32_t ListPosition) {
    // An empty list has nothing to show: the same as a search without hits.
    if (FRecordIndexes.empty()) {
        ShowNoHits();
        return;
    }
    if (ListPosition < 0 || static_cast<std::size_t>(ListPosition) >= FRecordIndexes.size())
        throw rtl::ERangeError();
    const std::int32_t r = FRecordIndexes[static_cast<std::size_t>(ListPosition)];
    if (!HasRecord(r))
        throw rtl::ERangeError();
    // Stays false if ShowRecord throws halfway, and btUpdateClick then refuses to save a panel
    // that mixes two records.
    FShownWhole = false;
    FShownRecord = r;
    ShowRecord(r);
    ShowPanels();
    FShownWhole = true;
}

void TVirtualFrame::SearchItems() {
    const TRefill refill(*this);
    ClearItems();
    HidePanels();
    // A text with a character outside the savegame's code page cannot occur in a record.
    const std::optional<std::string> needle = qw::RecordBytes(SearchEdit->text());
    // An empty text, or one that cannot be converted, lists nothing and ends in the message for no
    // hits, not in a list of all records.
    if (needle && !needle->empty()) {
        const TTextSearch search(*needle);
        // The batch ends with this block, before ShowItem, so the view already knows the new lines
        // when the first is shown.
        TFillBatch batch(*this);
        const std::int32_t count = RecordCount();
        for (std::int32_t i = 0; i < count; ++i)
            if (Matches(i, search))
                AddItem(i);
    }
    if (FRecordIndexes.empty())
        ShowNoHits();
    else
        ShowItem(0);
}

void TVirtualFrame::btLoadAllClick() {
    const TRefill refill(*this);
    ClearItems();
    HidePanels();
    {
        TFillBatch batch(*this);
        const std::int32_t count = RecordCount();
        // A negative count must not reach the cast: -1 would become the largest size_t and reserve
        // would throw.
        FRecordIndexes.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
        for (std::int32_t i = 0; i < count; ++i)
            AddItem(i);
    }
    // With no records in the table this ends in ShowNoHits, like a search without matches.
    ShowItem(0);
}

// Saves in steps that can each stop it: the record must have been shown whole, its position must
// still exist, and typing in progress must be accepted. SaveRecord comes last so that a stop
// before it stores nothing.
void TVirtualFrame::btUpdateClick() {
    if (!FShownWhole) {
        qw::ShowMessage(QStringLiteral("Record not shown completely. Show it again to save it."));
        return;
    }
    // The panel's record is written where it was read. edId may show a stored ID, which in
    // damaged data names another record or none: writing by it would report a save that
    // never happened.
    if (!HasRecord(FShownRecord))
        throw rtl::ERangeError();
    // A press of Save that took no focus (a key shortcut, a screen reader) leaves the edit
    // being typed in untested: end it first, so that a refused value stores nothing.
    for (qw::TRxCalcEdit* edit : EditPanel->findChildren<qw::TRxCalcEdit*>())
        edit->CommitTyping();
    // So does the editable picker being typed in: text that is no choice is refused with the
    // picker's exit test, and nothing is stored.
    for (qw::TComboBox* box : EditPanel->findChildren<qw::TComboBox*>()) {
        // Index -1 means the text matches no item. The focus test limits this to the picker in
        // use; a picker without focus may stand at -1 and does not block the save.
        if (box->isEditable() && box->hasFocus() && box->ItemIndex() == -1) {
            ExitOfComboBox(box);
            // ExitOfComboBox has just put the picker on its first item, which the user did not
            // choose, so saving waits for another press.
            return;
        }
    }
    SaveRecord(FShownRecord);
}

void TVirtualFrame::ItemsListClick(int line) {
    ShowItem(line);
}

void TVirtualFrame::SEditKeyPress(int key) {
    // Qt reports the main Return key and the keypad's Enter as different keys.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        SearchItems();
}

// Falls back to the first item after the message, so a picker that has items is not left without a
// choice.
void TVirtualFrame::ExitOfComboBox(qw::TComboBox* box) {
    if (box->ItemIndex() == -1) {
        qw::ShowMessage(QStringLiteral("Choose value from list!"));
        box->SetItemIndex(0);
    }
}
