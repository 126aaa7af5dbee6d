// What the officials page shows and saves of its own: the name lines and their search, the
// nation and city pickers, the date of birth, the ten ratings and the layout.
#include "platform/runtime/CalendarDate.h"
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnDateEdit.h"
#include "platform/widgets/qnJumpButton.h"
#include "tests/editors/DateTyping.h"
#include "tests/editors/PageTraits.h"

#include <QApplication>

#include <climits>

namespace testing_support {
namespace {

// Starts from a value-initialised record and fills in the name text alone, so two records made
// from the same text hold the same values.
TplName Name(const std::string& text) {
    TplName n{};
    SetText(n.Name, text);
    return n;
}

// Every test here works in the same order: fill Stored and the name tables, add cities and nations
// where pickers matter, then call OpenOfficials, which builds the page from them. What is put into
// Stored after that does not reach the page; it serves as the expected value. Results are read
// back as raw record bytes from the file and compared with an edited copy of the stored record, so
// a change to a field the page does not show is caught as well.
class OfficialRules : public PageTest<OfficialPage> {
protected:
    // One entry in each table is enough for the defaults of Official: the indexes 0 and 0 give the
    // line "Jo Kell". Tests that need more names replace both vectors before OpenOfficials.
    std::vector<TplName> FirstNames = {Name("Jo")};
    std::vector<TplName> SecondNames = {Name("Kell")};

    // An official with the given names, made as the shared page tests make theirs.
    static TplOfficial Official(std::int32_t id, std::int32_t first = 0, std::int32_t second = 0) {
        // An official holds indexes into the two name tables rather than a text, so the indexes
        // are set after the record is made.
        TplOfficial o = OfficialPage::Make(id, "");
        o.FirstName = first;
        o.SecondName = second;
        return o;
    }
    // Loads the officials and name tables set so far and fills the pickers, as the load does.
    void OpenOfficials() {
        // This list belongs to the page traits and not to the fixture object; it is emptied before
        // the fixture's own first names are recorded.
        OfficialPage::FirstNames().clear();
        // The records must be in Game before Open, the page is built after Open, and FillLookups
        // comes last because it needs both the page and the loaded tables.
        Game.Records(SlotOfficials, Stored);
        Game.Records(SlotFirstNames, FirstNames);
        Game.Records(SlotSecondNames, SecondNames);
        Open();
        // Builds a new page in place of an earlier one, so references to the former page and its
        // controls end here.
        Editor.emplace();
        Editor->FillLookups();
    }
    // Has to run before OpenOfficials, which fills the pickers. Ids equal positions in both
    // tables. Each nation gets a name that differs from its alternative name, "Republic of Alpha"
    // against "Alpha", so a test can tell which of the two a picker lists.
    void WithCitiesAndNations() {
        Game.Records(SlotCities,
                     std::vector<TplCity>{Named<TplCity>(0, "Aton"), Named<TplCity>(1, "Beton"),
                                          Named<TplCity>(2, "Ceton")});
        std::vector<TplNation> nations;
        for (const char* alt : {"Alpha", "Beta", "Gamma"}) {
            // The size is read before the new nation is added, so the ids come out as 0, 1 and 2.
            nations.push_back(Named<TplNation>(static_cast<std::int32_t>(nations.size()),
                                               std::string("Republic of ") + alt));
            SetText(nations.back().AltName, alt);
        }
        Game.Records(SlotNations, nations);
    }
    // Reads the file and not the records in memory, and finds the record by its position, whatever
    // id is stored in it.
    Bytes SavedRecord(int position) const {
        return Slice(FileBytes(), Place(position), sizeof(TplOfficial));
    }
    // The order is fixed and tests index into it: entries 0 to 2 are the general ratings, and
    // entry 3 + k belongs to Attributes[k]. The vector is built anew on each call, because
    // OpenOfficials replaces the page the pointers belong to.
    std::vector<qw::TRxCalcEdit*> Ratings() const {
        const TOfficialFrame& p = *Editor;
        return {p.edG0, p.edG1, p.edG2, p.edA0, p.edA1, p.edA2, p.edA3, p.edA4, p.edA5, p.edA6};
    }
};

TEST_F(OfficialRules, TheNameLineIsFirstNameBlankSecondNameUntrimmedAndIsWhatTheSearchReads) {
    const std::string full(51, 'x');
    // Five first names and three second names, so 5 is the first index past the first table and 3
    // would be past the second. "Ann  " ends in two blanks of its own, and "Jo" stands twice to
    // show that equal texts at different indexes make equal lines.
    FirstNames = {Name("Jo"), Name(""), Name("Ann  "), Name(full), Name("Jo")};
    SecondNames = {Name("Kell"), Name("Brun"), Name("")};
    // A name past its table's end is no name: the line says so.
    const std::vector<std::pair<std::int32_t, std::int32_t>> names = {
        {0, 0}, {1, 1}, {2, 2}, {3, 0}, {5, 1}, {4, -1}, {0, 1}, {INT_MIN, INT_MAX}};
    for (std::size_t i = 0; i < names.size(); ++i)
        Stored.push_back(Official(static_cast<std::int32_t>(i), names[i].first, names[i].second));
    OpenOfficials();
    TOfficialFrame& page = *Editor;

    // The joining blank is added even beside an empty name: the pair {1, 1} gives " Brun", and {2,
    // 2} gives "Ann" with three blanks, two of its own and one from the join. An index outside its
    // table, above or below, turns into "none": {5, 1} reads "none Brun" and {4, -1} reads "Jo
    // none".
    const std::vector<QString> lines = {
        "Jo Kell",   " Brun",   "Ann   ",  QString::fromStdString(full) + " Kell",
        "none Brun", "Jo none", "Jo Brun", "none none"};
    Click(page.btLoadAll);
    EXPECT_EQ(Lines(page), lines);
    // After View All the list positions equal the record positions, so item i is official i.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        page.ShowItem(static_cast<std::int32_t>(i));
        EXPECT_EQ(page.edName->text(), lines[i]);
        EXPECT_EQ(page.edId->text(), QString::number(i));
    }

