#pragma once

#include "ModelFwd.h"
#include "Sollelement.h"

#include <QDate>
#include <QString>

#include <vector>

// A teacher.
class Lehrer : public Sollelement {
public:
#define LEHRER_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(bool, istAufsicht, setIstAufsicht, false) \
    ATTR(bool, tagFrei, setTagFrei, false) \
    ATTR(QString, email, setEmail, {}) \
    ATTR(int, vStunden1, setVStunden1, 0) \
    ATTR(int, vStunden2, setVStunden2, 0) \
    MANY(Fach, faecher, lehrer, Nullify) \
    MANY(Klasse, klasse1, klassenlehrer1, Nullify) \
    MANY(Klasse, klasse2, klassenlehrer2, Nullify) \
    MANY(UV, uvs, lehrer, Nullify) \
    MANY(Vertretung, vertretungen, lehrer, Nullify) \
    MANY(Kurs, kurse, lehrer, Nullify) \
    MANY(Kurs, angezeigtInKurs, angezeigterLehrer, Nullify)

    STORE_RECORD(Lehrer, Sollelement, LEHRER_PROPERTIES)

    // What the teacher's courses count for their teachers in the version being edited.
    double istWert() const override;
    int istStunden() const override;

    // The teacher's courses with that class, with that subject, by `nr`.
    std::vector<Kurs*> kurseMitKlasse(const Klasse* klasse) const;
    std::vector<Kurs*> kurseMitFach(const Fach* fach) const;
    // One of the teacher's courses in the subject has a lesson in some plan version.
    bool fachGesetzt(const Fach* fach) const;
    // Deletes every lesson of every version of the teacher's courses in the subject.
    void loescheSetzungenFuerFach(const Fach* fach);

    // Weekly lessons of the version being edited of the teacher's courses in the subject, whether
    // they count for teachers or not.
    int wochenstundenInFach(const Fach* fach) const;
    // "5 Mü": the teacher's row in a subject's teacher list.
    QString lehrerZeileFuerFach(const Fach* fach) const;
    // "[value in the subject]-[rest of the actual load]-[remaining load]", the numbers of the
    // chooser rows that pair the teacher with the subject; uvZeileFuerFach adds the abbreviation.
    QString uvZahlenFuerFach(const Fach* fach) const;
    QString uvZeileFuerFach(const Fach* fach) const;

    // Substitution questions: the teacher already substitutes at that date and period (entries
    // naming one of the course's own teachers do not count); a substitution marked free names him
    // then.
    bool vertrittSchonAnDatum(const QDate& datum, int stunde) const override;
    bool vertretungFreiAnDatum(const QDate& datum, int stunde) const override;
    // Lessons the teacher gives at the first and last occupied period of each day of the class
    // of the substituted lesson, which he could give instead (see the choose-substitute window).
    std::vector<Setzung*> randStundenFuerVertretung(const Vertretung* vertretung) const;
    // Moves both substitution-hour counters by the given number.
    void aendereVStundenUm(int anzahl);
};
