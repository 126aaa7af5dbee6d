#pragma once
// The faces the layouts name: Tahoma and MS Sans Serif, from Wine's free fonts when present,
// else the system's sans face.
#include <QFont>
#include <QString>

namespace qw {

// Registers Wine's tahoma.ttf and ms_sans_serif.ttf once; safe to call again.
void RegisterPlatformFonts();
QFont TahomaFont(int pointSize, bool bold = false);
QFont SansSerifFont(int pointSize);
// The named family when the font database has it, else the system's sans face.
QFont PlatformFont(const QString& family, int pointSize, bool bold = false);

} // namespace qw
