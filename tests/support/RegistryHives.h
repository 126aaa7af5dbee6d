#pragma once
// The hives of the registry tests: the text form of HKEY_LOCAL_MACHINE that Wine keeps in a
// prefix's system.reg, around the game's key. The registry fuzz target starts from the same
// hives. No Qt.
#include <string>
#include <vector>

namespace testing_support {

// The game's key as the program opens it.
inline const char* const GameKeyPath = "Software\\Brandelmoor Ltd\\Pitchlord 99-00";

// A hive whose game key holds `lines` (value lines as Wine writes them), followed by another
// key with a "Location" of its own.
std::string HiveWithGameKey(const std::string& lines);

// A prefix's system.reg that holds the game key with `lines` and nothing else.
std::string PrefixHive(const std::string& lines);

// Value lines of the game key and the text of "Location" read from them.
struct TLocationLines {
    const char* Name;
    const char* Lines;
    std::u16string Text;
};
extern const std::vector<TLocationLines> LocationLines;

// The game key's values of other types than a string (for HiveWithGameKey).
extern const char* const OtherTypeLines;
// Lines that are not well-formed values, around one good "Location" (for HiveWithGameKey).
extern const char* const MalformedLines;

// The game key under names in other case.
extern const char* const KeyInOtherCaseHive;
// A hive with a subkey of the game key but no section of the key itself.
extern const char* const KeyWithOnlySubkeysHive;
// Hives whose one section is near the game key but not it.
extern const std::vector<std::string> NotTheGameKeyHives;

// The string values a prefix's game key holds (for PrefixHive).
extern const char* const StringValueLines;
// A "Location" of another type than a string, one line each (for PrefixHive).
extern const std::vector<std::string> LocationOfAnotherTypeLines;

// Heads and game-key sections of system.reg as Wine 8.0 writes them in a 64-bit and a 32-bit
// prefix; the 32-bit game's key of a 64-bit prefix lies under Wow6432Node.
extern const char* const Win64Head;
extern const char* const Win32Head;
extern const char* const PlainKey;
extern const char* const Wow6432Key;

struct TNamedHive {
    std::string Name; // usable as a file name
    std::string Text;
};
// Every hive above, each as a whole file.
std::vector<TNamedHive> RegistryHives();

} // namespace testing_support
