#include "platform/widgets/qnCodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace qw {
namespace {

constexpr const char* CodePageName = "windows-1250";

} // namespace

QString RecordText(std::string_view bytes) {
    // Stateless: each text is decoded on its own, so one decoder serves every call.
    static QStringDecoder decoder(CodePageName, QStringConverter::Flag::Stateless);
    QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The converter passes the five unused bytes through as C1 controls (U+0080..U+009F),
    // which no used byte of this code page decodes to: show them as damaged.
    for (QChar& c : text)
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = QChar::ReplacementCharacter;
    return text;
}

std::optional<std::string> RecordBytes(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            return std::nullopt; // no record text holds one (see RecordText)
    QStringEncoder encoder(CodePageName, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

} // namespace qw