    struct Case {
        const char* Text;
        std::vector<std::int32_t> Hits;
    };
    // The search matches case-sensitively anywhere in the line, blanks included. "o K" spans the
    // join and hits "Jo Kell", while "kell" hits nothing. "Ann" with three blanks is found and
    // with four is not. "Brun " misses because nothing follows the second name, and "none" finds
    // the lines whose index named no entry.
    const std::vector<Case> cases = {
        {"o K", {0}},     {"kell", {}},    {"Jo", {0, 5, 6}}, {" Brun", {1, 4, 6}},
        {"Ann   ", {2}},  {"Ann    ", {}}, {"x Kell", {3}},   {"none", {4, 5, 7}},
        {"Jo Kell", {0}}, {"Brun ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Boxes collects what was shown so far, so it is emptied to keep an earlier case's message
        // out of this one.
        Boxes.Clear();
        Search(page, QString::fromLatin1(c.Text));
        EXPECT_EQ(page.RecordIndexes(), c.Hits);
        // No hit is reported as a message and not as an error. With hits there is no box at all,
        // and the first record found is shown.
        if (c.Hits.empty()) {
            EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral("None found.")});
            EXPECT_TRUE(Boxes.Errors.isEmpty());
        } else {
            EXPECT_EQ(page.edId->text(), QString::number(c.Hits.front()));
            EXPECT_TRUE(Boxes.All().isEmpty());
        }
    }
}

