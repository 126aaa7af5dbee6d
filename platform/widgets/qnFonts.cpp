#include "platform/widgets/qnFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace qw {
namespace {

// Debian's fonts-wine puts free faces with Windows metrics here.
constexpr const char* WineFontFolder = "/usr/share/wine/fonts/";

} // namespace

void RegisterPlatformFonts() {
    static const bool registered = [] {
        // Not tahomabd.ttf: its glyphs carry the regular strokes under wider advances, so a
        // bold label drawn with it looks like its caption. Without it the bold weight is
        // drawn emboldened from the regular face, and a value stands out from its caption.
        for (const char* name : {"tahoma.ttf", "ms_sans_serif.ttf"}) {
            const QString path = QLatin1String(WineFontFolder) + QLatin1String(name);
            if (QFile::exists(path))
                QFontDatabase::addApplicationFont(path);
        }
        return true;
    }();
    (void)registered;
}

QFont PlatformFont(const QString& family, int pointSize, bool bold) {
    // hasFamily alone is not enough: fontconfig answers for any name by substitution.
    const bool present = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    QFont font = present ? QFont(family) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

QFont TahomaFont(int pointSize, bool bold) {
    return PlatformFont(QStringLiteral("Tahoma"), pointSize, bold);
}

QFont SansSerifFont(int pointSize) {
    return PlatformFont(QStringLiteral("MS Sans Serif"), pointSize);
}

} // namespace qw
