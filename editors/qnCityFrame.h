#pragma once
// The cities page: the city's nation with its jump button, the coordinates and the attraction.
#include "editors/qnVirtualFrame.h"

class TCityFrame : public TVirtualFrame {
    Q_OBJECT
public:
    explicit TCityFrame(QWidget* parent = nullptr);

    QLabel* laCoords = nullptr;
    QLabel* edCoords = nullptr;
    QLabel* laAttraction = nullptr;
    qw::TRxCalcEdit* edAttraction = nullptr;
    QLabel* edNation = nullptr;
    qw::TJumpButton* btNation = nullptr;

protected:
    std::int32_t RecordCount() const override;
    std::string_view SearchKey(std::int32_t r) const override;
    std::string ListText(std::int32_t r) const override;
    void ShowRecord(std::int32_t r) override;
    void SaveRecord(std::int32_t p) override;

private:
    void BuildNationLine();
    void BuildCoordsLine();
    void BuildAttractionLine();
};
