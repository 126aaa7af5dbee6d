// The staff page: a person with the records behind it, their Save together, the player filter.
#include "editors/qnClubFrame.h"
#include "editors/qnNationFrame.h"
#include "platform/runtime/RtlErrors.h"
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnComboEdit.h"
#include "platform/widgets/qnDateEdit.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "shell/qnMain.h"
#include "tests/editors/DateTyping.h"
#include "tests/editors/StaffWorld.h"
#include "tests/support/RealBoxes.h"
#include "tests/support/ScopedEnv.h"

#include <QAction>

#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <climits>
#include <cstdlib>
#include <functional>

namespace testing_support {
namespace {

// A hidden tab stays in the tab widget and keeps its index, so visibility is asked of the index
// and not of the sheet. The sheet itself is also invisible whenever another tab is in front.
bool TabShown(const TStaffFrame& page, QWidget* sheet) {
    return page.StaffPages->isTabVisible(page.StaffPages->indexOf(sheet));
}

// Keeps the order of the array, so the result can be compared with a list of values by position.
// The texts are what the user sees, after clamping and formatting.
std::vector<QString> ShownTexts(const TStaffFrame::TEditArray& edits) {
    std::vector<QString> texts;
    for (const qw::TRxCalcEdit* edit : edits)
        texts.push_back(edit->text());
    return texts;
}

// The twelve fields come in groups of three: favourite clubs at 0, disliked clubs at 3, favourite
// staff at 6 and disliked staff at 9.
std::vector<QString> PreferenceTexts(const TStaffFrame& page) {
    std::vector<QString> texts;
    for (const qw::TComboEdit* field : page.PreferenceEdits)
        texts.push_back(field->text());
    return texts;
}

// Writes plain digits without a thousands separator. The edits show 10000 as "10,000", so this
// helper suits values below 1000.
std::vector<QString> Numbers(std::initializer_list<int> values) {
    std::vector<QString> texts;
    for (int v : values)
        texts.push_back(QString::number(v));
    return texts;
}

// Brings a tab of the page to the front with a click on it.
void ClickTab(TStaffFrame& page, QWidget* sheet) {
    // The check after the click matters where a field refuses to be left, since the tab then
    // stays. A failed ASSERT ends this helper but not the test that called it.
    ClickOnTab(page.StaffPages, sheet);
    ASSERT_EQ(page.StaffPages->currentWidget(), sheet);
}

// Expects the file to be `before` with the given records put at their places.
struct Put {
    // The offset counts from the start of the file, and the record's own length decides how many
    // bytes are replaced.
    std::size_t Place;
    Bytes Record;
};
// Compares the whole file, so a write to a wrong place fails just as a wrong value does. Each put
// has to lie inside `before`, because the copy does not make it longer; where two puts overlap,
// the later one counts.
void ExpectFileIs(const Bytes& before, const Bytes& after, const std::vector<Put>& puts) {
    Bytes expected = before;
    for (const Put& put : puts)
        std::copy(put.Record.begin(), put.Record.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(put.Place));
    // The sizes are compared first because the loop below indexes both buffers with one counter.
    // The loop then stops at the first byte that differs and names its offset.
    ASSERT_EQ(after.size(), expected.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        ASSERT_EQ(after[i], expected[i]) << "byte " << i;
}

// Tests first add people and the player, non-player and preference records they link to, and may
// then edit Staff, Players and the other vectors directly. OpenPage comes after that and makes the
// page from them. The vectors keep the values as stored and supply the expected ones, plStaffs
// holds the records the page works on, and FileBytes shows what Save wrote. Those three views are
// kept apart on purpose: several tests check that a refusal left both memory and file alone.
class StaffFrameTest : public StaffWorldTest {};

// ---- Layout ----

TEST_F(StaffFrameTest, TheGridsOfNumericEditsCarryTheirNamesCaptionsAndRanges) {
    AddPerson("Anna");
    OpenPage();
    TStaffFrame& page = *Editor;
    // One row describes a whole grid: the name prefixes of its edits and labels, the page's array
    // for it, the captions in order and the range by element. The number of captions also sets the
    // number of edits expected.
    struct Grid {
        const char *Edit, *Label;
        const TStaffFrame::TEditArray* Array;
        std::vector<const char*> Captions;
        std::function<std::pair<int, int>(int)> Range; // maximum and length of element i
    };
    auto rating = [](int) { return std::pair{20, 2}; };
    // The first two elements are abilities up to 200 with 3 characters. The others are reputations
    // up to 10000, which need 6 characters because the edit shows "10,000" with its separator.
    auto general = [](int i) { return i < 2 ? std::pair{200, 3} : std::pair{10000, 6}; };
    const std::vector<const char*> generalCaptions = {"Current Ability", "Potential Ability",
                                                      "Home Reputation", "Current Reputation",
                                                      "World Reputation"};
    const std::vector<Grid> grids = {
        {"edS",
         "laS",
         &page.PersonalEdits,
         {"Adaptability", "Ambition", "Determination", "Loyalty", "Pressure", "Professionalism",
          "Sportsmanship", "Temperament"},
         rating},
        {"edPG", "laPG", &page.PlayerGeneralEdits, generalCaptions, general},
        {"edNG", "laNG", &page.NonPlayerGeneralEdits, generalCaptions, general},
        {"edNA",
         "laNA",
         &page.NonPlayerAttributeEdits,
         {"Attacking",         "Business",      "Coaching",   "Coaching Gks", "Coaching Technique",
          "Directness",        "Discipline",    "Free Roles", "Interference", "Judgement",
          "Judging Potencial", "Man Hadling",   "Marking",    "Motivation",   "Offside",
          "Patience",          "Physiotherapy", "Pressing",   "Resources",    "Tactics",
          "Youngsters"},
         rating},
        {"edP",
         "laP",
         &page.PositionEdits,
         {"Goalkeeper", "Sweeper", "Defender", "Defensive Midfielder", "Midfielder",
          "Attacking Midfielder", "Attacker", "Wing Back", "Right Side", "Left Side", "Central",
          "Free Role"},
         rating},
    };
    for (const Grid& grid : grids) {
        // Has to hold before the loop, which uses the caption index on the page's array.
        ASSERT_EQ(grid.Array->size(), grid.Captions.size()) << grid.Edit;
        for (std::size_t i = 0; i < grid.Captions.size(); ++i) {
            // Control names are the prefix and the index, such as "edPG3". Looking them up by name
            // and comparing with the array proves that element 3 really is the control of that
            // name, and that no second one has it.
            const QString name = QLatin1String(grid.Edit) + QString::number(i);
            SCOPED_TRACE(name.toStdString());
            const auto edits = page.findChildren<qw::TRxCalcEdit*>(name);
            ASSERT_EQ(edits.size(), 1);
            EXPECT_EQ((*grid.Array)[i], edits.front());
            const auto labels =
                page.findChildren<QLabel*>(QLatin1String(grid.Label) + QString::number(i));
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels.front()->text(), QString::fromLatin1(grid.Captions[i]));
            // Joins caption and edit, so a caption moved to a neighbour fails even when all the
            // texts are there.
            EXPECT_EQ(labels.front()->buddy(), edits.front());
            const auto [maximum, length] = grid.Range(static_cast<int>(i));
            EXPECT_EQ(edits.front()->MinValue(), 1);
            EXPECT_EQ(edits.front()->MaxValue(), maximum);
            EXPECT_EQ(edits.front()->maxLength(), length);
            EXPECT_EQ(edits.front()->DecimalPlaces(), 0);
            EXPECT_EQ(edits.front()->DisplayFormat(), QStringLiteral(",0"));
            EXPECT_TRUE(edits.front()->FormatOnEditing());
            // With this set, a value of 0 is shown as an empty edit. The ranges here begin at 1,
            // so it matters most for the caps and goals, where 0 is allowed.
            EXPECT_TRUE(edits.front()->ZeroEmpty());
        }
    }
    // Caps and goals fill a whole unsigned byte, 0 to 255, so nothing stored there has to be
    // clamped.
    for (qw::TRxCalcEdit* edit : {page.edIntA, page.edIntG}) {
        EXPECT_EQ(edit->MinValue(), 0);
        EXPECT_EQ(edit->MaxValue(), 255);
        EXPECT_EQ(edit->maxLength(), 3);
    }
    EXPECT_EQ(page.laIC->text(), QStringLiteral("Caps"));
    EXPECT_EQ(page.laIG->text(), QStringLiteral("Goals"));
    EXPECT_EQ(page.laBorn->text(), QStringLiteral("Born"));
    EXPECT_EQ(page.laFormation->text(), QStringLiteral("Formation Preferred"));
}

TEST_F(StaffFrameTest, StartsOnThePreferencesTabWithTheFilterRowAfterSave) {
    // A record of twelve times -1 names nobody, but its being there is what lets the Preferences
    // tab be shown later on.
    AddPerson("Anna", {.Preference = AddPreference(std::vector<std::int32_t>(12, -1))});
    OpenPage();
    TStaffFrame& page = *Editor;
    // Checked before anyone is shown: the page starts on its last tab, not on the first.
    EXPECT_EQ(page.StaffPages->currentWidget(), page.PrefSheet);
    const QStringList tabs = {"Staff", "Player", "Non-Player", "Preferences"};
    ASSERT_EQ(page.StaffPages->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(page.StaffPages->tabText(i), tabs[i]);
    EXPECT_EQ(page.StaffPages->widget(0), page.StaffSheet);
    EXPECT_EQ(page.StaffPages->widget(3), page.PrefSheet);

    // One row for each limit of the filter, in the order they stand from left to right. The
    // starting values 1, 1 and 10,000 are the widest the ranges allow.
    struct Limit {
        QLabel* Label;
        const char* Caption;
        qw::TRxCalcEdit* Edit;
        int Maximum, Length;
        const char* Shown;
    };
    const std::vector<Limit> limits = {
        {page.Label1, "Ability >=", page.sAbility, 200, 3, "1"},
        {page.Label2, "Potencial >=", page.sPotencial, 200, 3, "1"},
        {page.Label3, "Reputation <=", page.sReputation, 10000, 6, "10,000"},
    };
    // Moves along the row: each label must start to the right of the control before it, and each
    // edit to the right of its label. Starting from the Save button puts the whole filter row
    // after it.
    int left = page.btUpdate->geometry().right();
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.Caption);
        EXPECT_EQ(limit.Label->text(), QString::fromLatin1(limit.Caption));
        EXPECT_EQ(limit.Label->buddy(), limit.Edit);
        EXPECT_EQ(limit.Edit->parentWidget(), page.ButtonPanel);
        EXPECT_EQ(limit.Edit->MinValue(), 1);
        EXPECT_EQ(limit.Edit->MaxValue(), limit.Maximum);
        EXPECT_EQ(limit.Edit->maxLength(), limit.Length);
        EXPECT_EQ(limit.Edit->text(), QString::fromLatin1(limit.Shown));
        EXPECT_GT(limit.Label->x(), left);
        EXPECT_GT(limit.Edit->x(), limit.Label->geometry().right());
        left = limit.Edit->geometry().right();
    }
    EXPECT_EQ(page.btSearch->text(), QStringLiteral("Search"));
    EXPECT_EQ(page.btSearch->parentWidget(), page.ButtonPanel);
    EXPECT_GT(page.btSearch->x(), left);
    // Keeps the last control of the row within the panel, so a wider caption cannot push it out of
    // view.
    EXPECT_LE(page.btSearch->geometry().right(), page.ButtonPanel->width());
    EXPECT_EQ(page.edId2->parentWidget(), page.EditPanel);

