/*
 * Keeps the one list of preferences that launch may write a start value for. The list is built on
 * first use in a fixed order, and a feature's report appends to the same list that mitStartwert()
 * hands out by reference. Reports must come before Startwerte::schreibe() walks the list, or that
 * pass leaves their preferences out.
 */
#include "Praeferenzen.h"

namespace {

QList<const Praeferenz*>& startliste()
{
    using namespace praef;
    static QList<const Praeferenz*> liste = [] {
        QList<const Praeferenz*> l = {&laeufe,      &fensterArt, &vDauer,      &planStdProTag, &autoStunden,
                                      &autoProzente, &kursEinzel, &kursFaktor,  &kursSpT,       &kursStunden,
                                      &schulName,    &kursTabelle, &kursFarbe};
        for (const auto& s : ferienmasken)
            l.append(&s);
        for (const auto& s : kennwortTeile)
            l.append(&s);
        l.append({&vertrUebLeVon, &vertrUebLeBis, &vertrUebKlVon, &vertrUebKlBis, &depStatistikVon, &depStatistikBis,
                  &depSpaltenAnzeige, &kombiZeilen, &kombiSpalten, &fehlZeiten});
        l.append({&feedbackName, &feedbackAdresse});
        return l;
    }();
    return liste;
}

} // namespace

const QList<const Praeferenz*>& Praeferenzen::mitStartwert()
{
    return startliste();
}

void Praeferenzen::meldeStartwerte(const QList<const Praeferenz*>& praeferenzen)
{
    // Compares addresses, not names: reporting the same constant twice adds nothing, but two
    // constants with one name would both be listed.
    for (const Praeferenz* p : praeferenzen)
        if (!startliste().contains(p))
            startliste().append(p);
}
