/*
 * Writes start values into the preferences at launch. schreibe walks the declarations in order,
 * asks greift whether the stored value calls for a write, and then picks the setter that suits the
 * condition. Each condition is tested just before its own write, so it sees what earlier entries
 * have written.
 */
#include "Startwerte.h"

#include "Einstellungen.h"
#include "Praeferenz.h"

#include <QColor>

using B = Praeferenz::Start;

// The conditions look at the stored value as it is, not as a checked read gives it back.
bool Startwerte::greift(const Praeferenz& p, const Einstellungen& e)
{
    const QString& s = p.name;
    switch (p.bedingung) {
    case B::Nie:
    case B::Registriert:
        return false;
    case B::Zaehler:
        return true;
    case B::Negativ:
        // A missing key reads as 0, so it does not meet this condition, but it does meet the next
        // two.
        return e.rohZahl(s) < 0;
    case B::UnterEins:
        return e.rohZahl(s) < 1;
    case B::Null:
        return e.rohZahl(s) == 0;
    case B::TextLeer:
        return e.text(s).isEmpty();
    case B::TextFehlt:
        return e.text(s).isNull();
    case B::DatumFehlt:
        return !e.datum(s).isValid();
    case B::FarbeSchwarz: {
        const QColor c = e.rohFarbe(s);
        const QRgba64 rgb = c.rgba64();
        // Alpha is ignored, so translucent black counts as black too.
        return !c.isValid() || (rgb.red() == 0 && rgb.green() == 0 && rgb.blue() == 0);
    }
    }
    return false;
}

void Startwerte::schreibe(Einstellungen& e, const QDate& heute)
{
    for (const Praeferenz& p : Praeferenzen::alle()) {
        if (!greift(p, e))
            continue;
        if (p.bedingung == B::Zaehler) {
            const int laeufe = e.rohZahl(p.name);
            // A stored 4 becomes 5, a missing count becomes 1, and -3 starts again at 0.
            e.setzeWert(p.name, laeufe >= 0 ? laeufe + 1 : 0);
        } else if (p.bedingung == B::FarbeSchwarz) {
            e.setzeFarbe(p.name, p.start.value<QColor>());
        } else if (p.bedingung == B::DatumFehlt) {
            e.setzeWert(p.name, heute);
        } else {
            e.setzeWert(p.name, p.start);
        }
        // Reached only when this entry's start value was just written; a value that was kept
        // leaves the notice alone.
        if (p.setztMeldung)
            e.setzeWert(QStringLiteral("meldung"), 1);
    }
}