    // Each preference caption stands centred over its own column of three fields: the clubs
    // side by side above the staff, favourites at the left.
    ShowActive(page);
    Click(page.btLoadAll);
    ASSERT_EQ(page.StaffPages->currentWidget(), page.PrefSheet);
    // The groups below read the fields up to index 3 * 3 + 2 = 11.
    ASSERT_EQ(page.PreferenceEdits.size(), 12u);
    // Lets pending layout work finish, since the places read below are not settled before it.
    QCoreApplication::processEvents();
    // Gives a widget's rectangle in the coordinates of the Preferences sheet, so captions and
    // fields can be compared even if their parents differ.
    auto place = [&](const QWidget* w) {
        return QRect(w->mapTo(page.PrefSheet, QPoint(0, 0)), w->size());
    };
    struct Group {
        QLabel* Caption;
        const char* Text;
        int Column, Row;
    };
    // The order of the rows matters: group g owns the fields from 3 * g on, so "Favorite Staff",
    // group 2, has the fields 6 to 8.
    const std::vector<Group> groups = {{page.laFC, "Favorite Clubs", 0, 0},
                                       {page.laDC, "Disliked Clubs", 1, 0},
                                       {page.laFS, "Favorite Staff", 0, 1},
                                       {page.laDS, "Disliked Staff", 1, 1}};
    std::vector<QRect> columns(4); // the x-range and height of each group's fields
    // Runs through all groups before any check, because the checks below compare a caption with
    // the rectangles of the other groups too.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const QRect first = place(page.PreferenceEdits[3 * g]);
        const QRect last = place(page.PreferenceEdits[3 * g + 2]);
        columns[g] = QRect(QPoint(first.left(), first.top()), last.bottomRight());
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        SCOPED_TRACE(group.Text);
        EXPECT_EQ(group.Caption->text(), QString::fromLatin1(group.Text));
        EXPECT_TRUE(group.Caption->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(group.Caption->isVisible());
        const QRect caption = place(group.Caption);
        for (std::size_t k = 0; k < 3; ++k) {
            const QRect field = place(page.PreferenceEdits[3 * g + k]);
            // All three fields share both edges, which is what makes the rectangle from the first
            // to the last field stand for the whole column.
            EXPECT_EQ(field.left(), columns[g].left()) << k;
            EXPECT_EQ(field.right(), columns[g].right()) << k;
        }
        // Over its own column, and over no other.
        EXPECT_GE(caption.center().x(), columns[g].left());
        EXPECT_LE(caption.center().x(), columns[g].right());
        // One pixel of difference is allowed, since the centre of a QRect is a whole number and
        // odd and even widths round apart.
        EXPECT_LE(std::abs(caption.center().x() - columns[g].center().x()), 1);
        // Groups in the same column share their x-range by design, so just those of the other
        // column are compared.
        for (std::size_t other = 0; other < groups.size(); ++other) {
            if (groups[other].Column == group.Column)
                continue;
            EXPECT_TRUE(caption.center().x() < columns[other].left() ||
                        caption.center().x() > columns[other].right())
                << groups[other].Text;
        }
        // Right above its first field: below the groups of the row above it.
        EXPECT_LT(caption.bottom(), columns[g].top());
        // Only groups in a higher row count here. For the upper two groups the loop skips
        // everything, and for the staff captions it makes sure they stand below the club fields
        // and not among them.
        for (std::size_t other = 0; other < groups.size(); ++other) {
            if (groups[other].Row >= group.Row)
                continue;
            EXPECT_GT(caption.top(), columns[other].bottom()) << groups[other].Text;
        }
    }
    // The two columns and the two rows keep to their sides.
    EXPECT_LT(columns[0].right(), columns[1].left());
    // Equal edges line the groups up: 0 and 2 form the left column, 1 and 3 the right one, while 0
    // and 1 share a top edge, as do 2 and 3.
    EXPECT_EQ(columns[0].left(), columns[2].left());
    EXPECT_EQ(columns[1].left(), columns[3].left());
    EXPECT_EQ(columns[0].top(), columns[1].top());
    EXPECT_EQ(columns[2].top(), columns[3].top());

