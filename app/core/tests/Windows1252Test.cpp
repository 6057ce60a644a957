/*
 * Checks the conversion between Windows-1252 bytes and text in both directions. Decoding never
 * fails: the five bytes without a character of their own become the control characters of the same
 * number, so any byte sequence survives a round trip. Encoding can fail, and then writes a
 * question mark and reports the character.
 */
#include "Windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, EveryByteSurvivesTheWayThroughText)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle.append(static_cast<char>(b));
    const QString text = Windows1252::dekodiere(alle);
    ASSERT_EQ(text.size(), 256);
    QString fehlend;
    EXPECT_EQ(Windows1252::kodiere(text, &fehlend), alle);
    EXPECT_TRUE(fehlend.isEmpty());
}

TEST(Windows1252, BytesReadAsTheirCharacters)
{
    const std::pair<unsigned char, char16_t> faelle[] = {
        {0x41, u'A'},    {0x80, u'€'},    {0x84, u'„'},    {0x93, u'“'},    {0x96, u'–'},
        {0x9F, u'Ÿ'},    {0xA0, u'\u00A0'}, {0xC4, u'Ä'}, {0xDF, u'ß'},    {0xFC, u'ü'},
        {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x9D, u'\u009D'},
    };
    for (const auto& [b, zeichen] : faelle) {
        const char byte = static_cast<char>(b);
        EXPECT_EQ(Windows1252::dekodiere(QByteArrayView(&byte, 1)), QString(QChar(zeichen))) << int(b);
    }
}

TEST(Windows1252, GermanTextRoundTrips)
{
    const QString text = QStringLiteral("Größe „Müller“ – 5 € Ärger Öl Übung ß\r\n");
    const QByteArray daten = Windows1252::kodiere(text);
    // The literal is split after \xDF and \xDC because a hexadecimal escape takes in every hex
    // digit that follows, and the e or b would become part of it.
    EXPECT_EQ(daten, QByteArray("Gr\xF6\xDF" "e \x84M\xFCller\x93 \x96 5 \x80 \xC4rger \xD6l \xDC" "bung \xDF\r\n"));
    EXPECT_EQ(Windows1252::dekodiere(daten), text);
}

TEST(Windows1252, MissingCharactersBecomeOneQuestionMarkEachAndAreListedOnce)
{
    QString fehlend;
    // The emoji is a surrogate pair of two QChars but yields a single question mark. The arrow is
    // replaced both times yet listed once.
    const QByteArray daten = Windows1252::kodiere(QStringLiteral("a→b😀c→\u0080"), &fehlend);
    // U+0080 is no C1 stand-in: byte 0x80 is the euro sign.
    EXPECT_EQ(daten, QByteArray("a?b?c??"));
    EXPECT_EQ(fehlend, QStringLiteral("→😀\u0080"));
}

TEST(Windows1252, EveryLatin1CharacterIsInTheTableOrInTheListOfThoseItLacks)
{
    for (char32_t c = 0; c <= 0xFF; ++c)
        EXPECT_EQ(Windows1252::byteVon(c) < 0, Windows1252::nichtDarstellbar().contains(QChar(c))) << int(c);
    // 0x80 to 0x9F are 32 code points; the five that stand for unassigned bytes can be encoded,
    // which leaves 27.
    EXPECT_EQ(Windows1252::nichtDarstellbar().size(), 27);
}

} // namespace
