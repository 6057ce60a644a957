#pragma once

#include "ModelFwd.h"
#include "Element.h"

#include <QString>

#include <vector>

// A subject.
class Fach : public Element {
public:
#define FACH_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(bool, istBereitschaft, setIstBereitschaft, false) \
    ATTR(bool, istStandard, setIstStandard, false) \
    MANY(Lehrer, lehrer, faecher, Nullify) \
    MANY(UV, uvs, faecher, Nullify) \
    MANY(Vertretung, vertretungen, fach, Nullify) \
    MANY(Kurs, kurse, fach, Nullify)

    STORE_RECORD(Fach, Element, FACH_PROPERTIES)

    // Sums over the subject's courses in the version being edited: weekly lessons and load values
    // as they count for teachers and for classes.
    int lehrerStunden() const;
    int klassenStunden() const;
    double lehrerWert() const;
    double klassenWert() const;
    int lehrerZahl() const { return static_cast<int>(lehrer().size()); }

    // The values in the school's number format; the rest is the classes' value minus the
    // teachers', at single precision, shown as it comes out (no rounding rule as for teachers).
    QString lehrerWertString() const;
    QString klassenWertString() const;
    QString restWertString() const;

    // The school's classes that have a course in this subject, by `nr`.
    std::vector<Klasse*> klassen() const;
    // The subject's courses of that class, by `nr`.
    std::vector<Kurs*> kurseMitKlasse(const Klasse* klasse) const;

    // Rows of the basic-data windows and choosers: "5 De" with the teacher's weekly lessons in the
    // subject, "6 De" with the class's lessons placed in all versions, and the chooser row with
    // the teacher's numbers for the subject.
    QString fachZeileFuerLehrer(const Lehrer* lehrer) const;
    QString fachZeileFuerKlasse(const Klasse* klasse) const;
    QString uvZeileFuerLehrer(const Lehrer* lehrer) const;

    // How many of the subject's courses hold a lesson in that cell (the version being edited, or
    // any version with "aktionenGleichzeitig").
    int stundenAnTag(int tag, int stunde) const;
    // The lessons of the version being edited of all the subject's courses, by `nr`, and their
    // number: the rows of the printed subject overview.
    int uebDruckZeilen() const;
    std::vector<Setzung*> uebDruckSetzungen() const;
};
