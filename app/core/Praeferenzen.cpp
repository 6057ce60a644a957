/*
 * Builds the list of preferences that have a start value, as pointers to their declarations, in a
 * fixed order: single entries alternate with whole groups taken from arrays.
 */
#include "Praeferenzen.h"

const QList<const Praeferenz*>& Praeferenzen::mitStartwert()
{
    using namespace praef;
    // Filled once, on the first call; later calls return the same list.
    static const QList<const Praeferenz*> liste = [] {
        QList<const Praeferenz*> l = {&laeufe,      &fensterArt, &vDauer,      &planStdProTag, &autoStunden,
                                      &autoProzente, &kursEinzel, &kursFaktor,  &kursSpT,       &kursStunden,
                                      &schulName,    &kursTabelle, &kursFarbe};
        // The loop variable must stay a reference: the address of a copy would dangle after each
        // step.
        for (const auto& s : ferienmasken)
            l.append(&s);
        for (const auto& s : kennwortTeile)
            l.append(&s);
        l.append({&vertrExportVon, &vertrExportBis, &vertrUebLeVon, &vertrUebLeBis, &vertrUebKlVon, &vertrUebKlBis,
                  &druckVertrUebLeVon, &druckVertrUebLeBis, &druckVertrUebKlVon, &druckVertrUebKlBis,
                  &depStatistikVon, &depStatistikBis, &depSpaltenAnzeige, &htmlCSS, &kombiZeilen, &kombiSpalten,
                  &fehlZeiten});
        for (const auto& s : htmlFarben)
            l.append(&s);
        l.append({&feedbackName, &feedbackAdresse});
        return l;
    }();
    return liste;
}