TEST_F(OfficialRules, ThePickersListTheTablesAndMapItemsToStoredValuesBothWays) {
    WithCitiesAndNations();
    // The two pickers map differently. A nation's item is its index, while the city picker starts
    // with "none", so a city's item is its index plus one: choosing item 2 in both saves nation 2
    // and city 1, and choosing city item 0 saves -1.
    struct Case {
        std::int32_t Nation, City;
        const char *NationShown, *CityShown; // the picker's text, empty for no item
        int ChooseNation, ChooseCity;        // -1: left as shown
        std::int32_t SavedNation, SavedCity;
    };
    const std::vector<Case> cases = {
        {0, -1, "Alpha", "none", -1, -1, 0, -1},
        {2, 2, "Gamma", "Ceton", -1, -1, 2, 2},
        {1, 0, "Beta", "Aton", 2, 2, 2, 1},
        {2, 1, "Gamma", "Beton", 0, 0, 0, -1},
        {0, -1, "Alpha", "none", 1, 3, 1, 2},
        // References that name no item: no item shown; Save keeps them unless one is chosen.
        {-1, -2, "", "", -1, -1, -1, -2},
        {3, 3, "", "", -1, -1, 3, 3},
        {INT_MIN, INT_MAX, "", "", -1, -1, INT_MIN, INT_MAX},
        {7, 9, "", "", 1, 1, 1, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplOfficial o = Official(static_cast<std::int32_t>(i));
        o.Nation = cases[i].Nation;
        o.City = cases[i].City;
        Stored.push_back(o);
    }
    OpenOfficials();
    TOfficialFrame& page = *Editor;
    // The nation picker lists the alternative names, and the city picker has one item more than
    // the city table.
    EXPECT_EQ(ItemTexts(page.edNation), (std::vector<QString>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(ItemTexts(page.edCity), (std::vector<QString>{"none", "Aton", "Beton", "Ceton"}));
    EXPECT_TRUE(page.edNation->isEditable());
    EXPECT_TRUE(page.edCity->isEditable());

    // The window is made active because keys and focus changes reach only an active window.
    ShowActive(page);
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(::testing::Message() << "nation " << c.Nation << ", city " << c.City);
        ClickLine(page, static_cast<int>(i));
        EXPECT_EQ(page.edNation->currentText(), QString::fromLatin1(c.NationShown));
        EXPECT_EQ(page.edCity->currentText(), QString::fromLatin1(c.CityShown));
        // The jump buttons carry the stored reference even when it names no item. They are enabled
        // only while an item is shown, and city -1 is the extra case: its picker shows "none", yet
        // there is no city to jump to.
        EXPECT_EQ(page.btNation->Tag(), c.Nation);
        EXPECT_EQ(page.btCity->Tag(), c.City);
        EXPECT_EQ(page.btNation->isEnabled(), *c.NationShown != '\0');
        EXPECT_EQ(page.btCity->isEnabled(), *c.CityShown != '\0' && c.City != -1);
        if (c.ChooseNation >= 0)
            ChooseItem(page.edNation, c.ChooseNation);
        if (c.ChooseCity >= 0)
            ChooseItem(page.edCity, c.ChooseCity);
        // The file is taken right before and after the press, so the comparison covers this one
        // Save and not those of earlier cases.
        const Bytes before = FileBytes();
        Click(page.btUpdate);
        const Bytes after = FileBytes();
        ExpectOnlyChanged(before, after, Place(static_cast<int>(i)), sizeof(TplOfficial));
        // Everything but the two references is expected back as stored, including references such
        // as 7 or INT_MIN that the picker could not show.
        TplOfficial expected = Stored[i];
        expected.Nation = c.SavedNation;
        expected.City = c.SavedCity;
        EXPECT_EQ(SavedRecord(static_cast<int>(i)), BytesOf(expected));
    }
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(OfficialRules, LeavingAPickerWithoutAChosenItemAsksForOneAndTakesTheFirst) {
    WithCitiesAndNations();
    TplOfficial o = Official(0);
    // Neither 5 nor 9 names an item, so both pickers start without a chosen one.
    o.Nation = 5;
    o.City = 9;
    Stored = {o};
    OpenOfficials();
    TOfficialFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);

    // Taking and leaving the focus is enough to raise the question; nothing has to be typed.
    page.edNation->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page.edNation, Qt::Key_Tab);
    EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral("Choose value from list!")});
    EXPECT_TRUE(Boxes.Errors.isEmpty());
    EXPECT_EQ(page.edNation->currentText(), QStringLiteral("Alpha"));

    // Text typed over an item, even an item's own text, is no choice.
    Boxes.Clear();
    // The city picker goes through the same rule by another way: here text is typed first, and it
    // equals an existing item.
    page.edCity->setFocus(Qt::TabFocusReason);
    page.edCity->lineEdit()->selectAll();
    QTest::keyClicks(page.edCity->lineEdit(), QStringLiteral("Beton"));
    QTest::keyClick(page.edCity, Qt::Key_Tab);
    EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral("Choose value from list!")});
    EXPECT_TRUE(Boxes.Errors.isEmpty());
    EXPECT_EQ(page.edCity->currentText(), QStringLiteral("none"));

    Boxes.Clear();
    Click(page.btUpdate);
    EXPECT_TRUE(Boxes.All().isEmpty());
    TplOfficial expected = Stored[0];
    // Both pickers were set to their first item, which means index 0 for the nation and "none",
    // stored as -1, for the city. Save therefore has an item for each and shows no box.
    expected.Nation = 0;
    expected.City = -1;
    EXPECT_EQ(SavedRecord(0), BytesOf(expected));
}

