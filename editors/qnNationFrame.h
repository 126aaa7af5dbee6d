#pragma once
// The nations page: the continent, capital city and stadium with their jump buttons, the
// region, language and selection lines, the development state, ECC membership, three ratings,
// the two counts, and "List Clubs" and "List Staff".
#include "editors/qnVirtualFrame.h"

class QCheckBox;

class TNationFrame : public TVirtualFrame {
    Q_OBJECT
public:
    explicit TNationFrame(QWidget* parent = nullptr);

    QLabel* edContinent = nullptr;
    qw::TJumpButton* btContinent = nullptr;
    QLabel* laNumberC = nullptr;
    QLabel* edNumberC = nullptr;
    QLabel* laNumberS = nullptr;
    QLabel* edNumberS = nullptr;
    QLabel* laRegion = nullptr;
    QLabel* edRegion = nullptr;
    QLabel* laFLanguage = nullptr;
    QLabel* laCity = nullptr;
    qw::TJumpButton* btCity = nullptr;
    qw::TComboBox* edState = nullptr;
    QLabel* laState = nullptr;
    QCheckBox* edGroup = nullptr;
    QLabel* edCity = nullptr;
    QLabel* laImportance = nullptr;
    qw::TRxCalcEdit* edImportance = nullptr;
    QLabel* laStandard = nullptr;
    qw::TRxCalcEdit* edStandard = nullptr;
    QLabel* laReputation = nullptr;
    qw::TRxCalcEdit* edReputation = nullptr;
    QLabel* edLanguage = nullptr;
    QPushButton* btListClub = nullptr;
    QPushButton* btListStaff = nullptr;
    QLabel* laStadium = nullptr;
    QLabel* edSelected = nullptr;
    qw::TJumpButton* btStadium = nullptr;
    QLabel* edStadium = nullptr;

    // Once, after every table is loaded: the development states. Adds to what the picker
    // holds.
    void FillLookups();

protected:
    std::int32_t RecordCount() const override;
    std::string_view SearchKey(std::int32_t r) const override;
    std::string ListText(std::int32_t r) const override;
    void ShowRecord(std::int32_t r) override;
    void SaveRecord(std::int32_t p) override;

private:
    void BuildContinentLine();
    void BuildRegionLine();
    void BuildCityLine();
    void BuildStadiumLine();
    void BuildLanguageLine();
    qw::TRxCalcEdit* BuildNumberLine(QLabel*& label, const char* labelName, const char* caption,
                                     const char* name, double max, int length, double initial);
    void BuildStateLine();
    void BuildCountLines();
    void BuildListButtons();
};
