/*
 * Breaks a text into column lines in two stages: the constructor splits and measures the words
 * once, and zeilen() then fills line after line from the stored widths. The word list stays empty
 * for a text without a word or too narrow to need breaking, and zeilen() and breitestesWort()
 * treat that case apart.
 */
#include "Zeilenumbruch.h"

#include <algorithm>

Zeilenumbruch::Zeilenumbruch(const QString& text, const Mass& mass, Grenzen grenzen)
    : text_(text), ganz_(mass(text)), mehrzeilig_(text.contains(QLatin1Char('\n'))),
      ohneWort_(std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }))
{
    if (ganz_ <= grenzen.schmalste && !mehrzeilig_)
        return;
    leer_ = mass(QStringLiteral(" "));
    // The lines hold no more than their whole width: the words past it are never shown, and are
    // neither split off nor measured.
    const double flaeche = std::max(0.0, grenzen.breiteste) * (static_cast<double>(std::max(1, grenzen.zeilen)) + 1);
    double belegt = 0;
    bool neueZeile = false;
    for (qsizetype von = 0; von < text.size();) {
        qsizetype bis = von;
        while (bis < text.size() && text[bis] != QLatin1Char(' ') && text[bis] != QLatin1Char('\n'))
            ++bis;
        if (bis > von) {
            // With breiteste 100 and zeilen 2 the limit is 300: the word that passes it is still
            // kept, the next one ends the split. The limit is never negative, so a word is stored
            // by then.
            if (belegt > flaeche) {
                woerter_.back().text.append(QChar(0x2026));
                return;
            }
            // A line break ahead of the first word is dropped, as there is no line to end.
            woerter_.push_back({text.mid(von, bis - von), 0, neueZeile && !woerter_.empty()});
            woerter_.back().breite = mass(woerter_.back().text);
            belegt += woerter_.back().breite + leer_;
            neueZeile = false;
        }
        neueZeile = neueZeile || (bis < text.size() && text[bis] == QLatin1Char('\n'));
        von = bis + 1;
    }
}

QStringList Zeilenumbruch::zeilen(double breite, int hoechstens) const
{
    if (ohneWort_)
        return {};
    if ((ganz_ <= breite + 0.01 && !mehrzeilig_) || woerter_.empty())
        return {text_};
    const double platz = breite - leer_;
    QStringList ergebnis;
    QString laufend = woerter_.front().text;
    double lang = woerter_.front().breite;
    for (std::size_t i = 1; i < woerter_.size(); ++i) {
        const Wort& w = woerter_[i];
        // At breite 100 and a blank of 4, platz is 96: 50 + 4 + 42 still fits, 50 + 4 + 43 starts
        // a new line.
        if (!w.neueZeile && lang + leer_ + w.breite <= platz + 0.01) {
            laufend += QLatin1Char(' ') + w.text;
            lang += leer_ + w.breite;
            continue;
        }
        // With hoechstens 2 and one line finished, the current line is the last; line breaks in
        // the rest become blanks.
        if (static_cast<int>(ergebnis.size()) + 1 >= hoechstens) {
            // The last line takes the rest; drawing cuts it with "…" at the column's edge.
            for (std::size_t j = i; j < woerter_.size(); ++j)
                laufend += QLatin1Char(' ') + woerter_[j].text;
            ergebnis.append(laufend);
            return ergebnis;
        }
        ergebnis.append(laufend);
        laufend = w.text;
        lang = w.breite;
    }
    ergebnis.append(laufend);
    return ergebnis;
}

double Zeilenumbruch::breitestesWort() const
{
    if (woerter_.empty())
        return ganz_;
    double b = 0;
    for (const Wort& w : woerter_)
        b = std::max(b, w.breite);
    return b;
}