// A press of Save that moves no focus ends the picker being typed in as leaving it would: the
// text that is no choice is refused with the message, and nothing is stored or written.
TEST_F(OfficialRules, SaveWithoutLeavingAPickerWithTypedTextAsksForAChoiceAndStoresNothing) {
    WithCitiesAndNations();
    TplOfficial o = Official(0);
    o.Nation = 1;
    o.City = 2;
    Stored = {o};
    OpenOfficials();
    TOfficialFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    // "Beton" is an item of the city picker but not of the nation picker, and both must refuse it
    // when it is typed.
    for (qw::TComboBox* picker : {page.edNation, page.edCity}) {
        SCOPED_TRACE(picker->objectName().toStdString());
        // Shows the stored official again, because the pass before left its picker on the first
        // item.
        ClickLine(page, 0);
        Boxes.Clear();
        const Bytes before = FileBytes();
        picker->setFocus(Qt::TabFocusReason);
        picker->lineEdit()->selectAll();
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("Beton"));
        // The press leaves the focus in the picker, so Save itself has to end the typing; no focus
        // change does it beforehand.
        PressWithoutFocus(page.btUpdate);
        EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral("Choose value from list!")});
        EXPECT_TRUE(Boxes.Errors.isEmpty());
        // The page falls back to its first item, but the record in memory keeps nation 1 and city
        // 2, as checked below, so no later write can carry the fallback into the file.
        EXPECT_EQ(picker->ItemIndex(), 0);
        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(BytesOf(OfficialPage::Held(0)), BytesOf(Stored[0]));
    }
}

