#pragma once
// Numeric edit: a line edit holding a number between a minimum and a maximum, shown by a
// display format (",0" with the locale's thousands separators, "0.00" with two decimals).
// While it has the focus it shows the plain number, so that it can be typed over, unless it
// formats while editing: then the thousands separators stay and follow the typing.
#include <QLineEdit>
#include <QString>

namespace qw {

class TRxCalcEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TRxCalcEdit(QWidget* parent = nullptr);

    // MinValue equal to MaxValue (the default 0 and 0) means no range at all.
    void SetMinValue(double value);
    double MinValue() const { return FMinValue; }
    void SetMaxValue(double value);
    double MaxValue() const { return FMaxValue; }
    void SetDecimalPlaces(int places);
    int DecimalPlaces() const { return FDecimalPlaces; }
    // ",0", "0.00" and the like (see rtl::FormatFloat); empty: plain with DecimalPlaces.
    void SetDisplayFormat(const QString& format);
    QString DisplayFormat() const { return FDisplayFormat; }
    // Zero is shown as an empty field (an empty field always reads as zero).
    void SetZeroEmpty(bool zeroEmpty);
    bool ZeroEmpty() const { return FZeroEmpty; }
    // Leaving the field with a value outside MinValue..MaxValue shows the error box and
    // puts the focus back; without the check the value is clamped silently.
    void SetCheckOnExit(bool check) { FCheckOnExit = check; }
    bool CheckOnExit() const { return FCheckOnExit; }

    // Keeps the display format's thousands separators while the user types.
    void SetFormatOnEditing(bool format);
    bool FormatOnEditing() const { return FFormatOnEditing; }

    // The limit on typed characters. It hides QLineEdit's own limit on purpose: that one
    // also cuts text set from code, and a formatted value such as "2,147,483,647" is longer
    // than the nine digits that may be typed.
    void setMaxLength(int length);
    int maxLength() const { return FTypeLimit; }

    // The value shown, or while the user edits the value typed (not rounded, not clamped);
    // an empty field reads as 0.
    double Value() const;
    // Rounded to DecimalPlaces and clamped into MinValue..MaxValue, without a message.
    void SetValue(double value);
    // Value() truncated toward zero (saturating at the bounds of qint64).
    qint64 AsInteger() const;
    void SetAsInteger(qint64 value);

    // The text shown for a value while the field does not have the focus.
    QString FormatDisplayText(double value) const;
    // The range message without its full stop: "Value must be between 1 and 20".
    QString RangeMessage() const;
    bool IsEditing() const { return FEditing; }
    // Ends the typing as leaving the field would, while the focus stays: a value outside the
    // range is refused with the range message (the focus in the field, the typed text
    // selected); one inside becomes the edit's value. Nothing happens when no one types.
    void CommitTyping();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class TNumberValidator;

    bool HasRange() const { return FMinValue < FMaxValue; }
    bool InRange(double value) const;
    double Clamped(double value) const;
    double Rounded(double value) const;
    double Checked(double value) const;
    double ParseText() const;
    QString EditText(double value) const;
    QString BoundText(double value) const;
    void ShowValue();
    void LeaveField();
    // Ends the typing of an edit taken out of sight, where the focus cannot come back to
    // mend a value: one the range test would refuse is dropped, without a message.
    void EndTypingOutOfSight();
    // The typed value, rounded and clamped; a value outside the range raises the range
    // message with the focus put back.
    double CheckedTyping();
    bool Grouping() const;
    QString GroupSeparator() const;
    QString Grouped(const QString& plain) const;
    void RegroupTyping();

    double FValue = 0;
    double FMinValue = 0;
    double FMaxValue = 0;
    int FDecimalPlaces = 2;
    QString FDisplayFormat;
    bool FZeroEmpty = true;
    bool FCheckOnExit = true;
    int FTypeLimit = 0;
    int FShownLength = 0;
    bool FEditing = false;
    bool FChecking = false;
    bool FFormatOnEditing = false;
};

} // namespace qw
