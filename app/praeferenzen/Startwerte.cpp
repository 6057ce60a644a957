#include "Startwerte.h"

#include "Einstellungen.h"
#include "Praeferenzen.h"

#include <QColor>

using B = Praeferenz::Start;

// Each declaration of the list is the typed key of its type, so the casts below are exact.
// The conditions look at the stored value as it is, not as a checked read gives it back.
bool Startwerte::greift(const Praeferenz& p, const Einstellungen& e)
{
    switch (p.bedingung) {
    case B::Nie:
    case B::Registriert:
        return false;
    case B::Zaehler:
        return true;
    case B::Negativ:
        return e.rohZahl(p) < 0;
    case B::UnterEins:
        return e.rohZahl(p) < 1;
    case B::Null:
        return e.rohZahl(p) == 0;
    case B::TextLeer:
        return e.lies(static_cast<const TextSchluessel&>(p)).isEmpty();
    case B::TextFehlt:
        return e.lies(static_cast<const TextSchluessel&>(p)).isNull();
    case B::DatumFehlt:
        return !e.lies(static_cast<const DatumSchluessel&>(p)).isValid();
    case B::FarbeSchwarz: {
        const QColor c = e.rohFarbe(p);
        const QRgba64 rgb = c.rgba64();
        return !c.isValid() || (rgb.red() == 0 && rgb.green() == 0 && rgb.blue() == 0);
    }
    }
    return false;
}

void Startwerte::schreibe(Einstellungen& e, const QDate& heute)
{
    for (const Praeferenz* p : Praeferenzen::mitStartwert()) {
        if (!greift(*p, e))
            continue;
        if (p->bedingung == B::Zaehler) {
            const int laeufe = e.rohZahl(*p);
            e.schreibeGespeichert(*p, laeufe >= 0 ? laeufe + 1 : 0);
        } else if (p->bedingung == B::FarbeSchwarz) {
            e.setze(static_cast<const FarbSchluessel&>(*p), p->start().value<QColor>());
        } else if (p->bedingung == B::DatumFehlt) {
            e.schreibeGespeichert(*p, heute);
        } else {
            e.schreibeGespeichert(*p, p->start());
        }
        if (p->setztMeldung)
            e.setze(praef::meldung, 1);
    }
}
