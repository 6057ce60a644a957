#pragma once

#include "Wochenraster.h"
#include "Schulbestand.h"

#include <QDate>

#include <unordered_map>

// Absences and substitutions from the first school day on. Each day some teachers are absent,
// now and then a class or a room. Every lesson they miss in the plan version in force gets one
// substitution, linked to each absence that causes it: another teacher free in that cell or the
// lesson cancelled for an absent teacher, the lesson cancelled for an absent class, another room
// for an absent room. Now and then a substituted lesson is swapped with another of its class.
class Vertretungsplaner {
public:
    Vertretungsplaner(Schulbestand& bestand, const Wochenraster& plan);

    void erzeuge();
    // The day with the most substitutions, the first of them on a tie: the fullest day's plan.
    static QDate vollsterTag(const Schule& schule);

private:
    struct Tag {
        QDate datum;
        int woche;
        Wochenraster belegung; // the plan's, and today's absent teachers and substitutes
        std::unordered_map<const Setzung*, Vertretung*> vertreten;
    };

    void schultag(const QDate& datum);
    std::vector<Fehl*> abwesende(Tag& tag);
    Fehl* fehl(const QDate& datum, Planelement* element);
    std::vector<Setzung*> versaeumt(const Tag& tag, const Fehl* fehl) const;
    void vertrete(Tag& tag, Fehl* fehl);
    Vertretung* vertretung(Tag& tag, Setzung* setzung);
    void regle(Tag& tag, Vertretung* vertretung, const Fehl* fehl);
    void ersetze(Tag& tag, Vertretung* vertretung);
    Lehrer* vertreter(Tag& tag, int feld);
    void tausche(Tag& tag, Vertretung* von);
    int planVersion(const QDate& datum) const;

    Schulbestand& b_;
    const Wochenraster& plan_;
    std::vector<QString> gruende_;
    std::vector<QString> bemerkungen_;
    std::vector<int> versionen_; // plan version by (year modulo 5) * 54 + calendar week
    int ersetzt_ = 0;
};
