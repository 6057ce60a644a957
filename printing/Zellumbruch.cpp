/*
 * Splits a text into words and measures them once, so that lines for any column width can later be
 * found by adding numbers. The constructor fills woerter_ and breiten_ in step, and zeilen() reads
 * both by the same index. A Zeichenmass shared between texts keeps the character widths already
 * measured.
 */
#include "Zellumbruch.h"

#include "Textmass.h"

#include <algorithm>

double Zellumbruch::Zeichenmass::breite(const QString& wort)
{
    double b = 0;
    for (qsizetype i = 0; i < wort.size(); ++i) {
        // A character outside the basic plane takes two units; both are measured as one and
        // skipped together.
        const bool paar = wort[i].isHighSurrogate() && i + 1 < wort.size() && wort[i + 1].isLowSurrogate();
        const char32_t zeichen = paar ? QChar::surrogateToUcs4(wort[i], wort[i + 1]) : wort[i].unicode();
        auto gemessen = breiten_.find(zeichen);
        if (gemessen == breiten_.end())
            gemessen = breiten_.insert(zeichen, mass_.breite(wort.mid(i, paar ? 2 : 1)));
        b += *gemessen;
        i += paar ? 1 : 0;
    }
    return b;
}

Zellumbruch::Zellumbruch(const QString& text, Zeichenmass& mass, double hoechsteBreite, int hoechsteZeilen)
    : text_(text), leer_(mass.breite(QStringLiteral(" "))), ganz_(mass.mass().breite(text))
{
    // The lines hold no more than their whole width: the words past it are never shown, and are
    // neither split off nor measured.
    const double flaeche = std::max(0.0, hoechsteBreite) * (std::max(1, hoechsteZeilen) + 1);
    double belegt = 0;
    for (qsizetype von = 0; von < text.size();) {
        qsizetype bis = text.indexOf(QLatin1Char(' '), von);
        if (bis < 0)
            bis = text.size();
        if (bis > von) {
            // The first word gets in even with no width, since 0 is not more than 0, so back() has
            // a word to take the ellipsis. A width of 100 and two lines allow 300, one line in
            // reserve for badly filled ones.
            if (belegt > flaeche) {
                woerter_.back().append(QChar(0x2026));
                return;
            }
            woerter_.append(text.mid(von, bis - von));
            breiten_.push_back(mass.breite(woerter_.back()));
            belegt += breiten_.back() + leer_;
        }
        von = bis + 1;
    }
}

QStringList Zellumbruch::zeilen(double breite, int zeilen) const
{
    if (ganz_ <= breite + 0.01 || woerter_.size() < 2)
        return {text_};
    // Words of 40 with blanks of 5 in a column of 100 have 95: two take 85, the third would need
    // 130 and starts a line.
    const double platz = breite - leer_;
    QStringList ergebnis;
    QString laufend = woerter_.front();
    double lang = breiten_.front();
    for (qsizetype i = 1; i < woerter_.size(); ++i) {
        const double w = breiten_[static_cast<std::size_t>(i)];
        if (lang + leer_ + w <= platz + 0.01) {
            laufend += QLatin1Char(' ') + woerter_[i];
            lang += leer_ + w;
            continue;
        }
        if (ergebnis.size() + 1 >= zeilen) {
            // The last line takes the rest; drawing cuts it with "…" at the column's edge.
            ergebnis.append(laufend + QLatin1Char(' ') + woerter_.mid(i).join(QLatin1Char(' ')));
            return ergebnis;
        }
        ergebnis.append(laufend);
        laufend = woerter_[i];
        lang = w;
    }
    ergebnis.append(laufend);
    return ergebnis;
}
