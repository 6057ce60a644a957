#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

#include <QString>

#include <optional>
#include <vector>

// Base of every named element: abbreviation, info text, order number, remembered windows.
class Element : public store::Record {
public:
#define ELEMENT_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QString, kuerzel, setKuerzel, {}) \
    ATTR(QString, info, setInfo, {}) \
    ATTR(int, nr, setNr, 0) \
    ATTR(QByteArray, fenster, setFenster, {}) \
    ONE(Schule, schule, setSchule, , Nullify)

    STORE_RECORD(Element, store::Record, ELEMENT_PROPERTIES)

    // Kind code by which windows, prints and exports tell elements apart.
    enum Art { LehrerArt = 1, KlasseArt = 2, KopplungArt = 3, FachArt = 4, RaumArt = 5, AndereArt = 6 };
    int art() const;

    // The element's courses by `nr`: a teacher's, class's, coupling's or subject's own courses,
    // the courses that allow a room; none for a distribution table. The other two keep those
    // whose value is not 0, and above 0.
    std::vector<Kurs*> alleKurse() const;
    std::vector<Kurs*> alleKurseOhneNull() const;
    std::vector<Kurs*> alleKurseUeberNull() const;
    // One of the courses has a lesson in some plan version.
    bool gesetzt() const;
    // Deletes every lesson of every version of every course (the courses stay).
    void loescheAlleSetzungen();

    // The link to the element's page of the HTML timetable site.
    QString htmlString() const;
    static QString htmlSauber(const QString& text);

    // Placement progress: lessons placed against lessons wanted, over every version (above 1 with
    // more placed than wanted); none for rooms, tables and elements whose courses want nothing.
    std::optional<double> setzAnteil() const;

    // Weekly lessons of the version being edited of the courses that do not count for teachers,
    // do not count for classes, are not to be placed.
    int nzLeSumme() const;
    int nzKlSumme() const;
    int nvpSumme() const;

    // The printed teaching-load list: lines of the courses from index `abNr` on, and the index of
    // the last course that fits into `mitGesamt` lines (at least the one at `abNr`). The course
    // list is chosen by the preference "depNullAnzeige".
    int depDruckZeilen(bool mitLe, bool mitKl, bool mitRa, int abNr) const;
    int depDruckBisNr(bool mitLe, bool mitKl, bool mitRa, int abNr, int mitGesamt) const;

protected:
    // A load value in the school's number format.
    QString wertText(double wert) const;

private:
    std::vector<Kurs*> depKurse() const;
    template <class Bedingung>
    int summeAktuellerStunden(Bedingung bedingung) const;
};
