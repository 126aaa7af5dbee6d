#include "platform/widgets/qnComboBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include <utility>

namespace qw {

TComboBox::TComboBox(QWidget* parent, bool editable) : QComboBox(parent) {
    setMaxVisibleItems(8);
    // The pages give their pickers a width: sizing one by its items would measure the text
    // of every item (the city picker holds thousands) on its first show. A page whose
    // picker holds a few fixed items and no width of its own asks for that sizing itself.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // That policy keeps room for an icon beside the text. No item has one: no room is kept,
    // so the picker stays as high as its text.
    setIconSize(QSize(0, 0));
    setEditable(editable);
    if (editable) {
        // Typed text is never added to the items nor completed into one: a value comes
        // from the list or is no value.
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        // Its drop-down list is a plain list whose lines all have one height: the list's
        // layout measures one item, not each. (A drop-down picker keeps Qt's sizing: a style
        // may draw its list as a menu, whose line size depends on where the line is laid.)
        if (auto* list = qobject_cast<QListView*>(view()))
            list->setUniformItemSizes(true);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { FTyped = true; });
    }
    connect(this, &QComboBox::activated, this, [this] { FTyped = false; });
}

int TComboBox::ItemIndex() const {
    return FTyped ? -1 : currentIndex();
}

void TComboBox::SetItemIndex(int index) {
    FTyped = false;
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    if (currentIndex() < 0 && isEditable())
        lineEdit()->clear();
}

void TComboBox::AddItem(const QString& text) {
    addItem(text);
}

void TComboBox::EndTyping() {
    if (FEntered)
        emit Exited();
}

void TComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    FEntered = true;
}

void TComboBox::focusOutEvent(QFocusEvent* event) {
    // Qt picks the item whose text was typed when the edit is finished; a typed text stays
    // typed text here.
    const bool typed = FTyped;
    QComboBox::focusOutEvent(event);
    FTyped = typed;
    // Opening its own list, a menu, a box or another window is not leaving the picker.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
        QApplication::activePopupWidget())
        return;
    // A picker that never had the focus is not left: the focus was taken back before it
    // arrived (a refused value in the field before it).
    if (!std::exchange(FEntered, false))
        return;
    emit Exited();
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    const bool finishing = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool typed = FTyped;
    QComboBox::keyPressEvent(event);
    if (finishing)
        FTyped = typed;
}

} // namespace qw