TEST_F(OfficialRules, TheDateOfBirthIsShownAsADayAndSavedWithItsYearAndLeapFlag) {
    // Stored and Saved hold a day counted from 0, a year and a leap flag, while Month and Day
    // count from 1.
    struct Case {
        TGameDate Stored;
        int Year, Month, Day; // 0: the empty date
        TGameDate Saved;
    };
    // Day 59 is 29 February in 1996, since January and 28 days of February take the days 0 to 58.
    // A day past the year's end runs on: day 400 of 1999 is 365 days plus 35, which is 5 February
    // 2000, saved as {35, 2000, 1}. The flag is worked out again from the year, so a stored 1 for
    // 1970 comes back as 0 and a 7 for 1899 as 0. Day 363 of 1899, 30 December, is the empty date,
    // and the day before it is an ordinary one.
    const std::vector<Case> cases = {
        {{400, 1999, 0}, 2000, 2, 5, {35, 2000, 1}},
        {{0, 1970, 1}, 1970, 1, 1, {0, 1970, 0}},
        {{59, 1996, 0}, 1996, 2, 29, {59, 1996, 1}},
        {{364, 9999, 0}, 9999, 12, 31, {364, 9999, 0}},
        {{0, 1, 1}, 1, 1, 1, {0, 1, 0}},
        {{363, 1899, 0}, 0, 0, 0, {363, 1899, 0}},
        {{362, 1899, 7}, 1899, 12, 29, {362, 1899, 0}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Stored.push_back(Official(static_cast<std::int32_t>(i)));
        Stored.back().DateOfBirth = cases[i].Stored;
    }
    OpenOfficials();
    TOfficialFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(::testing::Message()
                     << "year " << c.Stored.Year << ", day " << c.Stored.DayOfYear);
        ClickLine(page, static_cast<int>(i));
        // A Year of 0 marks the case that has no date to compare, so the edit is asked whether it
        // is empty.
        if (c.Year == 0) {
            EXPECT_TRUE(page.edDateOfBirth->IsEmpty());
        } else {
            EXPECT_EQ(page.edDateOfBirth->Date(), rtl::EncodeDate(c.Year, c.Month, c.Day));
        }
        Click(page.btUpdate);
        TplOfficial expected = Stored[i];
        expected.DateOfBirth = c.Saved;
        EXPECT_EQ(SavedRecord(static_cast<int>(i)), BytesOf(expected));
    }
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(OfficialRules, ATypedDateIsSavedAnEmptiedOneAsTheEmptyDayAndTextThatIsNoDateNot) {
    WithCitiesAndNations();
    Stored = {Official(0)};
    OpenOfficials();
    TOfficialFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    qw::TDateEdit* date = page.edDateOfBirth;
    auto typeDate = [&](const char* digits) { TypeDate(date, QString::fromLatin1(digits)); };

    TplOfficial expected = Stored[0];
    typeDate("29021996"); // the C locale's order: day, month, year
    Click(page.btUpdate);
    // Day 59 counted from 0, with the leap flag set for 1996.
    expected.DateOfBirth = {59, 1996, 1};
    EXPECT_EQ(SavedRecord(0), BytesOf(expected));

    // An emptied edit is a valid answer and is saved as the empty date, 30 December 1899, without
    // a box.
    typeDate("");
    Click(page.btUpdate);
    expected.DateOfBirth = {363, 1899, 0};
    EXPECT_EQ(SavedRecord(0), BytesOf(expected));
    EXPECT_TRUE(Boxes.All().isEmpty());

    // A day that does not exist is refused, and nothing of the panel is stored.
    ChooseItem(page.edNation, 2);
    // February has no 31st day. The nation was changed first so that the check of the held record
    // below shows whether Save had taken it over before it met the date.
    typeDate("31021990");
    const Bytes before = FileBytes();
    Click(page.btUpdate);
    // The message quotes the text as the edit shows it, so it is built from the edit and not from
    // the digits typed.
    EXPECT_EQ(Boxes.Errors, QStringList{"'" + date->Text() + "' is not a valid date."});
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(BytesOf(OfficialPage::Held(0)), BytesOf(expected));
}

// A date of birth is typed as the edit shows it, separators included, in every locale; digits
// alone still go in. The date is read back from the file.
TEST_F(OfficialRules, TheDateOfBirthIsTypedAsItIsShownInEveryLocale) {
    WithCitiesAndNations();
    // The official under test has id 5 at position 1, so a read or write that went by the id would
    // miss the record compared here.
    Stored = {Official(0), Official(5)};
    OpenOfficials();
    TplOfficial expected = Stored[1];
    expected.DateOfBirth = TypedGameDate;
    ExpectDatesTypedAsShown<TOfficialFrame>(
        Boxes,
        [&]() -> TOfficialFrame& {
            // Puts the record back in memory and in the file before each new page, so a date saved
            // in an earlier round cannot pass for one saved now. The reference returned is good
            // until the next call replaces the page.
            plOfficials->Records[1] = Stored[1];
            plOfficials->WriteRecord(1);
            Editor.emplace();
            Editor->FillLookups();
            return *Editor;
        },
        [&] { return SavedRecord(1); }, BytesOf(expected));
}

TEST_F(OfficialRules, AYearThatIsNoDateEndsTheShowWithTheDateError) {
    WithCitiesAndNations();
    TplOfficial good = Official(0);
    good.Nation = 0;
    good.City = 0;
    // The abilities 11 and 22 differ so that the edit tells which official its rating came from.
    good.CurrentAbility = 11;
    TplOfficial noYear = Official(1);
    // There is no year 0, so this date cannot be encoded.
    noYear.DateOfBirth = {0, 0, 0};
    noYear.Nation = 2;
    noYear.City = 2;
    noYear.CurrentAbility = 22;
    TplOfficial pastTheLastDay = Official(2);
    // The year 9999 has the days 0 to 364. Day 365 would run on into the year 10000, past the last
    // date that can be encoded.
    pastTheLastDay.DateOfBirth = {365, 9999, 0};
    Stored = {good, noYear, pastTheLastDay};
    OpenOfficials();
    TOfficialFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    // Kept to prove later that the failed show left the date edit as it was.
    const rtl::TDate shown = page.edDateOfBirth->Date();

    ClickLine(page, 1);
    EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Invalid argument to date encode.")});
    // The lines before the date show the new official, the date and ratings the old one.
    EXPECT_EQ(page.edId->text(), QStringLiteral("1"));
    EXPECT_EQ(page.edNation->currentText(), QStringLiteral("Gamma"));
    EXPECT_EQ(page.edCity->currentText(), QStringLiteral("Ceton"));
    EXPECT_EQ(page.btNation->Tag(), 2);
    EXPECT_EQ(page.edDateOfBirth->Date(), shown);
    // Still the 11 of the first official and not the 22 of the second: the show stopped at the
    // date and did not get to the ratings.
    EXPECT_EQ(page.edG0->text(), QStringLiteral("11"));

    // Such a panel is not saved.
    const Bytes before = FileBytes();
    // Emptied so that the refusal of Save is told apart from the date error. The refusal keeps the
    // mixture of two officials on the panel out of the file.
    Boxes.Clear();
    Click(page.btUpdate);
    EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral(
                                  "Record not shown completely. Show it again to save it.")});
    EXPECT_TRUE(Boxes.Errors.isEmpty());
    EXPECT_EQ(FileBytes(), before);

    Boxes.Clear();
    ClickLine(page, 2);
    EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Invalid argument to date encode.")});

    // Shown from a fill, the failed show leaves the page without its panels.
    Boxes.Clear();
    page.ClearItems();
    // AddItem takes a record index and ShowItem a position in the list, so item 0 is official 1
    // here. Called directly, the show lets its error out to the caller instead of ending in an
    // error box.
    page.AddItem(1);
    EXPECT_THROW(page.ShowItem(0), rtl::EConvertError);
    EXPECT_TRUE(Hidden(page));
}

