#pragma once
// Picker: a drop-down list, or an editable picker whose text may also be typed.
#include <QComboBox>

namespace qw {

class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr, bool editable = false);

    // The chosen item, -1 when none is. In an editable picker, typing text drops the choice
    // (even text equal to an item's); choosing an item from the list or with the arrow keys
    // makes it again.
    int ItemIndex() const;
    // Selects the item; -1, and any index that names no item, leaves no item selected and
    // the text empty.
    void SetItemIndex(int index);
    void AddItem(const QString& text);
    int ItemCount() const { return count(); }
    // Runs the exit test as leaving the picker would, while the focus stays: Exited is
    // emitted when the picker was entered. A later leaving runs it again.
    void EndTyping();

signals:
    // Focus left the picker for another control of the window (not for its own drop-down
    // list, a box or another window).
    void Exited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool FTyped = false;
    bool FEntered = false;
};

} // namespace qw
