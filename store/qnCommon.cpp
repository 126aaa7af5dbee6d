/*
 * Keeps the one open savegame stream and locates tables through it, converts dates to and from the
 * game's form, and holds the texts of coded values. OpenSaveGame must succeed before ReadTableInfo
 * is called, since that gets its stream from OpenStream, which raises when none is held. The label
 * tables need no savegame: a code, shifted where its range does not start at 0, is the index of
 * its text.
 */
#include "store/qnCommon.h"

std::unique_ptr<rtl::TFileStream> SaveGameStream;

void OpenSaveGame(const std::string& FileName) {
    // Construct first: a failed open leaves the stream held so far untouched.
    auto stream = std::make_unique<rtl::TFileStream>(FileName);
    // The move assignment destroys the former stream, so a reference obtained earlier from
    // OpenStream dangles from here on.
    SaveGameStream = std::move(stream);
}

// Does nothing when no stream is held, so it may be called repeatedly.
void FreeSaveGame() {
    SaveGameStream.reset();
}

rtl::TFileStream& OpenStream() {
    if (!SaveGameStream)
        throw rtl::Exception("No savegame is open");
    return *SaveGameStream;
}

// RecSize must not be zero. The division drops an incomplete last record: with 56-byte records, a
// size of 1130 gives 20 records and ignores the last 10 bytes.
void ReadTableInfo(std::int32_t DescPos, std::int32_t& TableOffset, std::int32_t& RecCount,
                   std::int32_t RecSize) {
    rtl::TFileStream& stream = OpenStream();
    stream.Seek(DescPos);
    // Starts from the caller's value, so a read that gets no bytes leaves TableOffset unchanged.
    std::int32_t offset = TableOffset;
    stream.Read(&offset, sizeof offset);
    TableOffset = offset;
    std::int32_t size = RecCount;
    stream.Read(&size, sizeof size);
    RecCount = size / RecSize;
    // The descriptor reads moved the stream, so it is set to the first record for the caller to
    // read on from.
    stream.Seek(TableOffset);
}

void DateToGameDate(TGameDate& G, rtl::TDate D) {
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(D, year, month, day);
    G.Year = static_cast<std::uint16_t>(year);
    // Counts from 0, so 1 March is 59 in an ordinary year and 60 in a leap year.
    G.DayOfYear = static_cast<std::uint16_t>(D - rtl::EncodeDate(year, 1, 1));
    G.LeapYear = rtl::IsLeapYear(year) ? 1 : 0;
}

// Reverses DateToGameDate without needing LeapYear, as the calendar sum already allows for 29
// February. DayOfYear is not checked: 365 in an ordinary year yields 1 January of the next.
rtl::TDate GameDateToDate(const TGameDate& G) {
    const std::uint16_t year = G.Year;
    const std::uint16_t dayOfYear = G.DayOfYear;
    return rtl::EncodeDate(year, 1, 1) + dayOfYear;
}

// The order is the coding: moving or inserting an entry would relabel the values after it.
const TLabelTable<17> JobNames = {"Invalid",
                                  "Chairman",
                                  "Managing Director",
                                  "General Manager",
                                  "Director Of Football",
                                  "Manager",
                                  "Assistant Manager",
                                  "Reserve Team Manager",
                                  "Coach",
                                  "Scout",
                                  "Physio",
                                  "Player",
                                  "Player - Manager",
                                  "Player - Assistant Manager",
                                  "Player - Reserve Team Manager",
                                  "Player - Coach",
                                  "Retired"};

// The empty texts hold the places of 3, 4, 7 and 8, so that 5 and 9 meet their labels; LabelOf
// returns them as empty text and raises nothing.
const TLabelTable<11> SquadNames = {"Invalid Squad",
                                    "Senior Squad",
                                    "Reserve Squad",
                                    "",
                                    "",
                                    "Nation Man + Senior Squad",
                                    "Nation Man + Reserve Squad",
                                    "",
                                    "",
                                    "Nation Man B + Senior Squad",
                                    "Nation Man B + Reserve Squad"};

const TLabelTable<10> FormationNames = {"None",  "5-3-2 Sw", "5-3-2",     "4-4-2", "4-3-3",
                                        "4-2-4", "3-5-2",    "4-1-2-1-2", "4-5-1", "3-4-3"};

const TLabelTable<25> RegionNames = {
    "none",           "Africa",          "Asia",          "Balkan",
    "Brazil",         "Britain",         "Caribbean",     "Central America",
    "Eastern Europe", "France",          "Germany",       "Holland",
    "Italy",          "Japan",           "Middle East",   "North Africa",
    "North America",  "Northern Europe", "Oceania",       "Russia",
    "Scandinavia",    "South Africa",    "South America", "Southern Europe",
    "Spain"};

// A separate coding from RegionNames: "Caribbean" is 3 here but 6 there, so the two tables cannot
// stand in for each other.
const TLabelTable<15> Region2Names = {
    "none",           "Africa",         "Asia",          "Caribbean",       "Cenrtal America",
    "Central Europe", "Eastern Europe", "Middle East",   "North Africa",    "North America",
    "Oceania",        "Scandinavia",    "South America", "Southern Europe", "UK and Ireland"};

// "Albanian" stands at both 1 and 34, so a text does not always lead back to a single code.
const TLabelTable<61> LanguageNames = {
    "",           "Albanian",  "Arabic",   "Bulgarian", "Chinese",   "Croatian",    "Czech",
    "Dutch",      "English",   "Finnish",  "French",    "German",    "Greek",       "Hebrew",
    "Hungarian",  "Italian",   "Japanese", "Korean",    "Polish",    "Portuguese",  "Romanian",
    "Russian",    "Norwegian", "Serbian",  "Spanish",   "Turkish",   "Burmese",     "Malay",
    "Persian",    "Slovak",    "Swedish",  "Icelandic", "Danish",    "Afrikaans",   "Albanian",
    "Amharic",    "Armenian",  "Azeri",    "Bangla",    "Estonian",  "Georgian",    "Hindi",
    "Javanese",   "Khmer",     "Kyrgyz",   "Lao",       "Latvian",   "Letburgesch", "Lithuanian",
    "Macedonian", "Malagasy",  "Maltese",  "Sinhalese", "Slovenian", "Somali",      "Swahili",
    "Tajik",      "Tamil",     "Thai",     "Uzbek",     "Vietnamese"};

const TLabelTable<3> DevelopmentStateNames = {"Developed", "Developing", "Third World"};

// ProfStatus runs from 1 to 3, so subtract 1 for the index: 1 reads "Professional", 3 reads
// "Amateur".
const TLabelTable<3> ProfStatusNames = {"Professional", "Semi-Pro", "Amateur"};

const TLabelTable<8> MatchDayNames = {"None", "SUN", "MON", "TUE", "WED", "THUR", "FRI", "SAT"};

const TLabelTable<7> SelectionNames = {"Not Selected",
                                       "Selected Background",
                                       "Selected Foreground",
                                       "",
                                       "",
                                       "Selected Background, All Divisions Active",
                                       "Selected Foreground, All Divisions Active"};
