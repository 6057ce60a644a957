#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"
#include "Regeln.h"

#include <QDate>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// The one school record of a document, root of its graph. It holds the school-wide settings,
// answers the questions that depend on the plan version being edited (`aktuelleWoche`), keeps the
// plan-version calendar and creates and removes courses.
class Schule : public store::Record {
public:
    // The settings that other values depend on are stored through the `speichere...` setters only
    // by the domain setters below, which keep them in range.
#define SCHULE_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(int, maximaleWochen, speichereMaximaleWochen, 1) \
    ATTR(int, aktuelleWoche, setAktuelleWoche, 1) \
    ATTR(int, maximaleTage, setMaximaleTage, 5) \
    ATTR(int, teiler, speichereTeiler, 1) \
    ATTR(int, vorkommaStellen, speichereVorkommaStellen, 2) \
    ATTR(int, nachkommaStellen, speichereNachkommaStellen, 2) \
    ATTR(QString, wertFormat, setWertFormat, {}) \
    ATTR(double, druckLinkerRand, setDruckLinkerRand, 1.5) \
    ATTR(double, druckObererRand, setDruckObererRand, 1.5) \
    ATTR(QString, druckSchrift, setDruckSchrift, {}) \
    ATTR(QString, planSchrift, setPlanSchrift, {}) \
    ATTR(QString, kuerzelSchrift, setKuerzelSchrift, {}) \
    ATTR(double, planBreite, setPlanBreite, 0.0) \
    ATTR(double, planHoehe, setPlanHoehe, 0.0) \
    ATTR(double, planWertBreite, setPlanWertBreite, 0.0) \
    ATTR(QByteArray, fenster, setFenster, {}) \
    MANY(Lehrer, lehrer, schule, Cascade) \
    MANY(Klasse, klassen, schule, Cascade) \
    MANY(Fach, faecher, schule, Cascade) \
    MANY(Kopplung, kopplungen, schule, Cascade) \
    MANY(Raum, raeume, schule, Cascade) \
    MANY(UV, uvs, schule, Cascade) \
    MANY(Kurs, kurse, schule, Cascade) \
    MANY(Setzung, setzungen, schule, Cascade) \
    MANY(Vertretung, vertretung, schule, Cascade) \
    MANY(Fehl, fehle, schule, Cascade) \
    MANY(Stunde, stunden, schule, Cascade) \
    MANY(Sperrung, sperrungen, schule, Cascade) \
    MANY(Zeit, zeiten, schule, Cascade) \
    MANY(Sperrung, grunddatenSperrungen, grunddatenSchule, Cascade) \
    MANY(Sperrung, kursSperrungen, kursSchule, Cascade) \
    MANY(Stunde, lehrerSollStunden, lehrerSollSchule, Cascade) \
    MANY(Stunde, klassenSollStunden, klassenSollSchule, Cascade) \
    MANY(Automatik, automatik, schule, Cascade) \
    MANY(Version, versionen, schule, Cascade) \
    MANY(VBemerkung, vBemerkung, schule, Cascade) \
    MANY(VBemAllg, vBemAllg, schule, Cascade) \
    MANY(VGrund, vGrund, schule, Cascade) \
    MANY(Kombi, kombis, schule, Cascade)

    STORE_RECORD(Schule, store::Record, SCHULE_PROPERTIES)

    // --- settings (both counts are at least 1: every loop over versions and every division relies on it)
    void setMaximaleWochen(int wochen);
    void setTeiler(int teiler);
    void setVorkommaStellen(int stellen);
    void setNachkommaStellen(int stellen);
    // Builds `wertFormat` from the digits. Windows hear the change and show every value anew.
    void aendereWerte();
    // Lowering `maximaleWochen` sends the calendar weeks of versions that no longer exist to version 1.
    static void reagiere(const store::Change& change);

    // --- school-wide sums of the loads of the version being edited; each term at single precision
    double lehrerGeteilterWert() const;
    double lehrerIstWert() const;
    double lehrerRestWert() const;
    int lehrerIstStd() const;
    double klassenGeteilterWert() const;
    double klassenIstWert() const;
    double klassenRestWert() const;
    int klassenIstStd() const;
    int fachLehrerZahl() const;
    double fachLehrerWert() const;
    int fachLehrerStunden() const;
    double fachKlassenWert() const;
    int fachKlassenStunden() const;

