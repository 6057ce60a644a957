#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// The loops of the single-byte encodings of the files the program exchanges (Windows-1252,
// Mac OS Roman); each encoding gives its table, as the character of a byte and the byte of a
// character.
namespace einbytekodierung {

template <class ZeichenVon>
QString dekodiere(QByteArrayView daten, ZeichenVon zeichenVon)
{
    QString text(daten.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (const char c : daten)
        *ziel++ = QChar(zeichenVon(static_cast<unsigned char>(c)));
    return text;
}

// Characters the encoding lacks (`byteVon` gives -1) are written as '?', one for each character
// (also for one outside the Basic Multilingual Plane), so that a text never loses its length or
// its place. `fehlend` collects each such character once, in the order of their first appearance.
template <class ByteVon>
QByteArray kodiere(QStringView text, QString* fehlend, ByteVon byteVon)
{
    QByteArray daten;
    daten.reserve(text.size());
    for (const char32_t zeichen : text.toUcs4()) {
        const int b = byteVon(zeichen);
        daten.append(b < 0 ? '?' : static_cast<char>(b));
        if (b < 0 && fehlend) {
            const QString einzeln = QString::fromUcs4(&zeichen, 1);
            if (!fehlend->contains(einzeln))
                fehlend->append(einzeln);
        }
    }
    return daten;
}

} // namespace einbytekodierung
