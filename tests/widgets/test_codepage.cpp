// The savegame's code page: record texts shown and search texts turned back into bytes.
#include "platform/widgets/qnCodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, CentralEuropeanBytesRoundTrip) {
    const std::string bytes = "\x8A\x9A\xE8\xF8\xB9 Z\xE1";
    const QString text = qw::RecordText(bytes);
    EXPECT_EQ(text, QString::fromUtf8("Šščřą Zá"));
    // The assertion ends the test before the next line dereferences the optional, which would be
    // undefined for a text without bytes.
    ASSERT_TRUE(qw::RecordBytes(text).has_value());
    EXPECT_EQ(*qw::RecordBytes(text), bytes);
}

TEST(CodePage, EveryUsedByteRoundTripsAndTheUnusedOnesShowAsDamaged) {
    const std::string unused = "\x81\x83\x88\x90\x98";
    // The counter is an int because an unsigned char could not reach 256 and the loop would not
    // end. Byte 0 is left out.
    for (int b = 1; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const QString text = qw::RecordText(byte);
        ASSERT_EQ(text.size(), 1);
        // An unused byte becomes U+FFFD, which has no byte of its own, so a damaged text cannot be
        // written back.
        if (unused.find(byte) != std::string::npos) {
            EXPECT_EQ(text[0], QChar::ReplacementCharacter);
            EXPECT_FALSE(qw::RecordBytes(text).has_value());
        } else {
            EXPECT_EQ(qw::RecordBytes(text), byte);
        }
    }
    EXPECT_EQ(qw::RecordText("\x80"), QString(QChar(0x20AC)));
    // The literal is split because a hex escape takes every hex digit after it: "\xF3d" would be
    // read as one escape.
    EXPECT_EQ(qw::RecordText("\xA3\xF3"
                             "d\x9F"),
              QString::fromUtf8("Łódź"));
}

TEST(CodePage, ACharacterOutsideTheCodePageHasNoBytes) {
    EXPECT_FALSE(qw::RecordBytes(QString::fromUtf8("日本")).has_value());
    // One foreign character refuses the whole text, although "Ł" alone has the byte A3.
    EXPECT_FALSE(qw::RecordBytes(QString::fromUtf8("Ł日")).has_value());
    EXPECT_FALSE(qw::RecordBytes(QString(QChar(0x81))).has_value());
    EXPECT_EQ(*qw::RecordBytes(QStringLiteral("plain")), "plain");
    EXPECT_EQ(*qw::RecordBytes(QString()), "");
}

} // namespace