TEST_F(OfficialRules, EachRatingShowsAndSavesItsOwnFieldClampedIntoItsRange) {
    TplOfficial o = Official(0);
    // The general ratings run from -200 to 200, so 250 becomes 200 and -300 becomes -200, while -7
    // stays as it is.
    o.CurrentAbility = 250;
    o.PotentialAbility = -300;
    o.Reputation = -7;
    // The attributes run from 1 to 20: 0 becomes 1, and 25 and 255 become 20. The bytes are
    // unsigned, for a 255 read as -1 would show 1.
    const std::uint8_t attributes[7] = {0, 25, 1, 20, 255, 7, 13};
    for (std::size_t k = 0; k < 7; ++k)
        o.Attributes[k] = attributes[k];
    Stored = {o};
    OpenOfficials();
    TOfficialFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);

    const std::vector<QString> shown = {"200", "-200", "-7", "1", "20", "1", "20", "20", "7", "13"};
    for (std::size_t k = 0; k < shown.size(); ++k)
        EXPECT_EQ(Ratings()[k]->text(), shown[k]) << Ratings()[k]->objectName().toStdString();
    // No key was pressed, yet the clamped values are written: Save takes what the edits hold and
    // not what the record held.
    Click(page.btUpdate);
    TplOfficial expected = Stored[0];
    expected.CurrentAbility = 200;
    expected.PotentialAbility = -200;
    const std::uint8_t clamped[7] = {1, 20, 1, 20, 20, 7, 13};
    for (std::size_t k = 0; k < 7; ++k)
        expected.Attributes[k] = clamped[k];
    EXPECT_EQ(SavedRecord(0), BytesOf(expected));

    // Typed into each edit, saved into its own field; no more characters than its length.
    const std::vector<QString> typed = {"-5", "12", "200", "2", "3", "4", "5", "6", "7", "8"};
    // Four characters hold "-200" and two hold "20", the longest values of each range.
    const std::vector<int> lengths = {4, 4, 4, 2, 2, 2, 2, 2, 2, 2};
    for (std::size_t k = 0; k < typed.size(); ++k) {
        // The limit is tried first, so the value typed after it is the one left in the edit for
        // Save.
        ExpectTypingLimit(Ratings()[k], lengths[k]);
        TypeInto(Ratings()[k], typed[k]);
    }
    Click(page.btUpdate);
    expected.CurrentAbility = -5;
    expected.PotentialAbility = 12;
    expected.Reputation = 200;
    // The values 2 to 8 all differ, so an edit tied to a neighbour's field would show up in the
    // comparison.
    for (std::size_t k = 0; k < 7; ++k)
        expected.Attributes[k] = static_cast<std::uint8_t>(2 + k);
    EXPECT_EQ(SavedRecord(0), BytesOf(expected));
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(OfficialRules, ARatingTypedOutsideItsRangeIsRefusedOnLeaving) {
    Stored = {Official(0)};
    OpenOfficials();
    TOfficialFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    struct Case {
        qw::TRxCalcEdit* Edit;
        const char* Typed;
        const char* Message;
    };
    // Each value lies one step outside an edge of its range: 201, -201, 21 and 0.
    const std::vector<Case> cases = {
        {page.edG1, "201", "Value must be between -200 and 200."},
        {page.edG2, "-201", "Value must be between -200 and 200."},
        {page.edA3, "21", "Value must be between 1 and 20."},
        {page.edA6, "0", "Value must be between 1 and 20."},
    };
    const Bytes before = FileBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Boxes.Clear();
        TypeInto(c.Edit, QString::fromLatin1(c.Typed));
        QTest::keyClick(c.Edit, Qt::Key_Tab);
        EXPECT_EQ(Boxes.Errors, QStringList{QString::fromLatin1(c.Message)});
        EXPECT_TRUE(Boxes.Messages.isEmpty());
        // The refused edit gets the focus back, so the user cannot get past it with a wrong
        // number.
        EXPECT_EQ(QApplication::focusWidget(), c.Edit);
        // The number 5 is valid in both ranges, so this time Tab leaves the edit and the next case
        // starts without a pending refusal.
        TypeInto(c.Edit, QStringLiteral("5"));
        QTest::keyClick(c.Edit, Qt::Key_Tab);
    }
    // Leaving an edit stores nothing, neither in the file nor in the held record; that is left to
    // Save.
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(BytesOf(OfficialPage::Held(0)), StoredBytes(0));
}

