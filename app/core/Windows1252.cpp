/*
 * Converts between bytes and UTF-16 with one table for 0x80 to 0x9F, read forwards by dekodiere
 * and searched backwards by byteVon. Outside that range byte and character have the same number.
 */
#include "Windows1252.h"

#include "Einbytekodierung.h"

#include <array>

namespace {

// 0x80 to 0x9F; the rest of the encoding is the same as Latin-1.
constexpr std::array<char16_t, 32> oberhalb7F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString Windows1252::dekodiere(QByteArrayView daten)
{
    // Byte 0x99, for example, takes entry 25 of the table, which is 0x2122.
    return einbytekodierung::dekodiere(
        daten, [](unsigned char b) { return b >= 0x80 && b < 0xA0 ? oberhalb7F[b - 0x80] : char16_t(b); });
}

int Windows1252::byteVon(char32_t zeichen)
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<int>(zeichen);
    // The position gives the byte: 0x20AC is entry 0 and becomes 0x80. Character 0x81 finds itself
    // at entry 1, while 0x80 is not in the table and gives -1.
    for (std::size_t i = 0; i < oberhalb7F.size(); ++i) {
        if (oberhalb7F[i] == zeichen)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

QByteArray Windows1252::kodiere(QStringView text, QString* fehlend)
{
    return einbytekodierung::kodiere(text, fehlend, &Windows1252::byteVon);
}

const QString& Windows1252::nichtDarstellbar()
{
    // Built once, on the first call: 32 controls less the five exceptions leave 27 characters.
    static const QString zeichen = [] {
        QString z;
        for (char16_t c = 0x80; c < 0xA0; ++c)
            if (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
                z += QChar(c);
        return z;
    }();
    return zeichen;
}
