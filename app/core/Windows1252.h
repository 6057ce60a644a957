#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Windows-1252 text of the school-administration files, converted by a table of our own:
// Qt's converters leave this encoding to whatever the system offers.
//
// The five bytes that the encoding leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the
// C1 control characters of the same number and are written back as those bytes, so that no byte
// of a file is lost on the way through.
class Windows1252 {
public:
    static QString dekodiere(QByteArrayView daten);

    // Characters the encoding lacks are written as '?', one for each character (also for one
    // outside the Basic Multilingual Plane). `fehlend` collects each such character once, in the
    // order of their first appearance.
    static QByteArray kodiere(QStringView text, QString* fehlend = nullptr);

    // The byte of a character, or -1 when the encoding lacks it.
    static int byteVon(char32_t zeichen);

    // The characters of Latin-1 the encoding has no byte for: the C1 controls other than the five
    // that stand for the undefined bytes. Every character above Latin-1 it lacks is outside its table.
    static const QString& nichtDarstellbar();
};
