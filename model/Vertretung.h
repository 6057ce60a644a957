#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"


#include <QColor>

#include <vector>

// A substitution for one placed lesson on one date: who gives it instead, in which room and
// subject, whether it is cancelled, whether it is needed at all and whether the substitute's hour
// was counted, with the remarks of the plans and the link of a moved lesson (`von`/`zu`).
class Vertretung : public store::Record {
public:
#define VERTRETUNG_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QDate, datum, setDatum, {}) \
    ONE(Setzung, setzung, setSetzung, vertretungen, Nullify) \
    ONE(Schule, schule, setSchule, vertretung, Nullify) \
    ONE(Lehrer, lehrer, setLehrer, vertretungen, Nullify) \
    ONE(Raum, raum, setRaum, vertretungen, Nullify) \
    ONE(Fach, fach, setFach, vertretungen, Nullify) \
    ATTR(bool, frei, setFrei, false) \
    ATTR(bool, gueltig, setGueltig, true) \
    ATTR(bool, angerechnet, setAngerechnet, false) \
    ATTR(QDate, adhocDatum, setAdhocDatum, {}) \
    ATTR(QString, lehrerInfo, setLehrerInfo, {}) \
    ATTR(QString, klassenInfo, setKlassenInfo, {}) \
    ATTR(bool, infoGeaendert, setInfoGeaendert, false) \
    MANY(Fehl, fehle, vertretungen, Nullify) \
    ONE(Vertretung, von, setVon, zu, Nullify) \
    ONE(Vertretung, zu, setZu, von, Nullify) \
    ATTR(QByteArray, fenster, setFenster, {})

    STORE_RECORD(Vertretung, store::Record, VERTRETUNG_PROPERTIES)

    // --- Making and removing records; inside the caller's action.

    // A new record for the lesson on that date: no substitute, the lesson's room and its course's
    // subject, counted, valid unless every class of the course is absent then, changed today.
    static Vertretung* erzeuge(Schule* schule, Setzung* setzung, const QDate& datum);
    // Removes the record as its lesson does: a counted substitute first loses the course's factor.
    void loesche();

    // The assignment itself, after the checks of the choose-substitute window have passed or been
    // overruled; with none it takes the substitute off. Drops the lesson this one was moved to,
    // moves both counters (the previous teacher's back, the new one's up unless a stand-by finding
    // says not to count him) and refreshes the automatic remark.
    void trageLehrerEinOhnePruefung(Lehrer* lehrer);
    void trageRaumEinOhnePruefung(Raum* raum);
    // Takes the substitute off together with the lesson he left or brought along (`zu`).
    void nimmLehrerAb();
    // Marks the record changed today and renews the automatic remark.
    void aendereJetzt();
    // Builds the automatic remark of both plans from the links, `frei` and the room, unless the
    // preference "vBemAuto" is off or the planner typed a remark himself.
    void fuelleBemerkung();
    // An invalid record (all its classes absent) gives its substitute back.
    void macheUngueltig();

    // What one hour of this substitution counts: the factor of the lesson's course.
    int faktor() const;

    // The finding of the last assignment check (1 to 6); kept until another check finds something.
    int meldungsArt() const { return meldungsArt_; }
    void setMeldungsArt(int art) { meldungsArt_ = art; }

    // The numbers of the record and of its linked records while an exchange file is written or
    // read; 0 otherwise.
    int vNr() const { return vNr_; }
    int vonNr() const { return vonNr_; }
    int zuNr() const { return zuNr_; }
    void setVNr(int nr) { vNr_ = nr; }
    void setVonNr(int nr) { vonNr_ = nr; }
    void setZuNr(int nr) { zuNr_ = nr; }

    // Runs the record's own rules after a change inside an action: a record whose lesson goes goes
    // with it, an invalid one gives its substitute back, links and substitutes renew the remark.
    static void reagiere(const store::Change& change);

    // --- What is missing, for the windows and prints. Sets are in `nr` order; "the" absent
    // teacher or room is the first of them.
    std::vector<Lehrer*> fehlendeLehrer() const;
    std::vector<Klasse*> fehlendeKlassen() const;
    std::vector<Raum*> fehlendeRaeume() const;
    // Teacher and room absences covered; class absences do not keep a record.
    int leRaFehleCount() const;
    // The teacher being replaced: the absent one, else the course's displayed teacher.
    Lehrer* fLehrer() const;
    // The room being replaced: the absent one, else the lesson's room.
    Raum* fRaum() const;
    bool leFehlt() const;
    bool raFehlt() const;

    // --- Texts and sort keys of the lists.
    QString vertretungsLehrer() const;
    QString vertretungsRaum() const;
    int fehlLeNr() const;
    int fehlRaNr() const;
    int vertrLeNr() const;
    int vertrRaNr() const;
    // Day and period of the lesson, "Mo 3. Stunde".
    QString stunde() const;
    QString zeitKurzZeile1() const;
    QString zeitKurzZeile2() const;
    QString zeitZeile() const;
    QString vertretungsZeile() const;
    // The remark arrow: filled when a remark is written.
    QString bem() const;

    // --- Colours and the link dot. A change is stamped at noon of its day and counts as short
    // notice for the 24 hours after that stamp.
    bool kurzfristig(const QDateTime& jetzt = QDateTime::currentDateTime()) const;
    QColor farbe(const QDateTime& jetzt = QDateTime::currentDateTime()) const;
    QColor lehrerFarbe(const QDateTime& jetzt = QDateTime::currentDateTime()) const;
    QColor raumFarbe(const QDateTime& jetzt = QDateTime::currentDateTime()) const;

    // --- Rows of the printed and published plans, and the export line.
    struct Elemente {
        bool le = false;
        bool kl = false;
        bool ko = false;
        bool fa = false;
        bool ra = false;
        bool leName = false;            // the teacher's long name instead of his abbreviation
        const Klasse* klasse = nullptr; // named instead of the course's displayed class
    };
    // The lesson as planned: teacher, class, subject, room, coupling.
    QString originalElemente(const Elemente& elemente) const;
    // The lesson as held; decided by the substitute (`alsVP`) or else by the room.
    QString vertretungsElemente(const Elemente& elemente, bool alsVP) const;
    // One line of the substitution export, ending in CR LF.
    QString exportStringCSV() const;

private:
    QColor kurzfristigFarbe(const QDateTime& jetzt) const;
    QString zeitTextFuer(const Vertretung* andere) const;

    int meldungsArt_ = 0;
    int vNr_ = 0;
    int vonNr_ = 0;
    int zuNr_ = 0;
};
