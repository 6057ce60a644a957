/*
 * Builds XML as lines appended to a string the caller owns, which must outlive the writer. Text
 * values are filtered and escaped by `sauber`, while tag names go in as given.
 */
#include "Xmltext.h"

QString Xmltext::sauber(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // A complete pair is copied here and its low half skipped, so any surrogate reaching the
        // next test is a lone one.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ergebnis += c;
            ergebnis += text[++i];
            continue;
        }
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || c.isSurrogate() || u == 0xFFFE || u == 0xFFFF)
            continue;
        // Quotes stay unescaped: the result suits element content, not attribute values.
        switch (u) {
        case '&': ergebnis += QLatin1String("&amp;"); break;
        case '<': ergebnis += QLatin1String("&lt;"); break;
        case '>': ergebnis += QLatin1String("&gt;"); break;
        default: ergebnis += c;
        }
    }
    return ergebnis;
}

QString Xmltext::deklaration(const QString& kodierung)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\" standalone=\"yes\"?>").arg(kodierung);
}

void Xmltext::feld(const char* tag, const QString& wert)
{
    auf(tag);
    text(wert);
    zu(tag);
}

void Xmltext::feld(const char* tag, long long wert)
{
    auf(tag);
    zahl(wert);
    zu(tag);
}
