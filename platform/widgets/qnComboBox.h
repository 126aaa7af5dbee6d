#pragma once
// Picker: a drop-down list, or an editable picker whose text may also be typed.
#include <QComboBox>

namespace qw {

class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr, bool editable = false);

    // -1 when nothing is selected; in an editable picker also after text was typed instead
    // of an item being chosen.
    int ItemIndex() const;
    // -1 (or any index outside the items) clears the selection and the text.
    void SetItemIndex(int index);
    void AddItem(const QString& text);
    int ItemCount() const { return count(); }

signals:
    // Focus left the picker.
    void Exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qw
