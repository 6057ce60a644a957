/*
 * Builds the small pieces of HTML from records: link joins a file name made of prefix and number
 * with an abbreviation escaped by sauber.
 */
#include "Htmltext.h"

#include "Element.h"

namespace htmltext {

// Each character is looked at once, so the "&" of a new entity is not escaped again: "A<B & C"
// becomes "A&lt;B &amp; C".
QString sauber(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': ergebnis += QLatin1String("&amp;"); break;
        case '<': ergebnis += QLatin1String("&lt;"); break;
        case '>': ergebnis += QLatin1String("&gt;"); break;
        case '"': ergebnis += QLatin1String("&quot;"); break;
        default: ergebnis += c;
        }
    }
    return ergebnis;
}

QString praefix(const Element& element)
{
    switch (element.art()) {
    case Element::LehrerArt: return QStringLiteral("lpl");
    case Element::KlasseArt: return QStringLiteral("kpl");
    case Element::KopplungArt: return QStringLiteral("ko");
    case Element::FachArt: return QStringLiteral("fa");
    case Element::RaumArt: return QStringLiteral("rpl");
    default: break;
    }
    return QStringLiteral("nil");
}

QString seite(const Element& element)
{
    return praefix(element) + QString::number(element.nr()) + QLatin1String(".html");
}

// Null gives an empty text, so callers can chain links of optional elements without testing them.
QString link(const Element* element)
{
    if (!element)
        return {};
    return QLatin1String("<a href=\"") + seite(*element) + QLatin1String("\">") + sauber(element->kuerzel()) +
           QLatin1String("</a> ");
}

} // namespace htmltext
