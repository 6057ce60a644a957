#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Mac OS Roman text of the exchange file, converted by a table of our own. Every byte reads
// as some character; of the characters, only those of the table can be written.
class MacRoman {
public:
    static QString dekodiere(QByteArrayView daten);

    // Characters the encoding lacks are written as '?', one for each character (also for one
    // outside the Basic Multilingual Plane), so that a text never loses its length or its place.
    // `fehlend` collects each such character once, in the order of their first appearance.
    static QByteArray kodiere(QStringView text, QString* fehlend = nullptr);

    // The byte of a character, or -1 when the encoding lacks it.
    static int byteVon(char32_t zeichen);

    // The characters of Latin-1 above 0x9F that Mac OS Roman has no place for: the ones a
    // planner may meet in a name and will see as '?' in the file.
    static const QString& nichtDarstellbar();
};
