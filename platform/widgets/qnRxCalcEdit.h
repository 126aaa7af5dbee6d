#pragma once
// Numeric edit: a line edit holding a number between a minimum and a maximum, shown by a
// display format (",0" with thousands separators, "0.00" with two decimals).
#include <QLineEdit>
#include <QString>

namespace qw {

class TRxCalcEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TRxCalcEdit(QWidget* parent = nullptr);

    void SetMinValue(double value);
    double MinValue() const { return FMinValue; }
    void SetMaxValue(double value);
    double MaxValue() const { return FMaxValue; }
    void SetDecimalPlaces(int places);
    int DecimalPlaces() const { return FDecimalPlaces; }
    void SetDisplayFormat(const QString& format);
    QString DisplayFormat() const { return FDisplayFormat; }
    // Zero is shown as an empty field (and an empty field reads as zero).
    void SetZeroEmpty(bool zeroEmpty);
    bool ZeroEmpty() const { return FZeroEmpty; }
    // Leaving the field with a value outside MinValue..MaxValue shows an error and keeps
    // the focus in the field.
    void SetCheckOnExit(bool check) { FCheckOnExit = check; }
    bool CheckOnExit() const { return FCheckOnExit; }

    // The value shown or typed; an empty field reads as 0.
    double Value() const;
    // Clamped into MinValue..MaxValue and rounded to DecimalPlaces, without a message.
    void SetValue(double value);
    // Value() truncated toward zero.
    qint64 AsInteger() const;
    void SetAsInteger(qint64 value);

    // The text the field shows for a value when it does not have the focus.
    QString FormatDisplayText(double value) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    double Clamped(double value) const;
    double Rounded(double value) const;
    QString EditText(double value) const;
    void UpdateValidator();
    void ShowValue();
    void CheckRange();

    double FMinValue = 0;
    double FMaxValue = 0;
    int FDecimalPlaces = 2;
    QString FDisplayFormat;
    bool FZeroEmpty = true;
    bool FCheckOnExit = true;
    bool FEditing = false;
    bool FChecking = false;
};

} // namespace qw
