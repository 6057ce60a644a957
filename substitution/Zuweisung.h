#pragma once

#include "ModelFwd.h"

#include <QDate>
#include <QString>

#include <functional>

// The planner's answer to a refusal: the message and the question; true for "Ja".
using Rueckfrage = std::function<bool(const QString& meldung, const QString& frage)>;

// Puts a substitute teacher or a replacement room on a substitution record, or takes one off,
// inside the caller's action: the checks that find him busy, absent or blocked and let the planner
// insist, the moved lessons and the lessons held instead with their links. The counters follow
// the record by themselves. Lessons are those of the plan version in force at the record's date.
class Zuweisung {
public:
    // What a check found: 0 nothing, 1 already substituting, 2 absent, 3 blocked, 4 teaching
    // (room: taken), 5 teaching this very course, 6 a stand-by lesson that is not counted.
    struct Befund {
        int art = 0;
        QString meldung;
        // A lesson of his that falls out then because all its classes are absent.
        Setzung* ausgefallen = nullptr;
    };

    explicit Zuweisung(Vertretung* vertretung);

    Befund pruefeLehrer(const Lehrer* lehrer) const;
    Befund pruefeRaum(const Raum* raum) const;

    // Checks and assigns; a finding with a message asks `frage` first and does nothing on "Nein".
    // With none the substitute is taken off.
    void trageLehrerEin(Lehrer* lehrer, const Rueckfrage& frage);
    void trageRaumEin(Raum* raum, const Rueckfrage& frage);
    // The teacher brings his lesson of another date forward into this slot.
    void trageVerlegtEin(Lehrer* lehrer, Setzung* setzung, const QDate& datum);
    // This lesson is held instead of that lesson on that date.
    void trageStattEin(Setzung* setzung, const QDate& datum);

    static const QString lehrerFrage;
    static const QString raumFrage;

private:
    void trotzdem(Lehrer* lehrer);
    void stattAusgefallenerUnterricht(Lehrer* lehrer, Setzung* ausgefallen);
    // A new record for the lesson on the date, linked as this record's `zu`.
    Vertretung* verbinde(Setzung* setzung, const QDate& datum, bool angerechnet);
    std::vector<Setzung*> setzungenDann(const Planelement* element) const;
    int stunde() const;

    Vertretung* v_;
};
