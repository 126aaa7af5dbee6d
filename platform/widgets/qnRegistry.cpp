#include "platform/widgets/qnRegistry.h"

#include "platform/runtime/RtlErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qw {
namespace {

// The key of HKEY_LOCAL_MACHINE's hive in the prefix.
QString SystemHivePath() {
    return WinePrefix() + QStringLiteral("/system.reg");
}

// Both the insertion in ParseWineHiveKey and the lookups in TRegistry must fold names through
// this, or a value stored as "Path" would not be found as "PATH".
QString FoldedName(const QString& name) {
    return name.toCaseFolded();
}

// Returns -1 for a character that is not a hex digit; the callers use that to find the end of a
// number or to refuse a byte.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a text written with Wine's escapes (\\, \", \n, \x####, octal \ooo ...) up to the
// unescaped character `end`. On success `pos` stands after `end`.
std::optional<QString> ParseEscaped(const QByteArray& line, qsizetype& pos, char end) {
    QString out;
    // Only an unescaped `end` stops the loop: the escape branch consumes the character after a
    // backslash, so \" stays inside a quoted name.
    while (pos < line.size() && line[pos] != end) {
        const char c = line[pos++];
        if (c != '\\') {
            out += QChar(static_cast<unsigned char>(c)); // Wine reads plain bytes as Latin-1
            continue;
        }
        // A backslash as the last character of the line has nothing to escape, so the text is
        // malformed.
        if (pos >= line.size())
            return std::nullopt;
        const char e = line[pos++];
        switch (e) {
        case 'a':
            out += QChar(0x07);
            break;
        case 'b':
            out += QChar(0x08);
            break;
        case 'e':
            out += QChar(0x1B);
            break;
        case 'f':
            out += QChar(0x0C);
            break;
        case 'n':
            out += QChar(0x0A);
            break;
        case 'r':
            out += QChar(0x0D);
            break;
        case 't':
            out += QChar(0x09);
            break;
        case 'v':
            out += QChar(0x0B);
            break;
        case 'x': {
            int value = 0, digits = 0;
            // Takes at most four digits and stops early at the first character that is not one:
            // \x41 followed by a quote gives 0x41, "A". Since a fifth digit would be read as plain
            // text, \x00412 is "A" followed by "2".
            while (digits < 4 && pos < line.size() && HexDigit(line[pos]) >= 0) {
                value = value * 16 + HexDigit(line[pos++]);
                ++digits;
            }
            out += digits == 0 ? QChar(u'x') : QChar(static_cast<char16_t>(value));
            break;
        }
        default:
            // Octal takes the digit already read and up to two more: \101 is 1*64 + 0*8 + 1 = 65,
            // "A".
            if (e >= '0' && e <= '7') {
                int value = e - '0';
                for (int i = 0; i < 2 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7';
                     ++i)
                    value = value * 8 + (line[pos++] - '0');
                out += QChar(static_cast<char16_t>(value));
            } else {
                out += QChar(static_cast<unsigned char>(e));
            }
        }
    }
    // The line ended before `end` was found, so the text is unterminated.
    if (pos >= line.size())
        return std::nullopt;
    ++pos; // the closing character
    return out;
}

// Parses "(N):" after "str" or "hex"; N is hexadecimal, as Wine writes it, and a DWORD: up to
// eight digits, read unsigned (from 0x08000000 on a signed int would overflow).
bool ParseTypeNumber(const QByteArray& line, qsizetype& pos, quint32& type) {
    if (pos >= line.size() || line[pos] != '(')
        return false;
    ++pos;
    quint32 value = 0;
    int digits = 0;
    while (pos < line.size() && HexDigit(line[pos]) >= 0 && digits < 8) {
        value = value * 16 + static_cast<quint32>(HexDigit(line[pos++]));
        ++digits;
    }
    if (digits == 0 || pos + 1 >= line.size() || line[pos] != ')' || line[pos + 1] != ':')
        return false;
    pos += 2;
    type = value;
    return true;
}

// The text a string value holds in binary form (UTF-16LE code units).
QString TextOfBytes(const QByteArray& bytes) {
    QString text;
    // Bytes 41 00 give 0x0041, "A". The casts to unsigned char keep a byte of 0x80 or more from
    // sign-extending into the other half. An odd last byte is dropped, and zero terminators stay
    // in the text until ReadString cuts it.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return text;
}

bool IsStringType(quint32 type) {
    return type == 1 || type == 2 || type == 7;
}

// Hands out the hive line by line without the line ends. It keeps a reference to the hive, so the
// byte array must outlive the reader.
class THiveReader {
public:
    explicit THiveReader(const QByteArray& hive) : FHive(hive) {}

