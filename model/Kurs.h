#pragma once

#include "ModelFwd.h"
#include "Belegungseintrag.h"
#include "Konfliktmenge.h"
#include "RecordMacros.h"

#include <QColor>
#include <QString>

#include <array>
#include <vector>

// A course: the unit that is placed.
class Kurs : public store::Record {
public:
#define KURS_PROPERTIES(ATTR, ONE, MANY) \
    ONE(Fach, fach, setFach, kurse, Nullify) \
    MANY(Lehrer, lehrer, kurse, Nullify) \
    MANY(Klasse, klassen, kurse, Nullify) \
    MANY(Raum, raeume, kurse, Nullify) \
    ONE(Kopplung, kopplung, setKopplung, kurse, Nullify) \
    MANY(Stunde, stunden, kurs, Cascade) \
    MANY(Setzung, setzungen, kurs, Cascade) \
    MANY(Sperrung, sperrung, kurs, Cascade) \
    ONE(Schule, schule, setSchule, kurse, Nullify) \
    ATTR(int, faktor, setFaktor, 1) \
    ATTR(int, einzelstunden, setEinzelstunden, 0) \
    ATTR(int, stundenProTag, setStundenProTag, 1) \
    ATTR(int, tabelle, setTabelle, 1) \
    ATTR(bool, nichtVerplanen, setNichtVerplanen, false) \
    ATTR(bool, nichtZaehlenLehrer, setNichtZaehlenLehrer, false) \
    ATTR(bool, nichtZaehlenKlasse, setNichtZaehlenKlasse, false) \
    ATTR(QString, farbe, setFarbe, {}) \
    ATTR(QString, info, setInfo, {}) \
    ATTR(int, nr, setNr, 0) \
    ONE(Lehrer, angezeigterLehrer, setAngezeigterLehrer, angezeigtInKurs, Nullify) \
    ONE(Klasse, angezeigteKlasse, setAngezeigteKlasse, angezeigtInKurs, Nullify) \
    ONE(Raum, angezeigterRaum, setAngezeigterRaum, angezeigtInKurs, Nullify) \
    ONE(Kopplung, angezeigtInKopplung, setAngezeigtInKopplung, angezeigterKurs, Nullify) \
    ATTR(QByteArray, fenster, setFenster, {})

    STORE_RECORD(Kurs, store::Record, KURS_PROPERTIES)

    // The occupancy index of this course: grids and numbers by version, lessons cell by cell.
    const Belegungseintrag& belegung() const;
    Sperrung* sperrungInWoche(int woche) const { return belegung().sperrung(woche); }
    Stunde* stundeInWoche(int woche) const { return belegung().stunde(woche); }

    // --- The plan version being edited (the school's aktuelleWoche); 0 without a school.
    int aktuelleWoche() const;
    Stunde* aktuelleStunde() const;
    Sperrung* aktuelleSperrung() const;
    // Lessons of one version, cell by cell; a lesson whose day or period lies outside the week
    // stands nowhere and is left out.
    std::vector<Setzung*> aktuelleSetzungen() const;
    std::vector<Setzung*> setzungenInWoche(int woche) const;

    // --- Counters, computed on every read.
    int anzahlSetzungen() const;
    int anzahlAktuelleSetzungen() const;
    int anzahlSetzungenInWoche(int woche) const;
    // Weekly lessons of the version being edited minus its lessons there; 0 when not to be planned.
    int restStunden() const;
    // The lower bound of the weekly-lesson control.
    int minStunden() const;
    bool schonGesetzt() const;
    bool schonAktuellGesetzt() const;
    bool mehrAlsEinLehrer() const;
    bool mehrAlsEineKlasse() const;
    bool mehrAlsEinRaum() const;

    // --- Labels of lists and menus.
    QString fachZeile() const;
    QString kurzZeile() const;
    QString langZeile() const;
    QString langZeileMitInfo() const;
    QString langZeileMitRaum() const;
    QString restZeile() const;
    QString langZeileMitRaumAnTag(int tag, int stunde) const;

    // --- Coupling. The courses of the coupling in nr order, this one included.
    std::vector<Kurs*> gekoppelteKurse() const;
    // Of every version with "aktionenGleichzeitig", else of the version being edited.
    std::vector<Setzung*> gekoppelteSetzungenAnTag(int tag, int stunde) const;

    // --- Grid and lessons.
    // Lifts the user's block of that cell in the grids of every version.
    void sperrungEntfernenAnTag(int tag, int stunde);
    // True at the cell of every lesson of the version being edited.
    std::array<bool, 112> besetzung() const;
    // The allowed rooms that hold lessons of the version being edited, the most used first.
    std::vector<Raum*> gesetzteRaeume() const;
    // Places one lesson in the version being edited (with the coupling: one of each coupled
    // course) in the most used free allowed room, else the first free one by nr, else none, and
    // frees its teachers and room from substitutions at that slot. A course with nothing left to
    // place, or a cell outside the week, gets none.
    void neueSetzungAnTag(int tag, int stunde, bool mitKopplung);
    // Lessons go with their substitutions, without touching any substitution counter.
    void loescheSetzung(Setzung* setzung);
    void loescheAlleSetzungen();
    void loescheAktuelleSetzungen();
    Setzung* setzungInWoche(int woche, int tag, int stunde) const;
    std::vector<Setzung*> alleSetzungenAnTag(int tag, int stunde) const;
    Setzung* aktuelleSetzungAnTag(int tag, int stunde) const;
    Raum* aktuellerRaumAnTag(int tag, int stunde) const;
    bool hatSetzungOhneRaum() const;

