#include "tests/support/RegistryHives.h"

namespace testing_support {

std::string HiveWithGameKey(const std::string& lines) {
    return "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
           "[Software\\\\Brandelmoor Ltd\\\\Pitchlord 99-00] 1700000000\n"
           "#time=1d9c2e3a4b5c6d7\n" +
           lines + "\n[Software\\\\Other] 1700000000\n\"Location\"=\"other\"\n";
}

std::string PrefixHive(const std::string& lines) {
    return "WINE REGISTRY Version 2\n\n[Software\\\\Brandelmoor Ltd\\\\Pitchlord 99-00] 1\n" +
           lines + "\n";
}

const std::vector<TLocationLines> LocationLines = {
    {"Backslashes", R"("Location"="C:\\Games\\PL")", u"C:\\Games\\PL"},
    {"Quote", R"("Location"="a\"b")", u"a\"b"},
    {"HexEscape", R"("Location"="C:\\Spiele\\Fu\x00dfball")", u"C:\\Spiele\\Fu\u00DFball"},
    {"ShortHexEscape", R"("Location"="\xe9t\xe9")", u"\u00E9t\u00E9"},
    {"CyrillicHex", R"("Location"="\x0418\x0433\x0440\x044b")", u"\u0418\u0433\u0440\u044B"},
    {"Controls", R"("Location"="a\tb\nc\rd")", u"a\tb\nc\rd"},
    {"Octal", R"("Location"="a\1b\101")", u"a\u0001bA"},
    {"ExpandString", R"("Location"=str(2):"%ProgramFiles%\\PL")", u"%ProgramFiles%\\PL"},
    {"StringInHexForm", "\"Location\"=hex(1):43,00,3a,00,5c,00,\\\n  50,00,4c,00,00,00",
     std::u16string(u"C:\\PL\0", 6)},
    {"CarriageReturns", "\"Location\"=\"C:\\\\PL\"\r", u"C:\\PL"},
    {"NameInOtherCase", R"("LOCATION"="C:\\PL")", u"C:\\PL"},
    {"EqualsInName", "\"Loc=ation\"=\"x\"\n\"Location\"=\"y\"", u"y"},
    // Type numbers of eight hex digits from 0x08000000 on: past a signed int's range.
    {"TypeNumbersOfEightDigits",
     "\"x\"=str(8FFFFFFF):\"a\"\n\"y\"=hex(80000000):00\n\"Location\"=\"C:\\\\PL\"", u"C:\\PL"},
    {"LocationOfAnEightDigitType", R"("Location"=str(FFFFFFFF):"C:\\PL")", u"C:\\PL"},
};

const char* const OtherTypeLines =
    "\"Dw\"=dword:0000002a\n\"Bin\"=hex:01,02,\\\n  03\n@=\"default\"\n"
    "\"Multi\"=str(7):\"a\\0b\\0\"\n\"Q\"=hex(b):01,00,00,00,00,00,00,00\n"
    "\"Big\"=str(8FFFFFFF):\"a\"\n\"Nine\"=hex(123456789):00";

const char* const MalformedLines = "\"Unclosed=\"x\n\"Location\"=hex:zz\n\"Bad\"=str(:\"x\"\n"
                                   "garbage\n\"Location\"=\"kept\"";

const char* const KeyInOtherCaseHive = "WINE REGISTRY Version 2\n"
                                       "[software\\\\BRANDELMOOR LTD\\\\pitchlord 99-00] 1\n"
                                       "\"Location\"=\"C:\\\\PL\"\n";

const char* const KeyWithOnlySubkeysHive =
    "WINE REGISTRY Version 2\n"
    "[Software\\\\Brandelmoor Ltd\\\\Pitchlord 99-00\\\\Settings] 1\n"
    "\"Location\"=\"C:\\\\Elsewhere\"\n";

const std::vector<std::string> NotTheGameKeyHives = [] {
    std::vector<std::string> hives;
    for (const char* section :
         {"[Software\\\\Brandelmoor Ltd\\\\Pitchlord 99-00 Demo] 1",
          "[Software\\\\Brandelmoor Ltd] 1", "[Software\\\\Brandelmoor Ltd\\\\Pitchlord 98-99] 1"})
        hives.push_back(std::string("WINE REGISTRY Version 2\n") + section +
                        "\n\"Location\"=\"C:\\\\PL\"\n");
    return hives;
}();

