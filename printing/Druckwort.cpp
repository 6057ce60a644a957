/*
 * Breaks texts into lines by width in two stages. `woerter` measures each word once, and
 * `umbrochen` then fills lines from these widths without measuring again, so one text can be
 * broken for several column widths. `text` and `zeilen` wrap both stages and skip the word list
 * where the text fits on one line.
 */
#include "Druckwort.h"

#include "Textmass.h"

#include <algorithm>

std::vector<Druckwort> druckwort::woerter(const QString& text, const Textmass& mass)
{
    std::vector<Druckwort> w;
    const QStringList absaetze = text.left(hoechstensZeichen).split(QLatin1Char('\n'));
    for (qsizetype a = 0; a < absaetze.size(); ++a) {
        bool erstes = true;
        for (const QString& t : absaetze[a].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Only a paragraph's first word carries the break, and never in the first paragraph.
            // An empty paragraph has no words, so "a", two line breaks and "b" give two lines, not
            // three.
            w.push_back({t, mass.breite(t), a > 0 && erstes});
            erstes = false;
        }
    }
    return w;
}

QStringList druckwort::umbrochen(const std::vector<Druckwort>& woerter, double breite, double leerBreite)
{
    QStringList zeilen;
    double belegt = 0;
    for (const Druckwort& w : woerter) {
        // With width 50 and blank 3, words of 20 and 25 share a line (48); a further 10 would make
        // 61 and starts the next. A word wider than the column gets a line of its own, unbroken.
        if (!zeilen.isEmpty() && !w.neueZeile && belegt + leerBreite + w.breite <= breite) {
            zeilen.last() += QLatin1Char(' ') + w.text;
            belegt += leerBreite + w.breite;
        } else {
            zeilen.append(w.text);
            belegt = w.breite;
        }
    }
    return zeilen;
}

QStringList druckwort::umbrochen(const std::vector<Druckwort>& woerter, double breite, double leerBreite,
                                 int hoechstens)
{
    QStringList zeilen = umbrochen(woerter, breite, leerBreite);
    hoechstens = std::max(1, hoechstens);
    if (zeilen.size() > hoechstens) {
        zeilen.erase(zeilen.begin() + hoechstens, zeilen.end());
        zeilen.last() += QChar(0x2026);
    }
    return zeilen;
}

Drucktext druckwort::text(const QString& text, const Textmass& mass, double schmalsteSpalte)
{
    Drucktext t{text, mass.breite(text), {}};
    // The words are kept only for a text that may need breaking, so `zeilen` must not be asked for
    // a column narrower than `schmalsteSpalte`: it would find no words and return an empty line.
    if (t.breite > schmalsteSpalte || text.contains(QLatin1Char('\n')))
        t.woerter = woerter(text, mass);
    return t;
}

QStringList druckwort::zeilen(const Drucktext& text, double breite, double leerBreite, int hoechstens)
{
    if (text.breite <= breite && !text.text.contains(QLatin1Char('\n')))
        return {text.text};
    QStringList z = umbrochen(text.woerter, breite, leerBreite, hoechstens);
    // At least one line comes back, even for a text of blanks and line breaks alone.
    return z.isEmpty() ? QStringList{QString()} : z;
}