    // The tab control is aligned to the edit panel's bottom.
    EXPECT_EQ(page.StaffPages->geometry().bottom(), page.EditPanel->rect().bottom());
    // Together with the check above, this leaves the name line clear of the tab control, which
    // reaches down to the panel's bottom.
    EXPECT_GT(page.StaffPages->y(), page.edName->geometry().bottom());
}

TEST_F(StaffFrameTest, PreferenceFieldsTakeNoTypingAndTheirButtonChangesNothing) {
    // The first value is a club, index 2, and the seventh a person, index 0. The others are -1,
    // which shows as "none".
    AddPerson("Anna",
              {.Preference = AddPreference({2, -1, -1, -1, -1, -1, 0, -1, -1, -1, -1, -1})});
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    ASSERT_EQ(page.PreferenceEdits.size(), 12u);
    qw::TComboEdit* field = page.PreferenceEdits[0];
    // The object names count from 1 while the array counts from 0, so "edFC1" is element 0.
    EXPECT_EQ(field->objectName(), QStringLiteral("edFC1"));
    // The field can take the focus, so the keys do arrive at it. Typing, Backspace and the button
    // must all leave text and tag as they were.
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, QStringLiteral("xyz"));
    QTest::keyClick(field, Qt::Key_Backspace);
    Click(field->Button());
    EXPECT_EQ(field->text(), QStringLiteral("Club 2"));
    // The tag holds the stored index and not the text, so it is checked on its own.
    EXPECT_EQ(page.PreferenceTag(0), 2);
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(StaffFrameTest, TabGoesThroughTheNumericEditsDownEachColumn) {
    AddPerson("Anna");
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    ClickTab(page, page.StaffSheet);
    // The expected way is caps, goals and then the eight personal ratings in array order.
    std::vector<qw::TRxCalcEdit*> expected = {page.edIntA, page.edIntG};
    expected.insert(expected.end(), page.PersonalEdits.begin(), page.PersonalEdits.end());
    page.edIntA->setFocus(Qt::TabFocusReason);
    std::vector<qw::TRxCalcEdit*> visited;
    // Stops after 40 presses in case the chain never reaches all the edits. Controls of other
    // kinds on the way give a null cast and are skipped, so the test fixes the order of the
    // numeric edits and not what stands between them.
    for (int i = 0; i < 40 && visited.size() < expected.size(); ++i) {
        if (auto* edit = qobject_cast<qw::TRxCalcEdit*>(QApplication::focusWidget()))
            visited.push_back(edit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(Boxes.All().isEmpty());
}

// ---- Display ----

TEST_F(StaffFrameTest, EachLinkedRecordIsShownOnItsOwnTab) {
    // The first record of each kind has index 0, which is why the second id line reads "0 / 0" for
    // a person with both links.
    const int player = AddPlayer(120, 150, 600);
    const int nonPlayer = AddNonPlayer(4);
    // Values 0 to 5 are clubs and 6 to 11 are people. The 1 at place 6 therefore shows "Every
    // Link", the person at position 1, and the 0 at the end shows "Nolinks".
    const int preference = AddPreference({0, 1, -1, 2, -1, -1, 1, -1, -1, -1, -1, 0});
    // Id2 is the player link and the non-player link as stored, with -1 for none. The preference
    // link is not in it, so "Only Likes" still reads "-1 / -1".
    struct Case {
        const char* Name;
        PersonLinks Links;
        const char* Id2;
        bool Player, NonPlayer, Preferences;
    };
    const std::vector<Case> cases = {
        {"Nolinks", {}, "-1 / -1", false, false, false},
        {"Every Link", {player, nonPlayer, preference}, "0 / 0", true, true, true},
        {"Both Kinds", {player, nonPlayer, -1}, "0 / 0", true, true, false},
        {"Only Player", {player, -1, -1}, "0 / -1", true, false, false},
        {"Only Coach", {-1, nonPlayer, -1}, "-1 / 0", false, true, false},
        {"Only Likes", {-1, -1, preference}, "-1 / -1", false, false, true},
    };
    for (const Case& c : cases)
        AddPerson(c.Name, c.Links);
    Staff[2].ID = 77; // shown as the id line, whatever the position
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Name);
        ClickLine(page, static_cast<int>(i));
        EXPECT_EQ(page.edId->text(), QString::number(Staff[i].ID));
        EXPECT_EQ(page.edId2->text(), QString::fromLatin1(c.Id2));
        EXPECT_EQ(page.edName->text(), QString::fromLatin1(c.Name));
        // The name line and the list show the same text, so what the search finds is what the
        // panel then says.
        EXPECT_EQ(page.edName->text(), Lines(page)[i]);
        EXPECT_TRUE(TabShown(page, page.StaffSheet));
        EXPECT_EQ(TabShown(page, page.PlayerSheet), c.Player);
        EXPECT_EQ(TabShown(page, page.NonPlayerSheet), c.NonPlayer);
        EXPECT_EQ(TabShown(page, page.PrefSheet), c.Preferences);
        // The tab in front may be one the next person does not have. Whichever tab was in front
        // before, a visible one must be in front now.
        EXPECT_TRUE(TabShown(page, page.StaffPages->currentWidget()));
        // These numbers are the ones AddPerson gives each person; the grids of the linked records
        // are compared only where the person has such a record.
        EXPECT_EQ(ShownTexts(page.PersonalEdits), Numbers({5, 6, 7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(page.edIntA->text(), QStringLiteral("12"));
        EXPECT_EQ(page.edIntG->text(), QStringLiteral("3"));
        EXPECT_EQ(page.edDateOfBirth->Date(), rtl::EncodeDate(1975, 4, 11));
        // A hidden tab is not compared, because its edits may still hold the values of a person
        // shown before.
        if (c.Player) {
            EXPECT_EQ(ShownTexts(page.PlayerGeneralEdits), Numbers({120, 150, 500, 600, 700}));
            EXPECT_EQ(ShownTexts(page.PositionEdits),
                      Numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        }
        if (c.NonPlayer) {
            EXPECT_EQ(ShownTexts(page.NonPlayerGeneralEdits), Numbers({80, 90, 400, 450, 300}));
            EXPECT_EQ(ShownTexts(page.NonPlayerAttributeEdits),
                      Numbers({20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10,
                               9,  8,  7,  6,  5,  4,  3,  2,  1,  20}));
            EXPECT_EQ(page.edFormation->text(), QStringLiteral("4-3-3"));
        }
        if (c.Preferences) {
            EXPECT_EQ(
                PreferenceTexts(page),
                (std::vector<QString>{"Club 0", "Club 1", "none", "Club 2", "none", "none",
                                      "Every Link", "none", "none", "none", "none", "Nolinks"}));
        }
    }
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(StaffFrameTest, TheDisplayNameJoinsTheThreeNameTables) {
    // The entry added here has index 1 in its table, as used below, since the tables already have
    // an entry at 0.
    FirstNames.push_back(Named<TplName>("Ab"));
    SecondNames.push_back(Named<TplName>("Cd"));
    AddPerson("Ef");
    // The text given is the third name, and here it is nothing but blanks.
    AddPerson("  ");
    Staff[0].FirstName = 1;
    Staff[0].SecondName = 1;
    Staff[1].FirstName = 1;
    Staff[1].SecondName = 1;
    OpenPage();
    TStaffFrame& page = *Editor;
    Click(page.btLoadAll);
    // A third name with text stands in front and puts the other two in brackets: "Ef (Ab Cd)". One
    // made only of blanks counts as missing, and the line is then just "Ab Cd", without brackets.
    EXPECT_EQ(Lines(page), (std::vector<QString>{"Ef (Ab Cd)", "Ab Cd"}));
    EXPECT_EQ(page.edName->text(), QStringLiteral("Ef (Ab Cd)"));
    // The bracket belongs to the joined line and to no single name, so a hit on "(Ab" proves that
    // the search reads the line as shown.
    Search(page, QStringLiteral("(Ab"));
    EXPECT_EQ(page.RecordIndexes(), std::vector<std::int32_t>{0});
}

TEST_F(StaffFrameTest, TheClubLineNamesClubJobAndSquadOrNoClubJob) {
    // Tag is what the jump button holds after the show, which for a disabled button may be left
    // over from an earlier case. The order of the cases therefore matters.
    struct Case {
        std::int32_t Club;
        std::uint8_t Job, Squad;
        const char* Line; // nullptr: the show stops with a range error
        bool Enabled;
        std::int32_t Tag;
    };
    // Jobs end at 16 and squads at 10, so 17 and 11 stop the show. Squad 3 has an empty name and
    // leaves the line ending in " / ". Club -1 means no job, and then job and squad are not looked
    // up, so 200 for both does no harm. Clubs 3 and INT_MIN name no club and read "none". The
    // first club -1 keeps tag 1 from the club shown before it.
    const std::vector<Case> cases = {
        {1, 2, 1, "Club 1 / Managing Director / Senior Squad", true, 1},
        {-1, 2, 1, "no club job", false, 1},
        {0, 16, 10, "Club 0 / Retired / Nation Man B + Reserve Squad", true, 0},
        {0, 2, 3, "Club 0 / Managing Director / ", true, 0},
        {3, 2, 1, "none", false, 0},
        {INT_MIN, 2, 1, "none", false, 0},
        {2, 17, 1, nullptr, false, 0},
        {2, 2, 11, nullptr, false, 0},
        {-1, 200, 200, "no club job", false, 0},
    };
    for (const Case& c : cases) {
        const int i = AddPerson("P");
        Staff[static_cast<std::size_t>(i)].Club = c.Club;
        Staff[static_cast<std::size_t>(i)].Job = c.Job;
        Staff[static_cast<std::size_t>(i)].Squad = c.Squad;
    }
    OpenPage();
    TStaffFrame& page = *Editor;
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        // The state before the show is kept because a show that stops must leave the club line and
        // its button as they were.
        const QString before = page.edClub->text();
        const bool enabledBefore = page.btClub->isEnabled();
        const std::int32_t tagBefore = page.btClub->Tag();
        Boxes.Clear();
        // ShowItem is called directly here, so the range error reaches the test instead of ending
        // in a box.
        if (!c.Line) {
            EXPECT_THROW(page.ShowItem(static_cast<int>(i)), rtl::ERangeError);
            EXPECT_EQ(page.edClub->text(), before);
            EXPECT_EQ(page.btClub->isEnabled(), enabledBefore);
            EXPECT_EQ(page.btClub->Tag(), tagBefore);
            // There is no line to compare after a stopped show, and the next case starts from the
            // controls as they stand.
            continue;
        }
        page.ShowItem(static_cast<int>(i));
        EXPECT_EQ(page.edClub->text(), QString::fromLatin1(c.Line));
        EXPECT_EQ(page.btClub->isEnabled(), c.Enabled);
        EXPECT_EQ(page.btClub->Tag(), c.Tag);
    }
}

TEST_F(StaffFrameTest, PreferenceValuesShowClubsAndPeopleOrNone) {
    // Clubs: -1, -7 and INT_MIN are none, 0 the first club, 3 lies past the three clubs.
    const int first = AddPreference({-1, 0, -7, 3, INT_MIN, 2, 0, -1, -5, 1, 2, -100});
    // Place 8 is the third favourite person. With three people the valid indexes are 0 to 2, so 3
    // is the first one past the table.
    const int pastPeople = AddPreference({0, 0, 0, 0, 0, 0, -1, -1, 3, -1, -1, -1});
    AddPerson("Adam", {.Preference = first});
    AddPerson("Bea", {.Preference = pastPeople});
    AddPerson("Cyd", {.Preference = first});
    OpenPage();
    TStaffFrame& page = *Editor;
    Click(page.btLoadAll);
    // A club outside its table, on either side, reads "none", as the 3 at place 3 and INT_MIN do.
    // Among the people -5 and -100 read "none" too, and 0, 1 and 2 give the three names.
    EXPECT_EQ(PreferenceTexts(page),
              (std::vector<QString>{"none", "Club 0", "none", "none", "none", "Club 2", "Adam",
                                    "none", "none", "Bea", "Cyd", "none"}));
    // The tags keep the stored numbers even where the text says "none", so the difference between
    // -7 and -1 is not lost by showing them.
    const std::vector<std::int32_t> stored = {-1, 0, -7, 3, INT_MIN, 2, 0, -1, -5, 1, 2, -100};
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(page.PreferenceTag(i), stored[i]) << i;

    // A favourite person past the staff table stops the show at that field.
    EXPECT_THROW(page.ShowItem(1), rtl::ERangeError);
    // The tag of the field at which the show stopped is already the new 3, while its text is still
    // the "none" of the person before. The tag is set first and the name looked up after it.
    EXPECT_EQ(page.PreferenceTag(8), 3);
    // The fields before the failing one show the second person, as field 0 does.
    EXPECT_EQ(page.PreferenceEdits[0]->text(), QStringLiteral("Club 0"));
    EXPECT_EQ(page.PreferenceEdits[8]->text(), QStringLiteral("none"));
}

TEST_F(StaffFrameTest, NationPickersMapPositionsToItemsBothWays) {
    // NationItem and SecondItem are the items shown at first, with -1 for none chosen. SecondJump
    // tells whether the second jump button is enabled.
    struct Case {
        std::int32_t Nation, SecondNation;
        int NationItem, SecondItem;
        bool SecondJump;
        // The keys pressed in the two pickers (none: left as shown) and what Save stores.
        std::optional<Qt::Key> NationKey, SecondKey;
        std::int32_t SavedNation, SavedSecond;
    };
    // The first picker's item equals the nation, and the second has "none" in front, so its item
    // is the nation plus one. In the third case Up goes from item 3 to item 2, which saves 1. In
    // the fourth Down goes from "none" to item 1, which saves 0. A first nation of -1 has no item
    // at all, since that picker offers no "none".
    const std::vector<Case> cases = {
        {2, -1, 2, 0, false, std::nullopt, std::nullopt, 2, -1},
        {0, 0, 0, 1, true, Qt::Key_End, Qt::Key_Home, 2, -1},
        {1, 2, 1, 3, true, Qt::Key_Home, Qt::Key_Up, 0, 1},
        {1, -1, 1, 0, false, std::nullopt, Qt::Key_Down, 1, 0},
        // Stored values without an item show none chosen and are kept by Save.
        {7, -7, -1, -1, false, std::nullopt, std::nullopt, 7, -7},
        {-1, 3, -1, -1, true, std::nullopt, std::nullopt, -1, 3},
        {0, INT_MAX, 0, -1, true, std::nullopt, std::nullopt, 0, INT_MAX},
    };
    for (const Case& c : cases) {
        const int i = AddPerson("P");
        Staff[static_cast<std::size_t>(i)].Nation = c.Nation;
        Staff[static_cast<std::size_t>(i)].SecondNation = c.SecondNation;
    }
    OpenPage();
    TStaffFrame& page = *Editor;
    // Three nations give 3 items here and 4 in the second picker, where "none" takes place 0.
    EXPECT_EQ(page.edNation->ItemCount(), 3);
    EXPECT_EQ(page.edNation->itemText(0), QStringLiteral("Land 0"));
    ASSERT_EQ(page.edSecondNation->ItemCount(), 4);
    EXPECT_EQ(page.edSecondNation->itemText(0), QStringLiteral("none"));
    EXPECT_EQ(page.edSecondNation->itemText(3), QStringLiteral("Land 2"));
    // A picker that is not editable treats Home, End, Up and Down as moves through its items,
    // which is what the keys in the cases rely on.
    EXPECT_FALSE(page.edNation->isEditable());
    EXPECT_FALSE(page.edSecondNation->isEditable());
    ShowActive(page);
    Click(page.btLoadAll);
    ClickTab(page, page.StaffSheet);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("nation " + std::to_string(c.Nation) + ", second " +
                     std::to_string(c.SecondNation));
        ClickLine(page, static_cast<int>(i));
        EXPECT_EQ(page.edNation->ItemIndex(), c.NationItem);
        EXPECT_EQ(page.edSecondNation->ItemIndex(), c.SecondItem);
        // The first jump button stays enabled even for 7 and -1, where no item is shown.
        EXPECT_TRUE(page.btNation1->isEnabled());
        EXPECT_EQ(page.btNation1->Tag(), c.Nation);
        // The second one goes by the sign of the stored value: -1 and -7 disable it, while 3 and
        // INT_MAX leave it enabled although they are past the table.
        EXPECT_EQ(page.btNation2->isEnabled(), c.SecondJump);
        EXPECT_EQ(page.btNation2->Tag(), c.SecondNation);
        if (c.NationKey)
            QTest::keyClick(page.edNation, *c.NationKey);
        if (c.SecondKey)
            QTest::keyClick(page.edSecondNation, *c.SecondKey);
        Click(page.btUpdate);
        // The record in memory is checked first and then the one in the file, since Save has to
        // bring both to the same value.
        const TplStaff& saved = plStaffs->Records[i];
        EXPECT_EQ(int{saved.Nation}, c.SavedNation);
        EXPECT_EQ(int{saved.SecondNation}, c.SavedSecond);
        TplStaff inFile;
        // The bytes are copied into a record of its own, because an offset in the buffer need not
        // be aligned for a TplStaff.
        std::memcpy(&inFile, FileBytes().data() + StaffPlace(static_cast<int>(i)), sizeof inFile);
        EXPECT_EQ(int{inFile.Nation}, c.SavedNation);
        EXPECT_EQ(int{inFile.SecondNation}, c.SavedSecond);
    }
    EXPECT_TRUE(Boxes.All().isEmpty());
}

// ---- Save ----

// A value stored into a record, the text its edit shows and the value Save writes back.
struct ClampedField {
    const char* Name;
    // A function and not a pointer, because the table is built before OpenPage has made the page.
    std::function<qw::TRxCalcEdit*(TStaffFrame&)> Edit;
    std::function<void(int)> Store; // into the records before the load
    std::function<int()> Saved;     // read from the records after Save
    int Stored;
    const char* Shown;
    // What the record must hold after a Save without any typing.
    int Written;
};

TEST_F(StaffFrameTest, ClampedValuesAreShownAndSavedClamped) {
    // One person linked to both kinds of record, so one show and one Save cover all the fields
    // below.
    AddPerson("Anna", {AddPlayer(120, 150, 600), AddNonPlayer(), -1});
    auto staff = [this] { return &Staff[0]; };
    auto player = [this] { return &Players[0]; };
    auto nonPlayer = [this] { return &NonPlayers[0]; };
    // Each row stores a value as its field's type would hold it. A rating byte of 200 is 200 - 256
    // = -56 in a signed byte, so it is clamped up to 1 and not down to 20. The attribute byte 255
    // of a non-player is unsigned and goes down to 20. The 16-bit 40000 goes down to 200, where a
    // signed reading would have been negative and given 1. Caps of 0 show an empty edit and are
    // still saved as 0.
    const std::vector<ClampedField> fields = {
        {"rating 0", [](TStaffFrame& f) { return f.PersonalEdits[0]; },
         [&](int v) { staff()->PersonalAttributes[0] = static_cast<std::int8_t>(v); },
         [] { return int(plStaffs->Records[0].PersonalAttributes[0]); }, 0, "1", 1},
        {"rating 25", [](TStaffFrame& f) { return f.PersonalEdits[7]; },
         [&](int v) { staff()->PersonalAttributes[7] = static_cast<std::int8_t>(v); },
         [] { return int(plStaffs->Records[0].PersonalAttributes[7]); }, 25, "20", 20},
        {"rating byte 200", [](TStaffFrame& f) { return f.PersonalEdits[3]; },
         [&](int v) { staff()->PersonalAttributes[3] = static_cast<std::int8_t>(v); },
         [] { return int(plStaffs->Records[0].PersonalAttributes[3]); }, -56, "1", 1},
        {"caps 0", [](TStaffFrame& f) { return f.edIntA; },
         [&](int v) { staff()->InternationalCaps = static_cast<std::uint8_t>(v); },
         [] { return int(plStaffs->Records[0].InternationalCaps); }, 0, "", 0},
        {"goals 255", [](TStaffFrame& f) { return f.edIntG; },
         [&](int v) { staff()->InternationalGoals = static_cast<std::uint8_t>(v); },
         [] { return int(plStaffs->Records[0].InternationalGoals); }, 255, "255", 255},
        {"ability 250", [](TStaffFrame& f) { return f.PlayerGeneralEdits[0]; },
         [&](int v) { player()->CurrentAbility = static_cast<std::uint16_t>(v); },
         [] { return int(plStaffs->Players.Records[0].CurrentAbility); }, 250, "200", 200},
        {"reputation 0", [](TStaffFrame& f) { return f.PlayerGeneralEdits[4]; },
         [&](int v) { player()->WorldReputation = static_cast<std::uint16_t>(v); },
         [] { return int(plStaffs->Players.Records[0].WorldReputation); }, 0, "1", 1},
        {"reputation 65535", [](TStaffFrame& f) { return f.NonPlayerGeneralEdits[2]; },
         [&](int v) { nonPlayer()->HomeReputation = static_cast<std::uint16_t>(v); },
         [] { return int(plStaffs->NonPlayers.Records[0].HomeReputation); }, 65535, "10,000",
         10000},
        {"position 30", [](TStaffFrame& f) { return f.PositionEdits[11]; },
         [&](int v) { player()->Positions[11] = static_cast<std::int8_t>(v); },
         [] { return int(plStaffs->Players.Records[0].Positions[11]); }, 30, "20", 20},
        // Position ratings are signed bytes: the bytes 128 and 255 are -128 and -1.
        {"position byte 128", [](TStaffFrame& f) { return f.PositionEdits[5]; },
         [&](int v) { player()->Positions[5] = static_cast<std::int8_t>(v); },
         [] { return int(plStaffs->Players.Records[0].Positions[5]); }, -128, "1", 1},
        {"position byte 255", [](TStaffFrame& f) { return f.PositionEdits[0]; },
         [&](int v) { player()->Positions[0] = static_cast<std::int8_t>(v); },
         [] { return int(plStaffs->Players.Records[0].Positions[0]); }, -1, "1", 1},
        // A player's abilities and reputations are unsigned 16-bit numbers.
        {"player ability 40000", [](TStaffFrame& f) { return f.PlayerGeneralEdits[1]; },
         [&](int v) { player()->PotentialAbility = static_cast<std::uint16_t>(v); },
         [] { return int(plStaffs->Players.Records[0].PotentialAbility); }, 40000, "200", 200},
        {"player reputation 32768", [](TStaffFrame& f) { return f.PlayerGeneralEdits[3]; },
         [&](int v) { player()->CurrentReputation = static_cast<std::uint16_t>(v); },
         [] { return int(plStaffs->Players.Records[0].CurrentReputation); }, 32768, "10,000",
         10000},
        {"attribute 255", [](TStaffFrame& f) { return f.NonPlayerAttributeEdits[20]; },
         [&](int v) { nonPlayer()->Attributes[20] = static_cast<std::uint8_t>(v); },
         [] { return int(plStaffs->NonPlayers.Records[0].Attributes[20]); }, 255, "20", 20},
    };
    // Writes into the vectors the world is made from, so it has to come before OpenPage.
    for (const ClampedField& f : fields)
        f.Store(f.Stored);
    OpenPage();
    TStaffFrame& page = *Editor;
    Click(page.btLoadAll);
    // All texts are checked before Save, so a Save that changed the edits could not hide a wrong
    // display.
    for (const ClampedField& f : fields)
        EXPECT_EQ(f.Edit(page)->text(), QString::fromLatin1(f.Shown)) << f.Name;
    // Nothing was typed: the clamped values alone make the records differ from what was loaded.
    Click(page.btUpdate);
    for (const ClampedField& f : fields)
        EXPECT_EQ(f.Saved(), f.Written) << f.Name;
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(StaffFrameTest, SaveWritesThePersonAndExactlyItsLinkedRecords) {
    AddPlayer(10, 10, 10); // records around the linked ones stay as they are
    AddNonPlayer();
    AddPreference({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    // The linked records all get index 1, with a neighbour before each, so a write to the first
    // record of a table would show up.
    const int player = AddPlayer(120, 150, 600);
    const int nonPlayer = AddNonPlayer();
    // The values -3 and -9 both show as "none" but must return as stored, not as -1.
    const int preference = AddPreference({0, 1, -3, 2, -1, -1, 0, 1, 2, -1, -1, -9});
    AddPlayer(20, 20, 20);
    AddPerson("Before");
    AddPerson("Anna", {player, nonPlayer, preference});
    AddPerson("After");
    Staff[1].ID = 5; // Save goes by the position shown, not by the stored ID
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    // Shows Anna through the search, so her line in the list is 0 while her record is 1. Save has
    // to go by the record.
    Search(page, QStringLiteral("Anna"));
    ASSERT_EQ(page.edId->text(), QStringLiteral("5"));
    // Taken after the show, so the comparison covers the edits and the Save below and nothing
    // before them.
    const Bytes before = FileBytes();

    ClickTab(page, page.StaffSheet);
    TypeInto(page.edIntA, QStringLiteral("44"));
    TypeInto(page.PersonalEdits[2], QStringLiteral("19"));
    // End picks the last of the four items, item 3, which is nation 2.
    QTest::keyClick(page.edSecondNation, Qt::Key_End);
    ClickTab(page, page.PlayerSheet);
    TypeInto(page.PlayerGeneralEdits[3], QStringLiteral("9999"));
    TypeInto(page.PositionEdits[0], QStringLiteral("18"));
    ClickTab(page, page.NonPlayerSheet);
    TypeInto(page.NonPlayerGeneralEdits[1], QStringLiteral("199"));
    TypeInto(page.NonPlayerAttributeEdits[20], QStringLiteral("2"));
    Click(page.btUpdate);
    ASSERT_TRUE(Boxes.All().isEmpty()) << Boxes.All().join(' ').toStdString();

    // The expected records are copies of the stored ones with just the typed fields changed, two
    // or three in each.
    TplStaff staff = Staff[1];
    staff.InternationalCaps = 44;
    staff.PersonalAttributes[2] = 19;
    staff.SecondNation = 2;
    TplPlayer p = Players[static_cast<std::size_t>(player)];
    p.CurrentReputation = 9999;
    p.Positions[0] = 18;
    TplNonPlayer n = NonPlayers[static_cast<std::size_t>(nonPlayer)];
    n.PotentialAbility = 199;
    n.Attributes[20] = 2;
    // The preference record is expected as it was, so the comparison also proves that writing it
    // keeps every value. The records around the linked ones are covered because the rest of the
    // file must equal `before`.
    ExpectFileIs(before, FileBytes(),
                 {{StaffPlace(1), BytesOf(staff)},
                  {PlayerPlace(player), BytesOf(p)},
                  {NonPlayerPlace(nonPlayer), BytesOf(n)},
                  {PreferencePlace(preference),
                   BytesOf(Preferences[static_cast<std::size_t>(preference)])}});
    EXPECT_EQ(page.edId->text(), QStringLiteral("5"));
    EXPECT_TRUE(Shows(page));
}

TEST_F(StaffFrameTest, AChangeLeftUnsavedIsDroppedByShowingAnotherPerson) {
    AddPerson("Anna", {AddPlayer(120, 150, 600), -1, -1});
    AddPerson("Ben");
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    const Bytes before = FileBytes();
    ClickTab(page, page.PlayerSheet);
    // The number 33 lies within the range, so leaving the field for the list raises no question.
    TypeInto(page.PlayerGeneralEdits[0], QStringLiteral("33"));
    ClickLine(page, 1);
    ClickLine(page, 0);
    // Anna's stored 120 is back, read from her record and not from what was typed.
    EXPECT_EQ(page.PlayerGeneralEdits[0]->text(), QStringLiteral("120"));
    // Saving right after the return writes the same bytes again, which shows that the dropped 33
    // was not kept anywhere Save reads.
    Click(page.btUpdate);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(Boxes.All().isEmpty());
}

// Turning to another tab leaves the field being typed in: a value outside its range is refused
// there with the range message, and the tab stays, rather than clamped out of sight and saved.
TEST_F(StaffFrameTest, ATabChangeRefusesAValueTypedOutsideItsRange) {
    // Without a non-player or preference record the person has just the Staff and Player tabs, so
    // every way of turning below leads to the Staff tab.
    AddPerson("Anna", {AddPlayer(120, 150, 600), -1, -1});
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    const Bytes before = FileBytes();
    qw::TRxCalcEdit* edit = page.PlayerGeneralEdits[0];
    const QStringList refused{QStringLiteral("Value must be between 1 and 200.")};
    // Three ways to turn a tab: a click, Ctrl+Tab from inside the edit, and one notch of the
    // wheel, which Qt counts as 120.
    const std::vector<std::function<void()>> turns = {
        [&] { ClickOnTab(page.StaffPages, page.StaffSheet); },
        [&] { QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier); },
        [&] { TurnWheel(page.StaffPages, 120); },
    };
    for (std::size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(i);
        ClickTab(page, page.PlayerSheet);
        Boxes.Clear();
        // Sets up the refusal: 300 is above the limit of 200 but still fits the edit's three
        // characters.
        TypeInto(edit, QStringLiteral("300"));
        turns[i]();
        EXPECT_EQ(Boxes.Errors, refused);
        EXPECT_EQ(page.StaffPages->currentWidget(), page.PlayerSheet);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        // With the focus still in the edit, Save has to test the number itself. It refuses it a
        // second time, hence the message twice in the list below.
        PressWithoutFocus(page.btUpdate);
        EXPECT_EQ(Boxes.Errors, refused + refused);
        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(int{plStaffs->Players.Records[0].CurrentAbility}, 120);
        // A valid number lets the same gesture through, so it was the number that held the tab and
        // not the gesture.
        TypeInto(edit, QStringLiteral("130"));
        turns[i]();
        EXPECT_NE(page.StaffPages->currentWidget(), page.PlayerSheet);
    }
    // The Player tab is no longer in front, yet its 130 is saved: Save takes the tabs the person
    // has and not just the visible sheet.
    Click(page.btUpdate);
    EXPECT_EQ(int{plStaffs->Players.Records[0].CurrentAbility}, 130);
}

// Only what turns the tab ends the typing first: a press of another button, a click on the tab in
// front and a wheel short of a notch leave the field being typed in as it is, without a box. A
// wheel turns over the tabs the person has, as a click does, passing over the hidden ones.
TEST_F(StaffFrameTest, APressOrWheelOnTheTabsThatTurnsNoTabLeavesTheTypingAlone) {
    // With no non-player record the Non-Player tab is hidden, and it lies between Player and
    // Preferences, which the wheel has to pass over later.
    AddPerson("Anna",
              {AddPlayer(120, 150, 600), -1, AddPreference(std::vector<std::int32_t>(12, -1))});
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    ClickTab(page, page.PlayerSheet);
    qw::TRxCalcEdit* edit = page.PlayerGeneralEdits[0];
    // The number is out of range on purpose: any attempt to leave the edit would raise a box, so
    // an empty list of boxes proves that none was made.
    TypeInto(edit, QStringLiteral("300"));
    // The half notch comes last because it is not lost: it counts towards the turn tried after the
    // loop.
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"right click on another tab",
         [&] { ClickOnTab(page.StaffPages, page.StaffSheet, Qt::RightButton); }},
        {"click on the tab in front", [&] { ClickOnTab(page.StaffPages, page.PlayerSheet); }},
        {"half a notch of the wheel", [&] { TurnWheel(page.StaffPages, 60); }},
    };
    for (const auto& [name, gesture] : gestures) {
        SCOPED_TRACE(name);
        gesture();
        EXPECT_TRUE(Boxes.All().isEmpty());
        EXPECT_EQ(page.StaffPages->currentWidget(), page.PlayerSheet);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->text(), QStringLiteral("300"));
    }
    // The second half of the notch turns back to the Staff tab: the number is refused first.
    TurnWheel(page.StaffPages, 60);
    // Two halves of 60 add up to a full notch of 120, and only then does the page try to leave the
    // edit.
    EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Value must be between 1 and 200.")});
    EXPECT_EQ(page.StaffPages->currentWidget(), page.PlayerSheet);
    // A notch down passes over the hidden Non-Player tab.
    Boxes.Clear();
    // A valid number, so the turns that follow are not held back by a refusal.
    TypeInto(edit, QStringLiteral("130"));
    TurnWheel(page.StaffPages, -120);
    EXPECT_EQ(page.StaffPages->currentWidget(), page.PrefSheet);
    // There is no tab after Preferences, so a further notch changes nothing and does not go round
    // to the first tab.
    TurnWheel(page.StaffPages, -120);
    EXPECT_EQ(page.StaffPages->currentWidget(), page.PrefSheet) << "the last tab shown";
    EXPECT_TRUE(Boxes.All().isEmpty());
    Click(page.btUpdate);
    EXPECT_EQ(int{plStaffs->Players.Records[0].CurrentAbility}, 130);
}

// A number refused on a tab that the next person shown does not have goes with the person it was
// typed for. The real box takes the activation from the page, as on a desktop, so that no focus
// moves while the clicked person is shown: the range message comes up once, then that person is
// shown, and a Save of them tests and stores only what is on screen.
TEST_F(StaffFrameTest, ANumberRefusedOnATabTheNextPersonHasNotIsDroppedWithTheTab) {
    // The two people have different records, so each has a tab the other lacks, and both
    // directions can be tried.
    const int player = AddPlayer(120, 150, 600);
    const int nonPlayer = AddNonPlayer();
    AddPerson("Anna", {player, -1, -1});
    AddPerson("Carl", {-1, nonPlayer, -1});
    // The ids differ from the positions, so the id line tells beyond doubt who is shown.
    Staff[0].ID = 40;
    Staff[1].ID = 41;
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    // From and To are lines of the list. Sheet is the tab that From has and To has not, and Edit
    // is a field on it.
    struct TCase {
        const char* Name;
        int From, To;
        QWidget* Sheet;
        qw::TRxCalcEdit* Edit;
        const char* Typed;
        const char* Refusal;
        const char* Stored; // what the edit shows when its person is shown again
    };
    // Attribute 3 of the non-player is stored as 17, which its edit must show again in place of
    // the refused 25.
    const TCase cases[] = {
        {"a player's ability, then a non-player", 0, 1, page.PlayerSheet,
         page.PlayerGeneralEdits[0], "250", "Value must be between 1 and 200.", "120"},
        {"a non-player's attribute, then a player", 1, 0, page.NonPlayerSheet,
         page.NonPlayerAttributeEdits[3], "25", "Value must be between 1 and 20.", "17"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Click(page.btLoadAll);
        ClickLine(page, c.From);
        ClickTab(page, c.Sheet);
        TypeInto(c.Edit, QString::fromLatin1(c.Typed));
        // Taken anew for each case, since the first case's Save has already changed the file.
        const Bytes before = FileBytes();
        {
            // Real boxes replace the recorded ones for the length of this block; the check of
            // Boxes at the end of the loop comes after they are gone.
            RealBoxes real(Boxes);
            ClickLine(page, c.To);
            EXPECT_EQ(real.Texts, QStringList{QString::fromLatin1(c.Refusal)});
            // The click is carried out in spite of the refusal: the next person is on the page
            // once the box is closed.
            EXPECT_EQ(page.edId->text(), QString::number(Staff[static_cast<std::size_t>(c.To)].ID));
            EXPECT_FALSE(TabShown(page, c.Sheet));
            // The window comes back to the front once the box is gone.
            ShowActive(page);
            // The Staff tab is one that everyone has. A rating typed there gives Save something to
            // store and shows that the page works as usual again.
            ClickTab(page, page.StaffSheet);
            TypeInto(page.PersonalEdits[0], QStringLiteral("9"));
            Click(page.btUpdate);
            // Still just the first message: Save did not test the number left in the tab that is
            // now hidden.
            EXPECT_EQ(real.Texts, QStringList{QString::fromLatin1(c.Refusal)}) << "no more boxes";
        }
        TplStaff saved = Staff[static_cast<std::size_t>(c.To)];
        saved.PersonalAttributes[0] = 9;
        // Nothing but the rating of the person shown has changed. The refused number reached
        // neither that person nor the one it was typed for.
        ExpectFileIs(before, FileBytes(), {{StaffPlace(c.To), BytesOf(saved)}});
        // Going back shows the stored value, so the refused text does not return with its tab.
        ClickLine(page, c.From);
        EXPECT_EQ(c.Edit->text(), QString::fromLatin1(c.Stored));
        EXPECT_TRUE(Boxes.All().isEmpty());
    }
}

TEST_F(StaffFrameTest, TheDateOfBirthIsSavedWhole) {
    AddPerson("Anna");
    Staff[0].DateOfBirth = TGameDate{59, 1996, 0}; // 29 February, the flag stored wrong
    OpenPage();
    TStaffFrame& page = *Editor;
    Click(page.btLoadAll);
    // The day number alone decides the date: day 59 of 1996 is 29 February although the stored
    // flag says 0.
    EXPECT_EQ(page.edDateOfBirth->Date(), rtl::EncodeDate(1996, 2, 29));
    page.edDateOfBirth->SetDate(rtl::EncodeDate(1910, 1, 1));
    Click(page.btUpdate);
    const TGameDate saved = plStaffs->Records[0].DateOfBirth;
    // Days count from 0, so 1 January is day 0, and 1910 is no leap year.
    EXPECT_EQ(int{saved.DayOfYear}, 0);
    EXPECT_EQ(int{saved.Year}, 1910);
    EXPECT_EQ(int{saved.LeapYear}, 0);
    // Shows the person again with the date just saved before the next one is set.
    Click(page.btLoadAll);
    page.edDateOfBirth->SetDate(rtl::EncodeDate(2000, 12, 31));
    Click(page.btUpdate);
    const TGameDate leap = plStaffs->Records[0].DateOfBirth;
    // A leap year has the days 0 to 365, so 31 December 2000 is day 365, one more than in an
    // ordinary year. All three parts are written, the flag included.
    EXPECT_EQ(int{leap.DayOfYear}, 365);
    EXPECT_EQ(int{leap.Year}, 2000);
    EXPECT_EQ(int{leap.LeapYear}, 1);
}

// A date of birth is typed as the edit shows it, separators included, in every locale; digits
// alone still go in. The date is read back from the file.
TEST_F(StaffFrameTest, TheDateOfBirthIsTypedAsItIsShownInEveryLocale) {
    AddPerson("Anna");
    AddPerson("Ben");
    // An id that differs from the position 1, so that only a read and write by position finds the
    // record.
    Staff[1].ID = 7;
    OpenPage();
    TplStaff expected = Staff[1];
    expected.DateOfBirth = TypedGameDate;
    ExpectDatesTypedAsShown<TStaffFrame>(
        Boxes,
        [&]() -> TStaffFrame& {
            // Each page starts from the stored record, both in memory and in the file; without
            // this a date saved in one round could hide a failure in the next. The new page
            // replaces the one before it, so its reference must not be kept.
            plStaffs->Records[1] = Staff[1];
            plStaffs->WriteRecord(1);
            Editor.emplace();
            Editor->FillLookups();
            return *Editor;
        },
        [&] { return Slice(FileBytes(), StaffPlace(1), sizeof(TplStaff)); }, BytesOf(expected));
}

// A typed day that does not exist is refused, and nothing of the panel is stored: the person
// in memory stays as the file has it, so no later write takes the refused values.
TEST_F(StaffFrameTest, ADayThatDoesNotExistIsRefusedAndNothingIsStored) {
    AddPerson("Anna", {AddPlayer(120, 150, 600), -1, -1});
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    ClickTab(page, page.StaffSheet);
    // File and memory are both copied before anything is changed, as bytes and not as references,
    // so the later comparison is with the old state.
    const Bytes before = FileBytes();
    const Bytes held = BytesOf(plStaffs->Records[0]);
    const Bytes heldPlayer = BytesOf(plStaffs->Players.Records[0]);
    // Valid changes are made in pickers and edits first. If Save stored field by field as it read
    // them, some would be in memory by the time the date is refused.
    ChooseItem(page.edNation, 2);
    ChooseItem(page.edSecondNation, 1);
    TypeInto(page.edIntA, QStringLiteral("99"));
    TypeInto(page.PersonalEdits[3], QStringLiteral("17"));
    qw::TDateEdit* date = page.edDateOfBirth;
    // There is no 31 February; the edit takes the typing, and Save refuses it.
    TypeDate(date, QStringLiteral("31021990"));
    Click(page.btUpdate);
    EXPECT_EQ(Boxes.Errors, QStringList{"'" + date->Text() + "' is not a valid date."});
    EXPECT_EQ(FileBytes(), before);
    // The linked player is compared too, since one Save covers the person and the records behind
    // it.
    EXPECT_EQ(BytesOf(plStaffs->Records[0]), held);
    EXPECT_EQ(BytesOf(plStaffs->Players.Records[0]), heldPlayer);
}

TEST_F(StaffFrameTest, TabsHiddenForAPersonAreNeverWritten) {
    const int player = AddPlayer(120, 150, 600);
    const int nonPlayer = AddNonPlayer();
    const int preference = AddPreference({0, 1, 2, 0, 1, 2, 0, 1, 0, 1, 0, 1});
    // Full has every tab, Bare has just the Staff tab, and Coach shares the non-player record with
    // Full. A value typed for Full but left unsaved could thus reach the file through either of
    // the others.
    AddPerson("Full", {player, nonPlayer, preference});
    AddPerson("Bare");
    AddPerson("Coach", {-1, nonPlayer, -1});
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    // Values typed on the tabs of the first person stay in the hidden tabs.
    ClickTab(page, page.PlayerSheet);
    TypeInto(page.PlayerGeneralEdits[0], QStringLiteral("3"));
    ClickTab(page, page.NonPlayerSheet);
    TypeInto(page.NonPlayerGeneralEdits[0], QStringLiteral("4"));

    const Bytes before = FileBytes();
    ClickLine(page, 1);
    // The edits of a hidden tab are not cleared, so the 3 typed for Full is still there. Save must
    // therefore go by the links of the person shown and not by what the edits hold.
    EXPECT_EQ(page.PlayerGeneralEdits[0]->text(), QStringLiteral("3"));
    Click(page.btUpdate);
    // First bounds the change to this person's record, then the next check shows that even that
    // came back the same.
    ExpectOnlyChanged(before, FileBytes(), StaffPlace(1), sizeof(TplStaff));
    EXPECT_EQ(FileBytes(), before); // nothing was changed on the shown person

    ClickLine(page, 2);
    // Showing Coach filled the Non-Player tab from the record again, which replaced the 4 typed
    // before. Just the World Reputation typed here may differ.
    TypeInto(page.NonPlayerGeneralEdits[4], QStringLiteral("77"));
    Click(page.btUpdate);
    TplNonPlayer n = NonPlayers[static_cast<std::size_t>(nonPlayer)];
    n.WorldReputation = 77;
    ExpectFileIs(before, FileBytes(),
                 {{StaffPlace(2), BytesOf(Staff[2])}, {NonPlayerPlace(nonPlayer), BytesOf(n)}});
    // The record in memory is looked at as well: a 3 stored there would have gone out with some
    // later write.
    EXPECT_EQ(int{plStaffs->Players.Records[0].CurrentAbility}, 120);
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(StaffFrameTest, ALinkPastItsTableHidesItsTabAndRefusesSave) {
    // Each table has a single record, so 0 is the one good link and 1 is the first past the end.
    const int player = AddPlayer(120, 150, 600);
    const int nonPlayer = AddNonPlayer();
    const int preference = AddPreference({0, 1, 2, 0, 1, 2, 0, 0, 0, 0, 0, 0});
    struct Case {
        const char* Name;
        PersonLinks Links;
    };
    // Each of the first three cases breaks one link and keeps the others good. The last uses
    // negative numbers other than -1: they do not count as "no link" and make Save refuse as well.
    const std::vector<Case> cases = {
        {"player past", {1, nonPlayer, preference}},
        {"non-player past", {player, 1, preference}},
        {"preference past", {player, nonPlayer, 1}},
        {"negative links", {-2, INT_MIN, -5}},
    };
    for (const Case& c : cases)
        AddPerson(c.Name, c.Links);
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    const Bytes before = FileBytes();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Name);
        Boxes.Clear();
        ClickLine(page, static_cast<int>(i));
        ASSERT_TRUE(Boxes.All().isEmpty());
        // The person is still shown, without a box; the broken link hides its tab, and the error
        // comes with Save.
        EXPECT_TRUE(Shows(page));
        // The one good link equals the index of the single record, so the comparison says whether
        // the tab belongs on the page.
        EXPECT_EQ(TabShown(page, page.PlayerSheet), c.Links.Player == player);
        EXPECT_EQ(TabShown(page, page.NonPlayerSheet), c.Links.NonPlayer == nonPlayer);
        EXPECT_EQ(TabShown(page, page.PrefSheet), c.Links.Preference == preference);
        ClickTab(page, page.StaffSheet);
        // A valid change on a tab that is there, to see whether any of it gets through.
        TypeInto(page.edIntA, QStringLiteral("99"));
        Click(page.btUpdate);
        EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Range check error.")});
        EXPECT_EQ(FileBytes(), before);
        // The caps in memory are still 12 and not the typed 99, so the links are tested before
        // anything is stored.
        EXPECT_EQ(int{plStaffs->Records[i].InternationalCaps}, 12);
    }
}

TEST_F(StaffFrameTest, ASaveAfterAShowThatStoppedMidwayIsRefused) {
    // Damage changes one field of a person before the load, and Error is the text of the box that
    // the click on that person raises.
    struct Case {
        const char* Name;
        std::function<void(TplStaff&)> Damage;
        const char* Error;
    };
    // The two records with index 0 carry the damage for the last two cases: formation 10, and a 9
    // at place 9, the first of the disliked staff, in a table of six people.
    AddNonPlayer(10);
    AddPreference({-1, -1, -1, -1, -1, -1, -1, -1, -1, 9, -1, -1});
    // The cases stop the show at different points: at the date, in the club line, on the
    // Non-Player tab and in the preferences. For job and squad the club is set to 0, because
    // without a club neither is looked up.
    const std::vector<Case> cases = {
        {"year 0", [](TplStaff& s) { s.DateOfBirth.Year = 0; }, "Invalid argument to date encode."},
        {"job 17", [](TplStaff& s) { s.Club = 0, s.Job = 17; }, "Range check error."},
        {"squad 11", [](TplStaff& s) { s.Club = 0, s.Squad = 11; }, "Range check error."},
        {"formation 10", [](TplStaff& s) { s.NonPlayerIdx = 0; }, "Range check error."},
        {"disliked person 9", [](TplStaff& s) { s.PreferenceIdx = 0; }, "Range check error."},
    };
    // Takes position 0, so the person of case i is at i + 1.
    AddPerson("Good");
    for (const Case& c : cases)
        c.Damage(Staff[static_cast<std::size_t>(AddPerson(c.Name))]);
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    const Bytes before = FileBytes();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        // A complete show between the cases, so each refusal comes from this case's own stopped
        // show and not from the one before.
        ClickLine(page, 0);
        Boxes.Clear();
        ClickLine(page, static_cast<int>(i) + 1);
        EXPECT_EQ(Boxes.Errors, QStringList{QString::fromLatin1(cases[i].Error)});
        // Separates the error of the show from the answer to Save, which is a message and not an
        // error.
        Boxes.Clear();
        Click(page.btUpdate);
        EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral(
                                      "Record not shown completely. Show it again to save it.")});
        EXPECT_TRUE(Boxes.Errors.isEmpty());
        EXPECT_EQ(FileBytes(), before);
    }
    // Right after a fill the panels stay hidden.
    page.ClearItems();
    // Record 3 is the person with squad 11, after "Good", "year 0" and "job 17". It becomes the
    // only line of the list, so it is shown as item 0.
    page.AddItem(3);
    EXPECT_THROW(page.ShowItem(0), rtl::ERangeError);
    EXPECT_TRUE(Hidden(page));
}

