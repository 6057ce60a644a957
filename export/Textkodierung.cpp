/*
 * Turns text into the bytes of an export file in one of three encodings and supplies the name the
 * file declares for itself. datei() joins the parts: on request it first replaces characters the
 * encoding lacks by references, then encodes and records what was still missing.
 */
#include "Textkodierung.h"

#include "Austauschformat.h"
#include "Windows1252.h"

#include <QList>

QString Textkodierung::htmlName() const
{
    switch (art_) {
    case Utf8: return QStringLiteral("UTF-8");
    case Utf16: return QStringLiteral("UTF-16");
    case Windows1252: break;
    }
    return QStringLiteral("windows-1252");
}

QString Textkodierung::xmlName() const
{
    return art_ == Windows1252 ? QStringLiteral("CP-1252") : htmlName();
}

QByteArray Textkodierung::kodiere(QStringView text, QString* fehlend) const
{
    switch (art_) {
    case Utf8: return text.toUtf8();
    case Utf16: {
        QByteArray daten;
        daten.reserve((text.size() + 1) * 2);
        const char16_t bom = 0xFEFF;
        daten.append(reinterpret_cast<const char*>(&bom), 2);
        daten.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return daten;
    }
    case Windows1252: break;
    }
    return Windows1252::kodiere(text, fehlend);
}

QString Textkodierung::mitZeichenreferenzen(const QString& text) const
{
    if (art_ != Windows1252)
        return text;
    QString ergebnis;
    ergebnis.reserve(text.size());
    // Going through UCS-4 joins surrogate pairs, so a character beyond the basic plane becomes one
    // reference, not two halves: U+1F600 gives "&#128512;".
    for (const char32_t z : text.toUcs4()) {
        if (Windows1252::byteVon(z) >= 0)
            ergebnis += QString::fromUcs4(&z, 1);
        else
            ergebnis += QStringLiteral("&#%1;").arg(static_cast<quint32>(z));
    }
    return ergebnis;
}

Exportdatei Textkodierung::datei(const QString& text, bool mitReferenzen) const
{
    Exportdatei d;
    d.daten = kodiere(mitReferenzen ? mitZeichenreferenzen(text) : text, &d.fehlendeZeichen);
    return d;
}