const char* const StringValueLines =
    "\"Location\"=\"C:\\\\PL\\0junk\"\n\"Folder\"=str(2):\"%WINDIR%\"\n\"Empty\"=\"\"";

const std::vector<std::string> LocationOfAnotherTypeLines = {
    "\"Location\"=dword:00000001",
    "\"Location\"=str(8FFFFFFF):\"C:\\\\PL\"",
};

// Cut from prefixes that Wine 8.0 (Debian 12's wine64) made itself:
//   WINEPREFIX=/tmp/pfx64 wine64 wineboot -i
//   wine64 reg add 'HKLM\Software\Brandelmoor Ltd\Pitchlord 99-00' /v Location /t REG_SZ
//       /d 'C:\Games\Pitchlord 32' /reg:32  (one command line)
//   wine64 reg add (the same key and value) /d 'C:\Games\Pitchlord 64' /reg:64
//   wineserver -w
// and kept: the head of system.reg and the two sections that the two commands wrote (the
// /reg:32 one under Wow6432Node). Wine64 alone cannot boot a 32-bit prefix, but
// WINEPREFIX=/tmp/pfx32 WINEARCH=win32 wine64 wineboot -i writes that prefix's system.reg head
// before it stops; a 32-bit installer there writes the plain key, whose section reads as the
// /reg:64 one.
const char* const Win64Head = "WINE REGISTRY Version 2\n"
                              ";; All keys relative to REGISTRY\\\\Machine\n"
                              "\n"
                              "#arch=win64\n"
                              "\n";
const char* const Win32Head = "WINE REGISTRY Version 2\n"
                              ";; All keys relative to REGISTRY\\\\Machine\n"
                              "\n"
                              "#arch=win32\n"
                              "\n";
const char* const PlainKey = "[Software\\\\Brandelmoor Ltd\\\\Pitchlord 99-00] 1797890372\n"
                             "#time=1dd91968f5a6202\n"
                             "\"Location\"=\"C:\\\\Games\\\\Pitchlord 64\"\n"
                             "\n";
const char* const Wow6432Key =
    "[Software\\\\Wow6432Node\\\\Brandelmoor Ltd\\\\Pitchlord 99-00] 1797890372\n"
    "#time=1dd91968f209996\n"
    "\"Location\"=\"C:\\\\Games\\\\Pitchlord 32\"\n"
    "\n";

std::vector<TNamedHive> RegistryHives() {
    std::vector<TNamedHive> hives;
    for (const TLocationLines& c : LocationLines)
        hives.push_back({std::string("location-") + c.Name, HiveWithGameKey(c.Lines)});
    hives.push_back({"other-types", HiveWithGameKey(OtherTypeLines)});
    hives.push_back({"malformed", HiveWithGameKey(MalformedLines)});
    hives.push_back({"key-in-other-case", KeyInOtherCaseHive});
    hives.push_back({"key-with-only-subkeys", KeyWithOnlySubkeysHive});
    for (std::size_t i = 0; i < NotTheGameKeyHives.size(); ++i)
        hives.push_back({"not-the-key-" + std::to_string(i + 1), NotTheGameKeyHives[i]});
    hives.push_back({"prefix-string-values", PrefixHive(StringValueLines)});
    for (std::size_t i = 0; i < LocationOfAnotherTypeLines.size(); ++i)
        hives.push_back({"prefix-location-of-another-type-" + std::to_string(i + 1),
                         PrefixHive(LocationOfAnotherTypeLines[i])});
    hives.push_back({"win64-both-keys", std::string(Win64Head) + PlainKey + Wow6432Key});
    hives.push_back({"win64-plain-key-only", std::string(Win64Head) + PlainKey});
    hives.push_back({"win32-both-keys", std::string(Win32Head) + PlainKey + Wow6432Key});
    return hives;
}

} // namespace testing_support
