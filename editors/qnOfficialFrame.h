#pragma once
// The officials page: the official's nation and city pickers with their jump buttons, the
// date of birth and the ten ratings.
#include "editors/qnVirtualFrame.h"

#include <array>
#include <string>

namespace qw {
class TDateEdit;
} // namespace qw

class TOfficialFrame : public TVirtualFrame {
    Q_OBJECT
public:
    explicit TOfficialFrame(QWidget* parent = nullptr);

    QLabel* laNation = nullptr;
    qw::TComboBox* edNation = nullptr;
    QLabel* laDateOfBirth = nullptr;
    qw::TDateEdit* edDateOfBirth = nullptr;
    QLabel* laCity = nullptr;
    qw::TComboBox* edCity = nullptr;
    QFrame* EditsPanel = nullptr;
    QLabel* laA0 = nullptr;
    QLabel* laA2 = nullptr;
    QLabel* laA3 = nullptr;
    QLabel* laA4 = nullptr;
    QLabel* laA5 = nullptr;
    QLabel* laA6 = nullptr;
    QLabel* laA1 = nullptr;
    QLabel* laG0 = nullptr;
    QLabel* laG1 = nullptr;
    QLabel* laG2 = nullptr;
    qw::TRxCalcEdit* edA0 = nullptr;
    qw::TRxCalcEdit* edA1 = nullptr;
    qw::TRxCalcEdit* edA2 = nullptr;
    qw::TRxCalcEdit* edA3 = nullptr;
    qw::TRxCalcEdit* edA4 = nullptr;
    qw::TRxCalcEdit* edA5 = nullptr;
    qw::TRxCalcEdit* edA6 = nullptr;
    qw::TRxCalcEdit* edG0 = nullptr;
    qw::TRxCalcEdit* edG1 = nullptr;
    qw::TRxCalcEdit* edG2 = nullptr;
    qw::TJumpButton* btCity = nullptr;
    qw::TJumpButton* btNation = nullptr;

    // Once, after every table is loaded: the rating edits in their order and the two pickers'
    // items. Adds to what the pickers hold.
    void FillLookups();

protected:
    std::int32_t RecordCount() const override;
    std::string_view SearchKey(std::int32_t r) const override;
    std::string ListText(std::int32_t r) const override;
    void ShowRecord(std::int32_t r) override;
    void SaveRecord(std::int32_t p) override;

private:
    void BuildNationLine();
    void BuildDateLine();
    void BuildCityLine();
    void BuildRatings();
    qw::TRxCalcEdit* MakeRatingEdit(const char* name, double min, double max, int length,
                                    double initial);

    // The three abilities, then the seven attributes; set by FillLookups.
    std::array<qw::TRxCalcEdit*, 10> OfficialEdits{};
    // The search key of the record last asked for.
    mutable std::string FKey;
};
