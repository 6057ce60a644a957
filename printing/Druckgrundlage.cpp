/*
 * Copies out of the school what printing needs: font, margins, names, period labels and column
 * widths. The widths are measured with the given `Textmass`; those of abbreviations and periods
 * start from a short sample text and are capped by `begrenzt`. `kopfName` later works on the
 * copied values alone.
 */
#include "Druckgrundlage.h"

#include "Records.h"
#include "Schriften.h"
#include "Spaltenausgleich.h"
#include "Textmass.h"

#include <algorithm>

namespace {

// A longer text is cut with "…" in its column. An abbreviation of the exchange file's eleven
// characters always fits, however large the print font.
double begrenzt(double breite, const Textmass& mass)
{
    // The cap is the wider of the fixed limit and eleven "W": if these measure 160 points against
    // a limit of 144, a text of 200 is held to 160 and one of 90 stays at 90.
    return std::min(breite, std::max(spaltenausgleich::breitesteSpalte, mass.breite(QString(11, QLatin1Char('W')))));
}

template <class Menge>
double breitestes(const Menge& menge, const Textmass& mass)
{
    // Starting from "A" gives a kind without records a usable column width too.
    double b = mass.breite(QStringLiteral("A"));
    for (const Element* e : menge)
        b = std::max(b, mass.breite(e->kuerzel()));
    return begrenzt(b, mass);
}

} // namespace

QFont Druckgrundlage::druckSchrift(const Schule& schule)
{
    return Schriften::schrift(schule.druckSchrift());
}

Druckgrundlage Druckgrundlage::von(const Schule& schule, const QString& dokumentName, const QString& schulName,
                                  const Textmass& mass)
{
    Druckgrundlage g;
    g.schrift = druckSchrift(schule);
    g.zeilenHoehe = mass.zeilenHoehe();
    g.linkerRand = static_cast<float>(schule.druckLinkerRand());
    g.obererRand = static_cast<float>(schule.druckObererRand());
    g.dokumentName = dokumentName;
    g.schulName = schulName;
    g.maximaleWochen = schule.maximaleWochen();
    g.aktuelleWoche = schule.aktuelleWoche();
    // Sixteen empty labels come first, so that the loop below can store by index: period 3 goes to
    // index 2, and a period the version lacks stays empty.
    for (int i = 0; i < 16; ++i)
        g.zeitTexte.append(QString());
    g.zeitBreite = mass.breite(QStringLiteral("AAAA"));
    for (const Zeit* z : schule.aktuelleZeiten()) {
        if (z->nr() >= 1 && z->nr() <= 16)
            g.zeitTexte[z->nr() - 1] = z->text();
        g.zeitBreite = std::max(g.zeitBreite, begrenzt(mass.breite(z->text()), mass));
    }
    g.tagBreite = mass.breite(QStringLiteral("Mo"));
    g.wertBreite = mass.breite(Schriften::wertBeispiel(schule.vorkommaStellen(), schule.wertFormat()));
    g.stundenBreite = mass.breite(QStringLiteral("555"));
    g.kuerzelBreite[lehrer] = breitestes(schule.lehrer(), mass);
    g.kuerzelBreite[klassen] = breitestes(schule.klassen(), mass);
    g.kuerzelBreite[kopplungen] = breitestes(schule.kopplungen(), mass);
    g.kuerzelBreite[faecher] = breitestes(schule.faecher(), mass);
    g.kuerzelBreite[raeume] = breitestes(schule.raeume(), mass);
    return g;
}

QString Druckgrundlage::kopfName() const
{
    QString name = dokumentName;
    // "Plan" in version 2 of 3 becomes "Plan {2}"; with a single version the name stays bare.
    if (maximaleWochen >= 2)
        name = QStringLiteral("%1 {%2}").arg(name).arg(aktuelleWoche);
    return QStringLiteral("%1   %2").arg(name, schulName);
}