// ---- Player filter ----

TEST_F(StaffFrameTest, TheFilterListsThePlayersWithinItsLimitsAtTheirEdges) {
    // The numbers are those of the player record; an Ability of -1 means that the person gets
    // none.
    struct Person {
        const char* Name;
        int Ability, Potential, Reputation; // -1: no player record
    };
    // Positions matter, since the expected hits are positions in this list. "At Edges" meets the
    // limits 100, 50 and 600 exactly, and the three after it each miss one of them by 1: ability
    // 99, potential 49, reputation 601.
    const std::vector<Person> people = {
        {"At Edges", 100, 50, 600},
        {"Low Ability", 99, 200, 1},
        {"Low Potential", 200, 49, 1},
        {"Famous", 200, 200, 601},
        {"Coach", -1, 0, 0},
        {"Strong", 200, 200, 5},
        {"Zero Ability", 0, 200, 10},
        // Unsigned 16-bit values at and past 32768: above every limit, or beyond every limit.
        {"Huge Ability", 32768, 40000, 5},
        {"World Famous", 200, 200, 32768},
    };
    // No player is made for the coach, so from there on person and player indexes differ: "Strong"
    // is person 5 but player 4. A filter that returned player indexes would fail here.
    for (const Person& p : people)
        AddPerson(p.Name, {p.Ability < 0 ? -1
                                         : AddPlayer(static_cast<std::uint16_t>(p.Ability),
                                                     static_cast<std::uint16_t>(p.Potential),
                                                     static_cast<std::uint16_t>(p.Reputation)),
                           -1, -1});
    // The size of the table is the first index past it. This has to come after the loop, when all
    // the players have been added.
    AddPerson("Past Players", {static_cast<std::int32_t>(Players.size()), -1, -1});
    AddPerson("Negative Link", {-2, -1, -1});
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    // Shows the filter row with its fields ready for typing, and leaves a text in the search field
    // that the end of the test looks for.
    Search(page, QStringLiteral("Coach"));

    struct Case {
        const char *Ability, *Potential, *Reputation;
        std::vector<std::int32_t> Hits;
    };
    // The limits are inclusive: with 100, 50 and 600 person 0 is found, and tightening any one of
    // them by 1 drops them. With the widest limits "Zero Ability" still fails, since 0 is below 1,
    // and so does "World Famous", since 32768 is above 10000. People without a valid player link
    // are in none of the results. The last row finds nobody, because the two players with a
    // reputation of 4 or less miss on ability or potential.
    const std::vector<Case> cases = {
        {"100", "50", "600", {0, 5, 7}},
        {"101", "50", "600", {5, 7}},
        {"100", "51", "600", {5, 7}},
        {"100", "50", "599", {5, 7}},
        {"1", "1", "10000", {0, 1, 2, 3, 5, 7}}, // the limits the row starts with
        {"200", "200", "4", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Ability) + " " + c.Potential + " " + c.Reputation);
        TypeInto(page.sAbility, QString::fromLatin1(c.Ability));
        TypeInto(page.sPotencial, QString::fromLatin1(c.Potential));
        TypeInto(page.sReputation, QString::fromLatin1(c.Reputation));
        // Emptied after the typing, so just the boxes of the search itself are looked at.
        Boxes.Clear();
        Click(page.btSearch);
        EXPECT_EQ(page.RecordIndexes(), c.Hits);
        if (c.Hits.empty()) {
            EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral("None found.")});
            EXPECT_TRUE(Boxes.Errors.isEmpty());
            // With no hit the panels are hidden, and the filter row is among what has to come back
            // before the next case can type.
            EXPECT_TRUE(Hidden(page));
            Search(page, QStringLiteral("Coach")); // shows the row again
            continue;
        }
        EXPECT_TRUE(Boxes.All().isEmpty());
        // The first hit is shown at once, as after a search by text.
        EXPECT_EQ(page.edName->text(), QString::fromLatin1(people[c.Hits.front()].Name));
        EXPECT_TRUE(Shows(page));
    }
    // The filter neither uses nor clears the text of the name search.
    EXPECT_EQ(page.SearchEdit->text(), QStringLiteral("Coach"));
}