    bool NextLine(QByteArray& line) {
        if (FPos >= FHive.size())
            return false;
        // The last line may lack a newline; it then runs to the end of the hive, and FPos ends up
        // past the size, which the test above treats as finished.
        qsizetype end = FHive.indexOf('\n', FPos);
        if (end < 0)
            end = FHive.size();
        line = FHive.mid(FPos, end - FPos);
        if (line.endsWith('\r'))
            line.chop(1);
        FPos = end + 1;
        return true;
    }

private:
    const QByteArray& FHive;
    qsizetype FPos = 0;
};

// Reads comma-separated hex bytes, following Wine's continuation lines (a trailing "\").
bool ParseHexBytes(THiveReader& reader, QByteArray line, qsizetype pos, QByteArray& bytes) {
    // `line` is a copy, so following a continuation leaves the caller's line untouched while the
    // shared reader moves on.
    for (;;) {
        while (pos < line.size()) {
            const char c = line[pos];
            if (c == ' ' || c == '\t' || c == ',') {
                ++pos;
                continue;
            }
            // Only a backslash in the very last column continues the value; elsewhere it fails the
            // digit test below. A hive that ends after the backslash makes the value malformed.
            if (c == '\\' && pos + 1 == line.size()) {
                if (!reader.NextLine(line))
                    return false;
                pos = 0;
                break;
            }
            if (pos + 1 >= line.size() || HexDigit(c) < 0 || HexDigit(line[pos + 1]) < 0)
                return false;
            bytes += static_cast<char>(HexDigit(c) * 16 + HexDigit(line[pos + 1]));
            pos += 2;
        }
        // After a continuation `pos` is 0 on the new line, so the outer loop goes on; reaching the
        // end of a line without a backslash completes the value.
        if (pos >= line.size())
            return true;
    }
}

// One value line ("name"=data or @=data); false for a line that is not a well-formed value.
bool ParseValueLine(THiveReader& reader, const QByteArray& line, QString& name, TRegValue& value) {
    qsizetype pos = 0;
    if (line.startsWith('@')) {
        pos = 1;
        name.clear();
    } else {
        pos = 1;
        auto parsed = ParseEscaped(line, pos, '"');
        if (!parsed)
            return false;
        name = *parsed;
    }
    if (pos >= line.size() || line[pos] != '=')
        return false;
    ++pos;
    const QByteArray rest = line.mid(pos);
    quint32 type = 1;
    if (rest.startsWith('"') || rest.startsWith("str(")) {
        if (rest.startsWith("str(")) {
            pos += 3;
            if (!ParseTypeNumber(line, pos, type) || pos >= line.size() || line[pos] != '"')
                return false;
        }
        ++pos;
        auto text = ParseEscaped(line, pos, '"');
        if (!text)
            return false;
        value.Type = static_cast<TRegDataType>(type);
        value.Text = *text;
        return true;
    }
    if (rest.startsWith("dword:")) {
        bool ok = false;
        const quint32 v = rest.mid(6).trimmed().toUInt(&ok, 16);
        if (!ok)
            return false;
        value.Type = TRegDataType::DWord;
        value.Data = QByteArray(reinterpret_cast<const char*>(&v), 4);
        return true;
    }
    if (rest.startsWith("hex")) {
        pos += 3;
        type = 3;
        if (pos < line.size() && line[pos] == '(') {
            if (!ParseTypeNumber(line, pos, type))
                return false;
        } else if (pos < line.size() && line[pos] == ':') {
            ++pos;
        } else {
            return false;
        }
        QByteArray bytes;
        if (!ParseHexBytes(reader, line, pos, bytes))
            return false;
        value.Type = static_cast<TRegDataType>(type);
        if (IsStringType(type))
            value.Text = TextOfBytes(bytes);
        else
            value.Data = bytes;
        return true;
    }
    return false;
}

// True for the hive of a 64-bit prefix: Wine writes "#arch=win64" into the head of the file,
// before the first key. A hive without the line (older Wine) is taken for a 32-bit one.
bool IsWin64Hive(const QByteArray& hive) {
    THiveReader reader(hive);
    QByteArray line;
    // Stops at the first section, so the same text inside a key's values cannot decide the
    // architecture.
    while (reader.NextLine(line) && !line.startsWith('[')) {
        if (line.trimmed() == "#arch=win64")
            return true;
    }
    return false;
}

// The key that a 32-bit program reaches when it opens `key`: the game and its installer are
// 32-bit programs, and in a 64-bit prefix their keys under Software live in Wow6432Node, as
// on 64-bit Windows. A 32-bit program does not see the 64-bit key beside it, so neither does
// this reader.
QString KeyOfA32BitProgram(const QByteArray& hive, const QString& key) {
    QStringList parts = key.split(u'\\', Qt::SkipEmptyParts);
    const QString node = QStringLiteral("Wow6432Node");
    // Software\Vendor becomes Software\Wow6432Node\Vendor. A key outside Software, or one that
    // already names the node, is returned unchanged, so the node is not inserted twice.
    if (!IsWin64Hive(hive) || parts.isEmpty() ||
        parts[0].compare(QStringLiteral("Software"), Qt::CaseInsensitive) != 0 ||
        (parts.size() > 1 && parts[1].compare(node, Qt::CaseInsensitive) == 0))
        return key;
    parts.insert(1, node);
    return parts.join(u'\\');
}

} // namespace

