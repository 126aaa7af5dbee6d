#pragma once
// The club competitions page: the name line, the nation and continent with their jump
// buttons, the reputation and "List Clubs".
#include "editors/qnVirtualFrame.h"

class TClubCompFrame : public TVirtualFrame {
    Q_OBJECT
public:
    explicit TClubCompFrame(QWidget* parent = nullptr);

    qw::TJumpButton* btNation = nullptr;
    QLabel* edNation = nullptr;
    qw::TJumpButton* btContinent = nullptr;
    QLabel* edContinent = nullptr;
    QPushButton* btListClub = nullptr;
    QLabel* laReputation = nullptr;
    qw::TRxCalcEdit* edReputation = nullptr;

protected:
    std::int32_t RecordCount() const override;
    std::string_view SearchKey(std::int32_t r) const override;
    std::string ListText(std::int32_t r) const override;
    void ShowRecord(std::int32_t r) override;
    void SaveRecord(std::int32_t p) override;

private:
    void BuildNationLine();
    void BuildContinentLine();
    void BuildReputationLine();
};
