#pragma once

#include "ModelFwd.h"
#include "Sollelement.h"

#include <QString>

#include <vector>

// A class.
class Klasse : public Sollelement {
public:
#define KLASSE_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(bool, kopplungenDoppelt, setKopplungenDoppelt, false) \
    ONE(Lehrer, klassenlehrer1, setKlassenlehrer1, klasse1, Nullify) \
    ONE(Lehrer, klassenlehrer2, setKlassenlehrer2, klasse2, Nullify) \
    MANY(UV, uvs, klassen, Nullify) \
    MANY(Kurs, kurse, klassen, Nullify) \
    MANY(Kurs, angezeigtInKurs, angezeigteKlasse, Nullify)

    STORE_RECORD(Klasse, Sollelement, KLASSE_PROPERTIES)

    // What the class's courses count for their classes in the version being edited. Without
    // `kopplungenDoppelt` a coupling counts once, with the first of its courses by `nr`.
    double istWert() const override;
    int istStunden() const override;

    bool hatKursMitFach(const Fach* fach) const;
    // The class's courses in that subject, by `nr`.
    std::vector<Kurs*> kurseMitFach(const Fach* fach) const;
    // Lessons placed, over every plan version, of the class's courses in the subject.
    int anzahlSetzungenInFach(const Fach* fach) const;
    // "6 5a": the class's row in a subject's class list.
    QString klassenZeileFuerFach(const Fach* fach) const;

    // The teachers of the class's courses and the couplings they belong to, each once, by `nr`.
    std::vector<Lehrer*> alleLehrer() const;
    std::vector<Kopplung*> alleKopplungen() const;

    // A class never substitutes.
    bool vertrittSchonAnDatum(const QDate& datum, int stunde) const override;

private:
    template <class T, class Beitrag>
    T summeMitKopplungen(Beitrag beitrag) const;
};