TEST_F(OfficialRules, SaveWritesTheShownOfficialAtItsPositionWhateverItsIdSays) {
    // Damaged data: the official at position 1 says he is 7, the one at 2 says he is 1.
    Stored = {Official(0), Official(7), Official(1)};
    OpenOfficials();
    TOfficialFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    for (int position : {1, 2}) {
        SCOPED_TRACE(position);
        ClickLine(page, position);
        // On this page the id line gives the position and not the stored id, so position 1 reads
        // "1" although its record says 7.
        EXPECT_EQ(page.edId->text(), QString::number(position));
        TypeInto(page.edA0, QStringLiteral("15"));
        TypeInto(page.edG2, QStringLiteral("-120"));
        const Bytes before = FileBytes();
        Click(page.btUpdate);
        const Bytes after = FileBytes();
        ExpectOnlyChanged(before, after, Place(position), sizeof(TplOfficial));
        // Edits the copy in Stored, whose id stays 7 or 1: Save has to leave the wrong id in the
        // record as it is.
        TplOfficial& expected = Stored[static_cast<std::size_t>(position)];
        expected.Attributes[0] = 15;
        expected.Reputation = -120;
        EXPECT_EQ(SavedRecord(position), BytesOf(expected));
    }
    EXPECT_EQ(SavedRecord(0), StoredBytes(0));
    EXPECT_TRUE(Boxes.All().isEmpty());
    EXPECT_TRUE(Shows(page));
}

