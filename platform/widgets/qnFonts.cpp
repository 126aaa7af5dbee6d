#include "platform/widgets/qnFonts.h"

namespace qw {

void RegisterPlatformFonts() {}
QFont TahomaFont(int pointSize, bool bold) {
    QFont font(QStringLiteral("Tahoma"), pointSize);
    font.setBold(bold);
    return font;
}
QFont SansSerifFont(int pointSize) {
    return QFont(QStringLiteral("MS Sans Serif"), pointSize);
}

} // namespace qw