    // --- records of one plan version (the oldest where a damaged file holds several)
    std::vector<Zeit*> zeitenFuerWoche(int woche) const; // by `nr`
    Zeit* zeitInWoche(int woche, int nr) const;
    Sperrung* grunddatenSperrungInWoche(int woche) const;
    Sperrung* kursSperrungInWoche(int woche) const;
    Stunde* lehrerSollStundeInWoche(int woche) const;
    Stunde* klassenSollStundeInWoche(int woche) const;

    std::vector<Zeit*> aktuelleZeiten() const { return zeitenFuerWoche(aktuelleWoche()); }
    Sperrung* aktuelleGrunddatenSperrung() const { return grunddatenSperrungInWoche(aktuelleWoche()); }
    Sperrung* aktuelleKursSperrung() const { return kursSperrungInWoche(aktuelleWoche()); }
    Stunde* aktuelleLehrerSollStunde() const { return lehrerSollStundeInWoche(aktuelleWoche()); }
    Stunde* aktuelleKlassenSollStunde() const { return klassenSollStundeInWoche(aktuelleWoche()); }

    // --- day and period labels (day 1 Monday to 7 Sunday; other days read "Nie" or "Ni")
    static QString titelFuerTag(int tag);
    // The period's text in the version being edited; a null text where there is none.
    QString titelFuerStunde(int stunde) const;
    QString bezeichnungFuerTag(int tag, int stunde) const;
    QString bezeichnungFuerWoche(int woche, int tag, int stunde) const;
    QString kurzBezeichnungFuerTag(int tag, int stunde) const;
    // The period's text in the plan version in force at the date.
    QString zeitFuerStunde(int stunde, const QDate& datum) const;

    // --- plan-version calendar: one `Version` per (year modulo 5, ISO week)
    // The plan version in force, or 0 where the calendar has no record or names no existing version.
    int versionInJahr(int jahr, int kalenderWoche) const;
    int versionAnDatum(const QDate& datum) const;
    // The calendar record of the date's week, or null. Every day of one ISO week shares one record.
    Version* versionZumDatum(const QDate& datum) const;
    // Puts the version in force for the date's week. When that changes anything, the absences and
    // substitutions of the seven days from the date on are removed: they were planned on the old plan.
    // A version outside 1 to `maximaleWochen` changes nothing.
    void setVersion(int version, const QDate& datum);
    // The calendar of a new school: 5 x 53 records, every week on the records' default version.
    void versionenErzeugen();
    // The school's substitutions dated on that day, oldest first.
    const std::vector<Vertretung*>& vertretungenAnDatum(const QDate& datum) const;
    // The school's absences dated on that day, oldest first.
    const std::vector<Fehl*>& fehleAnDatum(const QDate& datum) const;
    // Dated from `von` to `bis`, both included, by date; an invalid `von` means from the first.
    std::vector<Vertretung*> vertretungenZwischen(const QDate& von, const QDate& bis) const;
    std::vector<Fehl*> fehleZwischen(const QDate& von, const QDate& bis) const;

    // --- slot-order tables
    Automatik* automatikNr(int nr) const;
    // The four built-in tables of a new school.
    void tabellenErzeugen();

    // --- courses and removal (inside the caller's action)
    // A new course with the user's course defaults, linked to a teacher, class, coupling, subject
    // or room (any other record or none links nothing).
    Kurs* neuerKurs(store::Record* element = nullptr);
    // A copy without lessons, for pasting in the course lists.
    Kurs* neuerKursAlsKopieVon(const Kurs* quelle);
    // Each course with all its lessons in every plan version.
    void entferneKurse(const std::vector<Kurs*>& kurse);
    void entferneVertretungen(const std::vector<Vertretung*>& vertretungen);
    void entferneFehle(const std::vector<Fehl*>& fehle);
    void entferneElement(store::Record* element);

    // --- the user's choices the rules follow (see Regeln); readable from any thread
    Regeln regeln() const;
    void setzeRegeln(const Regeln& regeln);
    // Asked by every cell test, so held apart and read without a lock.
    bool gleichzeitig() const { return gleichzeitig_.load(std::memory_order_relaxed); }

private:
    bool gueltigeVersion(int version) const { return version >= 1 && version <= maximaleWochen(); }
    Version* versionEintrag(int jahr, int kalenderWoche) const;
    // The record's version, or 0 for none or one that does not exist (a damaged file).
    int inKraft(const Version* v) const;
    void entferneTag(const QDate& datum);

    mutable std::mutex regelnSperre_;
    Regeln regeln_;
    std::atomic<bool> gleichzeitig_{false};
};
