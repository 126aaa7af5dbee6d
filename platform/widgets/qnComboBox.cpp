#include "platform/widgets/qnComboBox.h"

namespace qw {

TComboBox::TComboBox(QWidget* parent, bool editable) : QComboBox(parent) {
    setEditable(editable);
}
int TComboBox::ItemIndex() const {
    return currentIndex();
}
void TComboBox::SetItemIndex(int index) {
    setCurrentIndex(index);
}
void TComboBox::AddItem(const QString& text) {
    addItem(text);
}
void TComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
}
bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
    return QComboBox::eventFilter(watched, event);
}

} // namespace qw
