#pragma once
// The clubs page: the name line, the nation, the three divisions and the stadium with their
// jump buttons, the professional status and home match day pickers, attendances, training,
// reputation and "List Staff".
#include "editors/qnVirtualFrame.h"

class QGroupBox;
struct TplClub;

class TClubFrame : public TVirtualFrame {
    Q_OBJECT
public:
    explicit TClubFrame(QWidget* parent = nullptr);

    // Fills the two pickers from their label tables; once, after a savegame is loaded.
    void FillLookups();

    qw::TJumpButton* btNation = nullptr;
    QLabel* edNation = nullptr;
    qw::TComboBox* edProfStatus = nullptr;
    QLabel* laMatchDay = nullptr;
    qw::TComboBox* edHomeMatchDay = nullptr;
    QLabel* laDiv = nullptr;
    qw::TJumpButton* btDivision = nullptr;
    QLabel* edDivision = nullptr;
    QLabel* laLastDiv = nullptr;
    qw::TJumpButton* btLastDivision = nullptr;
    QLabel* edLastDivision = nullptr;
    QLabel* laResDiv = nullptr;
    qw::TJumpButton* btReserveDivision = nullptr;
    QLabel* edReserveDivision = nullptr;
    QGroupBox* AttGroupBox = nullptr;
    QLabel* laAvgAtt = nullptr;
    qw::TRxCalcEdit* edAvgAtt = nullptr;
    QLabel* laMinAtt = nullptr;
    qw::TRxCalcEdit* edMinAtt = nullptr;
    QLabel* laMaxAtt = nullptr;
    qw::TRxCalcEdit* edMaxAtt = nullptr;
    QLabel* laStadium = nullptr;
    qw::TJumpButton* btStadium = nullptr;
    QLabel* edStadium = nullptr;
    QLabel* laTrain = nullptr;
    qw::TRxCalcEdit* edTrain = nullptr;
    QLabel* laRep = nullptr;
    qw::TRxCalcEdit* edRep = nullptr;
    QPushButton* btListStaff = nullptr;

protected:
    std::int32_t RecordCount() const override;
    std::string_view SearchKey(std::int32_t r) const override;
    bool Matches(std::int32_t r, const TTextSearch& search) const override;
    std::string ListText(std::int32_t r) const override;
    QString NoHitMessage() const override;
    void ShowRecord(std::int32_t r) override;
    void SaveRecord(std::int32_t p) override;

private:
    // A caption, a jump button and the bold line of the record it names.
    struct TReferenceLine {
        QLabel* Label;
        qw::TJumpButton* Button;
        QLabel* Line;
    };
    TReferenceLine BuildReferenceLine(const char* labelName, const QString& caption,
                                      const char* buttonName, const char* lineName);
    void BuildNationLine();
    void BuildPickerLine();
    void BuildDivisionLines();
    void BuildAttendanceGroup();
    void BuildStadiumLine();
    void BuildTrainingLine();
    qw::TRxCalcEdit* MakeAttendanceEdit(const char* name, QLabel*& label, const char* labelName,
                                        const QString& caption);
    void ShowDivisions(const TplClub& club);
    void ShowStaffButton(const TplClub& club);
};
