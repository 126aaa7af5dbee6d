// A Save whose write fails, on every page and at every write: a failed, short, disk-full or
// too-large write reaches the user in the error box, the file keeps its size and holds
// nothing new but what the disk took, and the page goes on working.
#include "tests/editors/PageTraits.h"
#include "tests/editors/StaffWorld.h"
#include "tests/support/WriteFaults.h"

namespace testing_support {
namespace {

using AllPages = ::testing::Types<ContinentPage, OfficialPage, CityPage, NationPage, StadiumPage,
                                  ClubCompPage, ClubPage, StaffPage>;

template <class Page> class FailedSave : public PageTest<Page> {};
TYPED_TEST_SUITE(FailedSave, AllPages);

TYPED_TEST(FailedSave, IsReportedAndLeavesTheRestOfTheFileAsItWas) {
    this->OpenWith({"Gamma", "Alpha", "Beta"});
    auto& page = *this->Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    ClickLine(page, 1);
    TypeInto(TypeParam::Number(page), QString::fromLatin1(TypeParam::TypedInside));
    WalkWriteFaults(this->SavePath, this->Boxes,
                    {{this->Place(1), sizeof(typename TypeParam::Record)}},
                    [&] { Click(page.btUpdate); });
    EXPECT_EQ(page.edId->text(), QStringLiteral("1"));
    EXPECT_TRUE(Shows(page));
}

class FailedStaffSave : public StaffWorldTest {};

TEST_F(FailedStaffSave, AtAnyOfThePersonsFourWritesIsReportedAndStopsTheSave) {
    AddPlayer(10, 10, 10);
    AddNonPlayer();
    AddPreference({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    const int player = AddPlayer(120, 150, 600);
    const int nonPlayer = AddNonPlayer();
    const int preference = AddPreference({0, 1, -3, 2, -1, -1, 0, 1, 2, -1, -1, -9});
    AddPerson("Before");
    AddPerson("Anna", {player, nonPlayer, preference});
    AddPerson("After");
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Search(page, QStringLiteral("Anna"));
    page.StaffPages->setCurrentWidget(page.StaffSheet);
    TypeInto(page.edIntA, QStringLiteral("44"));
    // The person first, then its player, non-player and preference records.
    WalkWriteFaults(SavePath, Boxes,
                    {{StaffPlace(1), sizeof(TplStaff)},
                     {PlayerPlace(player), sizeof(TplPlayer)},
                     {NonPlayerPlace(nonPlayer), sizeof(TplNonPlayer)},
                     {PreferencePlace(preference), sizeof(TplPreference)}},
                    [&] { Click(page.btUpdate); });
    EXPECT_EQ(page.edIntA->text(), QStringLiteral("44"));
    EXPECT_TRUE(Shows(page));
}

} // namespace
} // namespace testing_support
