#pragma once
// Edit with a small button at its right side; the button's click is ButtonClick().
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
    QToolButton* FButton = nullptr;
};

} // namespace qw
