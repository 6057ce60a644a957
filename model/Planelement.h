#pragma once

#include "ModelFwd.h"
#include "Belegung.h"
#include "Belegungseintrag.h"
#include "Element.h"
#include "Schule.h"

#include <QColor>

#include <vector>

// An element with a timetable: teacher, class or room.
class Planelement : public Element {
public:
#define PLANELEMENT_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QDateTime, letzteAenderung, setLetzteAenderung, {}) \
    MANY(Sperrung, sperrung, planelement, Cascade) \
    MANY(Fehl, fehl, planelement, Cascade)

    STORE_RECORD(Planelement, Element, PLANELEMENT_PROPERTIES)

    // The occupancy index of this element: grids by version, lessons cell by cell.
    const Belegungseintrag& belegung() const;
    Sperrung* sperrungInWoche(int woche) const { return belegung().sperrung(woche); }
    Sperrung* aktuelleSperrung() const;
    int aktuelleWoche() const
    {
        const Schule* s = schule();
        return s ? s->aktuelleWoche() : 0;
    }

    // Cell tests of the version being edited; with every version at once (`Regeln`) free
    // means free in every version, blocked and taken mean so in at least one. Asked for every
    // cell of every plan, so the version being edited reads the index's kept values in place.
    bool freiAnTag(int tag, int stunde) const { return anTag(tag, stunde, istFrei, true); }
    bool gesperrtAnTag(int tag, int stunde) const { return anTag(tag, stunde, istGesperrt, false); }
    bool besetztAnTag(int tag, int stunde) const { return anTag(tag, stunde, istBesetzt, false); }
    bool freiInWoche(int woche, int tag, int stunde) const { return istFrei(wertInWoche(woche, tag, stunde)); }
    bool gesperrtInWoche(int woche, int tag, int stunde) const { return istGesperrt(wertInWoche(woche, tag, stunde)); }
    bool besetztInWoche(int woche, int tag, int stunde) const { return istBesetzt(wertInWoche(woche, tag, stunde)); }
    // Whether the period borders on the element's lessons of that day, or lies inside their span.
    bool randInWoche(int woche, int tag, int stunde) const;
    // Teachers only: a lesson of a stand-by subject stands there.
    bool bereitschaftInWoche(int woche, int tag, int stunde) const;

    // The same questions of the plan version in force at a date, on that date's weekday.
    Sperrung* sperrungAnDatum(const QDate& datum) const;
    bool gesperrtAnDatum(const QDate& datum, int stunde) const;
    bool besetztAnDatum(const QDate& datum, int stunde) const;
    // No lesson that day (blocks do not spoil a free day).
    bool freierTagAnDatum(const QDate& datum) const;

    // The lessons at a cell: of the version being edited, or of every version when edits act
    // on all at once (rooms always look at the version being edited).
    virtual std::vector<Setzung*> setzungenAnTag(int tag, int stunde) const;
    std::vector<Setzung*> setzungenInWoche(int woche, int tag, int stunde) const;
    // One lesson at the date and period (the first by number), or none.
    Setzung* setzungAnDatum(const QDate& datum, int stunde) const;
    // The courses of the given set that may be placed at the cell.
    std::vector<Kurs*> setzbareKurseAnTag(int tag, int stunde, bool mitKopplung, const std::vector<Kurs*>& kurse) const;
    // How many of the element's courses hold a lesson at the cell in their own grids.
    int stundenAnTag(int tag, int stunde) const;

    // Absences: whether the element's absence of that date covers the period, and taking a
    // period back out of it (with the substitutions it caused).
    bool fehltAnDatum(const QDate& datum, int stunde) const;
    void fehltNichtMehrAn(const QDate& datum, int stunde);
    // The element's lesson then falls out: a substitution frees it, or all its classes are absent.
    bool setzungFreiGewordenFuerStunde(int stunde, const QDate& datum) const;
    // Lessons still to place in the version being edited over all the element's courses.
    int nichtGesetzteStunden() const;
    // Whether a course of the element has a lesson without room in any version (never for rooms).
    bool hatSetzungOhneRaum() const;

    // Gaps between the lessons of each day of the version being edited, within the periods shown.
    int hohlStunden() const;
    // Colour in absence lists: purple for a supervision pseudo-teacher, black for all else.
    QColor fehlFarbe() const;
    // Substitution tests, answered by each kind of element: whether it already substitutes at
    // that date and period, and whether a substitution frees its lesson then.
    virtual bool vertrittSchonAnDatum(const QDate& datum, int stunde) const;
    virtual bool vertretungFreiAnDatum(const QDate& datum, int stunde) const;

    // Lifts a user block in the version being edited, or in every version when edits act on all;
    // lessons stay.
    void sperrungEntfernenAnTag(int tag, int stunde);

private:
    friend class Belegung;
    static bool istFrei(int wert) { return wert == 0; }
    static bool istGesperrt(int wert) { return wert == 1; }
    static bool istBesetzt(int wert) { return wert > 1; }
    // The cell value of the element's grid in a version; 0 without a grid or outside the week.
    int wertInWoche(int woche, int tag, int stunde) const
    {
        const int index = zelle::index(tag, stunde);
        if (index < 0)
            return 0;
        const Zellwerte* werte = belegung_.gemerkteZellwerte(woche);
        return (werte ? *werte : Belegung::zellwerte(this, woche))[static_cast<std::size_t>(index)];
    }
    // `test` on the cell value of the version being edited, or with every version at once in every
    // grid (`inJedem`) or in one. The common case costs a few reads: the values remembered at the
    // store's current revision, and the school's switch.
    bool anTag(int tag, int stunde, bool (*test)(int), bool inJedem) const
    {
        const int index = zelle::index(tag, stunde);
        if (index >= 0 && belegung_.aktuellGemerktBei(context()->revision()) &&
            !gleichzeitig())
            return test(belegung_.aktuelle()[static_cast<std::size_t>(index)]);
        return anTagNachgesehen(tag, stunde, test, inJedem);
    }
    bool anTagNachgesehen(int tag, int stunde, bool (*test)(int), bool inJedem) const;
    bool gleichzeitig() const
    {
        const Schule* s = schule();
        return s && s->gleichzeitig();
    }
    // Over every grid of the element, second grids of a version included.
    bool inJederWoche(int tag, int stunde, bool (*test)(int)) const;
    bool inEinerWoche(int tag, int stunde, bool (*test)(int)) const;
    std::vector<Sperrung*> alleSperrungen() const;

    Belegungseintrag belegung_;
};