QString WinePrefix() {
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty())
        return prefix;
    return QDir::homePath() + QStringLiteral("/.wine");
}

std::optional<QHash<QString, TRegValue>> ParseWineHiveKey(const QByteArray& hive,
                                                          const QString& key) {
    // Key paths compare without regard to case.
    const QString wanted = key.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
    QHash<QString, TRegValue> values;
    bool found = false;
    bool inKey = false;
    THiveReader reader(hive);
    QByteArray line;
    while (reader.NextLine(line)) {
        if (line.startsWith('[')) {
            qsizetype pos = 1;
            auto path = ParseEscaped(line, pos, ']');
            // Cleared before the path is checked, so that values under an unreadable header are
            // not credited to the previous key.
            inKey = false;
            if (!path)
                continue;
            // ParseEscaped has already turned the doubled backslashes into single ones, so both
            // paths are compared in the same form.
            const QString section = path->split(u'\\', Qt::SkipEmptyParts).join(u'\\');
            if (section.compare(wanted, Qt::CaseInsensitive) == 0) {
                inKey = found = true;
            } else if (section.size() > wanted.size() && section[wanted.size()] == u'\\' &&
                       section.left(wanted.size()).compare(wanted, Qt::CaseInsensitive) == 0) {
                // Wine writes no section for a key that has subkeys but no values.
                found = true;
            }
            continue;
        }
        if (!inKey || !(line.startsWith('"') || line.startsWith('@')))
            continue;
        QString name;
        TRegValue value;
        // A repeated name replaces the earlier value, so the last one in the hive wins.
        if (ParseValueLine(reader, line, name, value))
            values.insert(FoldedName(name), value);
    }
    if (!found)
        return std::nullopt;
    return values;
}

TRegistry::TRegistry() = default;

bool TRegistry::OpenKeyReadOnly(const QString& key) {
    // Closing first means that a failed open leaves no values of the previous key behind.
    CloseKey();
    QFile file(SystemHivePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray hive = file.readAll();
    file.close();
    // The hive is read once and used both to detect the architecture and to find the key; later
    // changes to the file show only after another open.
    auto values = ParseWineHiveKey(hive, KeyOfA32BitProgram(hive, key));
    if (!values)
        return false;
    FValues = std::move(*values);
    FOpen = true;
    return true;
}

void TRegistry::CloseKey() {
    FOpen = false;
    FValues.clear();
}

bool TRegistry::ValueExists(const QString& name) const {
    return FOpen && FValues.contains(FoldedName(name));
}

QString TRegistry::ReadString(const QString& name) const {
    const auto it = FValues.constFind(FoldedName(name));
    if (!FOpen || it == FValues.constEnd())
        return QString();
    // MultiString is refused too, although its data is held in Text.
    if (it->Type != TRegDataType::String && it->Type != TRegDataType::ExpandString)
        throw rtl::ERegistryException::InvalidDataType(name.toStdString());
    // Strings stored as hex usually carry their terminator: hex(2):41,00,00,00 is held as "A" plus
    // a zero character and returned as "A".
    const qsizetype zero = it->Text.indexOf(QChar(0));
    return zero < 0 ? it->Text : it->Text.left(zero);
}

QString LocalFolderOf(const QString& windowsPath) {
    const QString path = windowsPath.trimmed();
    // isLetter also accepts letters outside ASCII, hence the extra bound on the drive letter.
    if (path.size() < 2 || path[1] != u':' || !path[0].isLetter() || path[0].unicode() > 0x7F)
        return QString();
    const QString devices = WinePrefix() + QStringLiteral("/dosdevices/");
    // The lower-case drive entry is preferred; the upper-case one is tried only when that is not a
    // folder.
    QString folder = devices + path[0].toLower() + u':';
    if (!QFileInfo(folder).isDir())
        folder = devices + path[0].toUpper() + u':';
    if (!QFileInfo(folder).isDir())
        return QString();
    // Both slash kinds separate, and empty parts are dropped, so "C:\Games\" and "C:/Games" give
    // the same single part and "c:" gives none, leaving the drive's own folder.
    const QStringList parts =
        path.mid(2).split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    // `folder` is an existing folder at the start of each pass; the exact name is tried first, so
    // the listing is read only when it fails.
    for (const QString& part : parts) {
        QString next = folder + u'/' + part;
        if (!QFileInfo(next).isDir()) {
            // Windows names ignore case; take the entry that matches without it.
            next.clear();
            const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::Hidden |
                                                               QDir::System | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    next = folder + u'/' + entry;
                    break;
                }
            }
            if (next.isEmpty())
                return QString();
        }
        folder = next;
    }
    // Resolves symbolic links, so the result is the real location rather than a path through
    // dosdevices.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QString() : canonical;
}

} // namespace qw
