#pragma once
// Edit with a small button at its right side; a click on the button is ButtonClick(). The
// button never takes the focus from the edit.
#include <QLineEdit>

class QToolButton;

namespace qw {

class TComboEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TComboEdit(QWidget* parent = nullptr);
    QToolButton* Button() const { return FButton; }

signals:
    void ButtonClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButton();

    QToolButton* FButton = nullptr;
};

} // namespace qw