// The filter fills the list anew: it starts at its first line, wherever it was scrolled.
TEST_F(StaffFrameTest, TheFilterShowsItsListFromTheFirstLine) {
    // Ninety people, enough lines to make the list scroll; the ASSERT further down makes sure that
    // it did.
    for (int i = 0; i < 90; ++i)
        AddPerson("Player " + std::to_string(i), {AddPlayer(100, 100, 100), -1, -1});
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    // End moves to the last line and scrolls the list down, so the filter has something to undo.
    page.ItemsList->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page.ItemsList, Qt::Key_End);
    QCoreApplication::processEvents();
    // Without this the test could pass on a list that was at its top all along.
    ASSERT_GT(page.ItemsList->verticalScrollBar()->value(), 0);
    Click(page.btSearch);
    QCoreApplication::processEvents();
    EXPECT_EQ(LineCount(page), 90);
    EXPECT_EQ(page.ItemsList->verticalScrollBar()->value(), 0);
    // Asks which line is drawn at the top left corner, which is what the user sees, and not just
    // where the scroll bar stands.
    EXPECT_EQ(page.ItemsList->indexAt(QPoint(2, 2)).row(), 0);
    // The line made current by End is not carried over into the new list.
    EXPECT_FALSE(page.ItemsList->currentIndex().isValid());
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(StaffFrameTest, ARefusedLimitIsNotSearchedWith) {
    AddPerson("Anna", {AddPlayer(150, 150, 100), -1, -1});
    AddPerson("Ben", {AddPlayer(130, 150, 100), -1, -1});
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    // The number fits the edit but is above its maximum of 200.
    TypeInto(page.sAbility, QStringLiteral("500"));
    // The press takes the focus out of the edit, which raises the range message, and no search is
    // made with 500 or with a clamped 200.
    Click(page.btSearch);
    EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Value must be between 1 and 200.")});
    // The list still holds both people from View All.
    EXPECT_EQ(page.RecordIndexes(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(Shows(page));

    // A limit typed and searched with a press that moves no focus counts as typed.
    Boxes.Clear();
    TypeInto(page.sAbility, QStringLiteral("140"));
    PressWithoutFocus(page.btSearch);
    EXPECT_TRUE(Boxes.All().isEmpty());
    // The limit 140 keeps Anna with 150 and drops Ben with 130, so the number just typed was used
    // and not the one before it.
    EXPECT_EQ(page.RecordIndexes(), std::vector<std::int32_t>{0});
    EXPECT_EQ(page.sAbility->AsInteger(), 140);
}

// A press of Search that moves no focus takes the limit from the field itself: one outside
// its range is refused with the range message, not passed over in silence.
TEST_F(StaffFrameTest, ALimitRefusedByAPressWithoutFocusIsReported) {
    AddPerson("Anna", {AddPlayer(150, 150, 100), -1, -1});
    AddPerson("Ben", {AddPlayer(130, 150, 100), -1, -1});
    OpenPage();
    TStaffFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    // Zero is below the minimum of 1 in all three limits, so one value serves the whole loop.
    for (qw::TRxCalcEdit* limit : {page.sAbility, page.sPotencial, page.sReputation}) {
        SCOPED_TRACE(limit->objectName().toStdString());
        Boxes.Clear();
        TypeInto(limit, QStringLiteral("0"));
        PressWithoutFocus(page.btSearch);
        // The text is taken from the edit, since the upper end of the range differs: 200 for two
        // of the limits and 10000 for the third.
        EXPECT_EQ(Boxes.Errors, QStringList{limit->RangeMessage() + QLatin1Char('.')});
        // The focus stays in the refused limit, ready for the number to be corrected.
        EXPECT_EQ(QApplication::focusWidget(), limit);
        EXPECT_EQ(page.RecordIndexes(), (std::vector<std::int32_t>{0, 1}));
        EXPECT_TRUE(Shows(page));
        // Taken back, the field searches as before.
        TypeInto(limit, QString::number(limit == page.sReputation ? 10000 : 1));
        // Leaving with a valid number ends the typing without a box, so the next limit is tested
        // on its own.
        QTest::keyClick(limit, Qt::Key_Tab);
    }
    Boxes.Clear();
    // All limits are back at their starting values, the widest ones, and both people are found
    // again.
    PressWithoutFocus(page.btSearch);
    EXPECT_TRUE(Boxes.All().isEmpty());
    EXPECT_EQ(page.RecordIndexes(), (std::vector<std::int32_t>{0, 1}));
}

TEST_F(StaffFrameTest, AnEmptyStaffTableGivesTheNoHitMessageEverywhere) {
    // No person was added, so the staff table is empty while the page itself is built as usual.
    OpenPage();
    TStaffFrame& page = *Editor;
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"View All", [&] { Click(page.btLoadAll); }},
        {"search", [&] { Search(page, QStringLiteral("a")); }},
        {"filter", [&] { page.btSearch->click(); }},
    };
    for (const auto& [name, act] : actions) {
        SCOPED_TRACE(name);
        Boxes.Clear();
        act();
        EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral("None found.")});
        EXPECT_TRUE(Boxes.Errors.isEmpty());
        // All three ways end alike: the message, hidden panels and an empty list.
        EXPECT_TRUE(Hidden(page));
        EXPECT_EQ(LineCount(page), 0);
    }
}

