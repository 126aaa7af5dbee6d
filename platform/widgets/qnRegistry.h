#pragma once
// Read-only access to the Windows registry the game sees. On Linux the game runs under Wine,
// so HKEY_LOCAL_MACHINE is the text file system.reg of the Wine prefix ($WINEPREFIX, else
// ~/.wine). Nothing is ever created or written.
#include <QHash>
#include <QString>

#include <optional>

namespace qw {

// Registry value types, numbered as Windows numbers them (a DWORD: a hive may hold any number).
enum class TRegDataType : quint32 {
    None = 0,
    String = 1,       // REG_SZ
    ExpandString = 2, // REG_EXPAND_SZ
    Binary = 3,       // REG_BINARY
    DWord = 4,        // REG_DWORD
    MultiString = 7,  // REG_MULTI_SZ
    QWord = 11,       // REG_QWORD
};

struct TRegValue {
    TRegDataType Type = TRegDataType::None;
    QString Text;    // string types: the characters as stored (escapes resolved)
    QByteArray Data; // every other type: the raw bytes
};

// The Wine prefix in use: $WINEPREFIX when set and not empty, else ~/.wine.
QString WinePrefix();

class TRegistry {
public:
    // A reader on HKEY_LOCAL_MACHINE with read access only.
    TRegistry();

    // Opens an existing key (a path like "Software\Vendor\Product", matched without regard
    // to case) as a 32-bit program sees it: in a 64-bit prefix a key under Software is read
    // from Software\Wow6432Node. Never creates one. False when the key does not exist or the
    // hive cannot be read.
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();

    bool ValueExists(const QString& name) const;
    // The string or expandable string value `name`, as stored (not expanded, cut at its first
    // zero character); "" when the value is missing. Another type raises
    // ERegistryException::InvalidDataType(name).
    QString ReadString(const QString& name) const;

private:
    bool FOpen = false;
    QHash<QString, TRegValue> FValues; // keyed by the lower-case value name; "" = default
};

// Parses the values of one key from the text of a Wine hive file. Nothing when the hive does
// not hold the key (neither as a section of its own nor as the parent of one).
std::optional<QHash<QString, TRegValue>> ParseWineHiveKey(const QByteArray& hive,
                                                          const QString& key);

// Maps a Windows path ("C:\Games\PL", "c:") through the prefix's dosdevices to a folder of
// this machine, matching each component without regard to case where the exact name does not
// exist. "" when the path has no drive letter or the folder does not exist.
QString LocalFolderOf(const QString& windowsPath);

} // namespace qw
