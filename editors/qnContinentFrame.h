/*
 * Supplies the record hooks that the base frame works through: protected overrides count, name,
 * show and save a record by its index, while the public control pointers stay null until the
 * implementation assigns them.
 */
#pragma once
// The continents page: name and federation lines, the regional strength and "List Nations".
#include "editors/qnVirtualFrame.h"

class TContinentFrame : public TVirtualFrame {
    Q_OBJECT
public:
    explicit TContinentFrame(QWidget* parent = nullptr);

    qw::TRxCalcEdit* edStrength = nullptr;
    QLabel* edFederation = nullptr;
    QLabel* laRegionalStrength = nullptr;
    QPushButton* btListNation = nullptr;

protected:
    std::int32_t RecordCount() const override;
    std::string_view SearchKey(std::int32_t r) const override;
    std::string ListText(std::int32_t r) const override;
    void ShowRecord(std::int32_t r) override;
    void SaveRecord(std::int32_t p) override;

private:
    void BuildFederationLine();
    void BuildStrengthLine();
};