    // --- Load values of the version being edited.
    double wert() const;
    int lehrerStunden() const;
    int klassenStunden() const;
    double lehrerWert() const;
    double klassenWert() const;
    int aktuellerStundenWert() const;
    void setAktuellerStundenWert(int wert);

    // --- Texts of lists, tables and prints.
    QString lehrerString() const;
    QString klassenString() const;
    QString raumString() const;
    int depDruckZeilen(bool mitLe, bool mitKl, bool mitRa) const;
    QString wertString() const;
    QString lehrerWertString() const;
    QString klassenWertString() const;
    QString statistikString() const;
    QString stundenString() const;
    QString fachKonfString() const;
    QString klassenKonfString(const Klasse* klasse) const;

    // --- The background of the course's cells: its colour (white when unusable) at
    // alpha 0.6.
    QColor zellFarbe() const;

    // --- Placeability and conflicts (KursSetzbarkeit.cpp, KursKonflikte.cpp, KursBewertung.cpp).
    // The course's own grid: the version being edited, or with "aktionenGleichzeitig" free in
    // every grid and blocked or taken in at least one; a version without a grid reads as free.
    bool freiAnTag(int tag, int stunde) const;
    bool gesperrtAnTag(int tag, int stunde) const;
    bool besetztAnTag(int tag, int stunde) const;
    bool freiInWoche(int woche, int tag, int stunde) const;
    bool gesperrtInWoche(int woche, int tag, int stunde) const;
    bool besetztInWoche(int woche, int tag, int stunde) const;
    // One allowed room is free (always, for a course without allowed rooms); for the coupling,
    // every course finds one and there are enough distinct free rooms for all that need one.
    bool raumFreiAnTag(int tag, int stunde) const;
    bool raumFreiInWoche(int woche, int tag, int stunde) const;
    bool raumKopplFreiAnTag(int tag, int stunde) const;
    bool raumKopplFreiInWoche(int woche, int tag, int stunde) const;
    // Whether a lesson may go there: for plan windows (rooms not tested, lessons of the own
    // coupling tolerated in the classes), for the compression of class plans (strictly free) and
    // for automatic placement (with the free-day rule and the rooms). No outside the week grid.
    bool setzbarAnTag(int tag, int stunde, bool mitKopplung) const;
    bool kompriSetzbarAnTag(int tag, int stunde) const;
    bool autoSetzbarAnTag(int tag, int stunde, bool mitKopplung) const;
    bool nichtGanzGesetzt() const;
    bool nichtGanzGesetztInWoche(int woche) const;
    // Lessons placed in percent of the weekly lessons; 0 without weekly lessons.
    double prozenteGesetzt() const;

    // What placing a lesson at a cell would run into (with the coupling: every coupled course,
    // the others with their displayed room). With `zumSetzen`, a fully placed course finds nothing.
    // Every query walks the plan versions the caller's plan state names.
    Konfliktmenge konflikteAnTag(int tag, int stunde, Raum* mitRaum, bool mitKopplung, bool zumSetzen,
                                 const Planstand& stand) const;
    void konflikteAnTag(int tag, int stunde, Raum* mitRaum, bool mitKopplung, Konfliktmenge& mitMenge,
                        bool istKopplKurs, bool zumSetzen, const Planstand& stand) const;
    // What moving the lesson from the old cell to the new one would run into; the old cell only
    // names the rooms that the coupled courses keep. `ohneSetzmenge` is left out of the tests.
    Konfliktmenge konflikteAnAltemTag(int alterTag, int alteStunde, int neuerTag, int neueStunde, bool ohneRaum,
                                      Raum* mitRaum, bool mitKopplung,
                                      const std::vector<const Planelement*>& ohneSetzmenge,
                                      const Planstand& stand) const;
    void konflikteAnAltemTag(int alterTag, int alteStunde, int neuerTag, int neueStunde, bool ohneRaum,
                             Raum* mitRaum, bool mitKopplung, const std::vector<const Planelement*>& ohneSetzmenge,
                             Konfliktmenge& mitMenge, bool istKopplKurs, const Planstand& stand) const;
    // How many of the lessons are neither in the room already nor find it free.
    int konflikteInSetzungenFuerRaum(const Raum* raum, const std::vector<Setzung*>& setzungen) const;

    // Automatic placement: the difficulty (hardest first), the coupled course that lacks most,
    // the free-day rule of the teachers, the double-lesson wish of the slot-order table.
    std::int64_t bewertung() const;
    Kurs* gekoppelterKursMitGroesstemRest() const;
    bool gesetztAnTag(int tag) const;
    bool fuerEinenLehrerGesetztAnTag(int tag) const;
    bool doppeltGewuenschtAnTag(int tag, int stunde) const;
    bool tagMussFreiBleiben(int tag, bool mitKopplung) const;
    int anzahlEinzelStunden() const;
    // The first lesson (by nr) of the version being edited that ends a block, or null.
    Setzung* hinterSetzung() const;
    bool einzelstundenFalschInWoche(int woche) const;
    QString einzelstundenStringInWoche(int woche) const;
    // Load value of the lessons held in the statistics period of the preferences.
    double unterrichteteStunden() const;
    // --- End of placeability and conflicts.

    // Keeps the displayed teacher, class and room among the course's own and stamps the plan
    // change on its teachers and classes.
    static void reagiere(const store::Change& change);

private:
    friend class Belegung;
    friend class Setzung;
    Raum* freierRaumAnTag(int tag, int stunde) const;
    void folgeMeistGenutztemRaum();
    void stempleLehrerUndKlassen() const;

    Belegungseintrag belegung_;
};