// ---- On the main window ----

// The staff page on the real main window, after File > Load of the world.
class StaffOnTheMainWindow : public StaffWorldTest {
protected:
    ScopedEnv WinePrefix{"WINEPREFIX", Dir.File("wine").string()}; // no game installed
    // Made by Load and not with the fixture, because the window needs the save file and the
    // environment in place first.
    std::unique_ptr<TMainForm> Form;

    // Writes a save file and loads it the way a user does. The world goes into Game before the
    // file is written, and the window is built after that. A test calls this through
    // ASSERT_NO_FATAL_FAILURE, because a failed ASSERT in here ends just this function, and the
    // page would then be used without a load.
    void Load() {
        std::filesystem::create_directory(Dir.File("wine"));
        WriteWorld();
        Game.FillUnread(0x3C);
        Game.WriteTo(SavePath);
        Form = std::make_unique<TMainForm>();
        ShowActive(*Form);
        // The answer for the file dialog is queued before the menu item is triggered, since the
        // dialog is asked for during the trigger.
        Boxes.OpenAnswers.push_back(QString::fromStdString(SavePath.string()));
        Form->LoadItem()->trigger();
        ASSERT_TRUE(Form->MainPageControl()->isVisible()) << Boxes.All().join(' ').toStdString();
        // Leaves an empty list, so the tests see their own boxes and none from the load.
        Boxes.Clear();
    }
    void TearDown() override {
        // The window goes before the base class takes down what it was working on.
        Form.reset();
        StaffWorldTest::TearDown();
    }
};

