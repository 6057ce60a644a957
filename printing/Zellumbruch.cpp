#include "Zellumbruch.h"

#include "Textmass.h"

#include <algorithm>

Zellumbruch::Zellumbruch(const QString& text, const Textmass& mass, double hoechsteBreite, int hoechsteZeilen)
    : text_(text), leer_(mass.breite(QStringLiteral(" "))), ganz_(mass.breite(text))
{
    // No glyph is narrower than a tenth of the line.
    const double schmalstes = std::max(0.5, mass.zeilenHoehe() / 10);
    const auto n = static_cast<qsizetype>(std::max(0.0, hoechsteBreite) / schmalstes + 2) * std::max(1, hoechsteZeilen);
    const bool gekuerzt = text.size() > n;
    woerter_ = (gekuerzt ? text.left(n) : text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (gekuerzt && !woerter_.isEmpty())
        woerter_.back().append(QChar(0x2026));
    breiten_.reserve(static_cast<std::size_t>(woerter_.size()));
    for (const QString& w : woerter_)
        breiten_.push_back(mass.breite(w));
}

QStringList Zellumbruch::zeilen(double breite, int zeilen) const
{
    if (ganz_ <= breite + 0.01 || woerter_.size() < 2)
        return {text_};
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