TEST_F(OfficialRules, CaptionsNameTheirControlsAndTabGoesThroughTheEditsInOrder) {
    WithCitiesAndNations();
    Stored = {Official(0)};
    OpenOfficials();
    TOfficialFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    struct Caption {
        QLabel* Label;
        QWidget* Control;
        const char* Text;
    };
    const std::vector<Caption> captions = {
        {page.laNation, page.edNation, "Nation"},
        {page.laDateOfBirth, page.edDateOfBirth, "Born"},
        {page.laCity, page.edCity, "City"},
        {page.laG0, page.edG0, "Current Ability"},
        {page.laG1, page.edG1, "Potential Ability"},
        {page.laG2, page.edG2, "Reputation"},
        {page.laA0, page.edA0, "Allowing Flow"},
        {page.laA1, page.edA1, "Discipline"},
        {page.laA2, page.edA2, "Impotant Matches"},
        {page.laA3, page.edA3, "Pressure"},
        {page.laA4, page.edA4, "Refereeing"},
        {page.laA5, page.edA5, "Running Line"},
        {page.laA6, page.edA6, "Timekeeping"},
    };
    // A label's buddy is the control it stands for, so this ties each caption to its edit and not
    // just to its place on the panel.
    for (const Caption& c : captions) {
        EXPECT_EQ(c.Label->text(), QString::fromLatin1(c.Text));
        EXPECT_EQ(c.Label->buddy(), c.Control) << c.Text;
    }
    // The first control after each caption of the upper lines stands one under the other.
    QCoreApplication::processEvents();
    // The places are compared in the edit panel's coordinates, since x alone counts from a
    // control's own parent.
    for (QWidget* control : std::vector<QWidget*>{page.btNation, page.edDateOfBirth, page.btCity})
        EXPECT_EQ(control->mapTo(page.EditPanel, QPoint(0, 0)).x(),
                  page.btNation->mapTo(page.EditPanel, QPoint(0, 0)).x())
            << control->objectName().toStdString();
    for (qw::TRxCalcEdit* edit : Ratings())
        EXPECT_EQ(edit->parentWidget(), page.EditsPanel);
    EXPECT_EQ(page.edNation->width(), 201);
    EXPECT_EQ(page.edCity->width(), 201);
    EXPECT_EQ(page.edDateOfBirth->width(), 86);

    // Tab goes from the nation picker to the date, the city and then the ratings in the order
    // Ratings gives. The jump buttons are not among the stops listed.
    std::vector<QWidget*> order = {page.edDateOfBirth, page.edCity};
    for (qw::TRxCalcEdit* edit : Ratings())
        order.push_back(edit);
    ExpectTabOrder(page.edNation, order);
    EXPECT_TRUE(Boxes.All().isEmpty());

    ExpectControlsInsideEditPanel(page);
}

} // namespace
} // namespace testing_support
