/*
 * Declares a page over the stadium table whose public pointers are set while the constructor runs
 * the private Build functions. The protected overrides then let the base frame count, search,
 * list, show and save records by index.
 */
#pragma once
// The stadiums page: the city with its jump button, the three capacities, the two flags and
// the nearby stadium with its jump button.
#include "editors/qnVirtualFrame.h"

class QCheckBox;
class QGroupBox;

class TStadiumFrame : public TVirtualFrame {
    Q_OBJECT
public:
    explicit TStadiumFrame(QWidget* parent = nullptr);

    QLabel* laCity = nullptr;
    qw::TJumpButton* btCity = nullptr;
    QLabel* edCity = nullptr;
    // Parent of the three capacity edits and their two labels, so it is made before them.
    QGroupBox* CapGroupBox = nullptr;
    QLabel* laSeatCap = nullptr;
    QLabel* laExpCap = nullptr;
    qw::TRxCalcEdit* edCap = nullptr;
    qw::TRxCalcEdit* edSeatCap = nullptr;
    qw::TRxCalcEdit* edExpCap = nullptr;
    QLabel* laNearby = nullptr;
    qw::TJumpButton* btStadium = nullptr;
    QLabel* edNearby = nullptr;
    QCheckBox* edCovered = nullptr;
    QCheckBox* edUnderSoilHeating = nullptr;

protected:
    std::int32_t RecordCount() const override;
    std::string_view SearchKey(std::int32_t r) const override;
    std::string ListText(std::int32_t r) const override;
    QString NoHitMessage() const override;
    void ShowRecord(std::int32_t r) override;
    void SaveRecord(std::int32_t p) override;

private:
    void BuildCityLine();
    void BuildCapacityGroup();
    QCheckBox* BuildFlagLine(const char* name, const QString& caption);
    void BuildNearbyLine();
    // Called from BuildCapacityGroup once CapGroupBox exists, since the new edit is moved into
    // that box.
    qw::TRxCalcEdit* MakeCapacityEdit(const char* name);
};