TEST_F(StaffOnTheMainWindow, TheLoadFillsTheStaffPageInFrontOnce) {
    AddPerson("Anna");
    AddPerson("Ben");
    ASSERT_NO_FATAL_FAILURE(Load());
    TStaffFrame& page = *Form->StaffFrame();
    EXPECT_EQ(page.parentWidget(), Form->SheetStaff());
    EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetStaff());
    // Loading fills the tables and pickers but shows nobody; the panels appear with View All.
    EXPECT_TRUE(Hidden(page));
    EXPECT_EQ(plStaffs->DisplayNames, (std::vector<std::string>{"Anna", "Ben"}));
    // The world has three nations, and the second picker adds its "none" to them.
    EXPECT_EQ(page.edNation->ItemCount(), 3);
    EXPECT_EQ(page.edSecondNation->ItemCount(), 4);
    // A page filled twice would show in counts such as this one and the two before it, which is
    // what "once" in the test's name is about.
    EXPECT_EQ(page.PersonalEdits.size(), 8u);
    Click(page.btLoadAll);
    EXPECT_EQ(Lines(page), (std::vector<QString>{"Anna", "Ben"}));
    EXPECT_TRUE(Shows(page));
}

TEST_F(StaffOnTheMainWindow, TheNationAndClubButtonsJumpToTheirRecords) {
    AddPerson("Anna");
    // The two nations and the club of Anna, and those of Ben, are chosen so that a button that
    // read a neighbour's field or kept an old target would land on another record.
    Staff[0].Nation = 2;
    Staff[0].SecondNation = 1;
    Staff[0].Club = 1;
    AddPerson("Ben");
    Staff[1].Nation = 0;
    Staff[1].SecondNation = -1;
    Staff[1].Club = 2;
    ASSERT_NO_FATAL_FAILURE(Load());
    TStaffFrame& page = *Form->StaffFrame();
    // Line is the person's place in the staff list, and Position is the record expected on the
    // page jumped to.
    struct Case {
        int Line;
        std::function<qw::TJumpButton*()> Button;
        QWidget* Sheet;
        TVirtualFrame* Target;
        std::int32_t Position;
    };
    // Ben has no second nation, so that button is left out for him. Jumping to the nation and club
    // pages a second time, now for another person, proves that the target follows the person
    // shown.
    const std::vector<Case> cases = {
        {0, [&] { return page.btNation1; }, Form->SheetNation(),
         static_cast<TVirtualFrame*>(Form->NationFrame()), 2},
        {0, [&] { return page.btNation2; }, Form->SheetNation(),
         static_cast<TVirtualFrame*>(Form->NationFrame()), 1},
        {0, [&] { return page.btClub; }, Form->SheetClub(),
         static_cast<TVirtualFrame*>(Form->ClubFrame()), 1},
        {1, [&] { return page.btNation1; }, Form->SheetNation(),
         static_cast<TVirtualFrame*>(Form->NationFrame()), 0},
        {1, [&] { return page.btClub; }, Form->SheetClub(),
         static_cast<TVirtualFrame*>(Form->ClubFrame()), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button()->objectName().toStdString() + " of line " + std::to_string(c.Line));
        // The jump of the case before left another page in front, so the staff page is brought
        // back first.
        Form->MainPageControl()->setCurrentWidget(Form->SheetStaff());
        Click(page.btLoadAll);
        ClickLine(page, c.Line);
        // The jump buttons are on the Staff tab, and the page does not start there.
        ClickTab(page, page.StaffSheet);
        Click(c.Button());
        EXPECT_EQ(Form->MainPageControl()->currentWidget(), c.Sheet);
        // The target page lists just the record jumped to and shows it, rather than marking it
        // within a full list.
        EXPECT_EQ(c.Target->RecordIndexes(), std::vector<std::int32_t>{c.Position});
        EXPECT_EQ(c.Target->edId->text(), QString::number(c.Position));
        EXPECT_TRUE(Shows(*c.Target));
    }
    EXPECT_TRUE(Boxes.All().isEmpty()) << Boxes.All().join(' ').toStdString();
}

TEST_F(StaffOnTheMainWindow, ANationPastTheTableJumpsNowhere) {
    AddPerson("Anna");
    // The nations are 0 to 2, so 3 is the first index past the table.
    Staff[0].Nation = 3;
    ASSERT_NO_FATAL_FAILURE(Load());
    TStaffFrame& page = *Form->StaffFrame();
    Click(page.btLoadAll);
    ClickTab(page, page.StaffSheet);
    // The button of the first nation is not disabled for such a value, so the press gets through
    // and the jump itself has to refuse.
    ASSERT_TRUE(page.btNation1->isEnabled());
    Click(page.btNation1);
    // The error comes before any change of page: the staff page stays in front with its person,
    // and the nation page has nothing to show.
    EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Range check error.")});
    EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetStaff());
    EXPECT_TRUE(Hidden(*static_cast<TVirtualFrame*>(Form->NationFrame())));
    EXPECT_TRUE(Shows(page));
}

} // namespace
} // namespace testing_support
