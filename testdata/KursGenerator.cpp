/*
 * Creates the courses with their classes, teachers, subject and rooms, and collects them in
 * b_.gruppen as the sets that the planner places in one cell. Subjects, rooms, teachers and
 * classes must already be in the Schulbestand when the generator is constructed, as the counter of
 * courses per teacher is sized then. That counter grows with each course and steers later draws
 * towards teachers with fewer courses.
 */
#include "KursGenerator.h"

#include <QString>

#include <algorithm>

namespace {
const std::vector<QString> farben = {"#e6194b", "#3cb44b", "#ffe119", "#4363d8", "#f58231", "#911eb4",
                                     "#46f0f0", "#f032e6", "#bcf60c", "#fabebe", "#008080", "#e6beff"};
}

KursGenerator::KursGenerator(Schulbestand& bestand) : b_(bestand), kurseJeLehrer_(b_.lehrer.size(), 0) {}

void KursGenerator::erzeuge()
{
    // A coupling adds up to four courses, so one starts only while four still fit: with 10 wanted
    // and 8 present, two single courses follow instead.
    for (int nr = 0; nr < b_.groesse.kopplungen && b_.kurse.size() + 4 <= static_cast<std::size_t>(b_.groesse.kurse); ++nr)
        kopplung(nr);
    std::vector<Lehrer*> vergeben;
    while (b_.kurse.size() < static_cast<std::size_t>(b_.groesse.kurse)) {
        vergeben.clear();
        // Drawn in its own statement, as C++ leaves the evaluation order of arguments open and the
        // order of draws must stay fixed.
        const int lehrerAnzahl = b_.zufall.chance(15) ? 2 : 1;
        b_.gruppen.push_back({kurs(klassen(2), vergeben, lehrerAnzahl)});
    }
}

void KursGenerator::kopplung(int nr)
{
    auto* kopplung = b_.neu<Kopplung>();
    kopplung->setNr(nr);
    kopplung->setKuerzel(QStringLiteral("K%1").arg(nr + 1));
    const std::vector<Klasse*> gemeinsam = klassen(3);
    kopplung->setInfo(QStringLiteral("Kopplung %1").arg(gemeinsam.front()->kuerzel()));
    // Shared by all courses of the coupling, so that no teacher gets two lessons in the same cell.
    std::vector<Lehrer*> vergeben;
    std::vector<Kurs*> gruppe;
    const int anzahl = b_.zufall.chance(50) ? 3 : 4;
    for (int i = 0; i < anzahl; ++i) {
        Kurs* k = kurs(gemeinsam, vergeben, 1);
        k->setKopplung(kopplung);
        gruppe.push_back(k);
    }
    kopplung->setAngezeigterKurs(gruppe.front());
    // Every second coupling gets a Kombi, four to a row: coupling 10 passes number 5 and lands in
    // row 1, column 1.
    if (nr % 2 == 0)
        kombi(kopplung, nr / 2);
    b_.gruppen.push_back(std::move(gruppe));
}

void KursGenerator::kombi(Kopplung* kopplung, int nr)
{
    auto* kombi = b_.neu<Kombi>();
    kombi->setKopplung(kopplung);
    kombi->setZeile(nr / 4);
    kombi->setSpalte(nr % 4);
    kombi->setFixiert(b_.zufall.chance(20));
}

// The course's teachers are drawn from those not `vergeben` yet and added to it; its subject
// is one its first teacher teaches.
Kurs* KursGenerator::kurs(const std::vector<Klasse*>& klassen, std::vector<Lehrer*>& vergeben, int lehrerAnzahl)
{
    auto* kurs = b_.neu<Kurs>();
    kurs->setNr(static_cast<int>(b_.kurse.size()));
    for (int i = 0; i < lehrerAnzahl; ++i) {
        Lehrer* l = lehrer(vergeben);
        vergeben.push_back(l);
        ++kurseJeLehrer_[static_cast<std::size_t>(l->nr())];
        kurs->link(Kurs::Key::lehrer, l);
    }
    // The list can still hold teachers of earlier courses of the coupling; its last entry belongs
    // to this course.
    kurs->setFach(b_.zufall.wahl(vergeben.back()->faecher().toVector()));
    for (Klasse* klasse : klassen)
        kurs->link(Kurs::Key::klassen, klasse);
    // Both calls read the linked classes, and the second also the subject and the number, so those
    // must be set before.
    raeume(kurs);
    eigenschaften(kurs);
    b_.kurse.push_back(kurs);
    return kurs;
}

void KursGenerator::eigenschaften(Kurs* kurs)
{
    Zufall& z = b_.zufall;
    kurs->setFaktor(z.chance(5) ? 2 : 1);
    kurs->setEinzelstunden(z.chance(20) ? 1 : 0);
    kurs->setStundenProTag(z.chance(10) ? 2 : 1);
    kurs->setTabelle(z.zahl(1, 4));
    kurs->setNichtVerplanen(z.chance(2));
    kurs->setNichtZaehlenLehrer(z.chance(3));
    kurs->setNichtZaehlenKlasse(z.chance(3));
    kurs->setFarbe(z.wahl(farben));
    if (z.chance(10))
        kurs->setInfo(QStringLiteral("%1 %2").arg(kurs->fach()->info(), kurs->klassen().toVector().front()->kuerzel()));
    if (kurs->nr() == 0)
        kurs->setFenster(QByteArray("0,0,800,600"));
}

// The home room of the first class, and up to two more.
void KursGenerator::raeume(Kurs* kurs)
{
    kurs->link(Kurs::Key::raeume, kurs->klassen().toVector().front()->raum());
    const int weitere = b_.zufall.zahl(0, 2);
    for (int i = 0; i < weitere; ++i)
        kurs->link(Kurs::Key::raeume, b_.zufall.wahl(b_.raeume));
}

// A random class and up to `hoechstens - 1` classes after it.
std::vector<Klasse*> KursGenerator::klassen(int hoechstens)
{
    const auto erste = static_cast<std::size_t>(b_.zufall.zahl(0, static_cast<int>(b_.klassen.size()) - 1));
    const auto anzahl = static_cast<std::size_t>(b_.zufall.chance(80) ? 1 : hoechstens);
    std::vector<Klasse*> gewaehlt;
    // The end of the list cuts the choice short: of 45 classes, start 44 gives one class even when
    // three are wanted.
    for (std::size_t k = erste; k < b_.klassen.size() && gewaehlt.size() < anzahl; ++k)
        gewaehlt.push_back(b_.klassen[k]);
    return gewaehlt;
}

// Of two drawn teachers the one with fewer courses, so that the load spreads evenly.
Lehrer* KursGenerator::lehrer(const std::vector<Lehrer*>& vergeben)
{
    Lehrer* a = ziehe(vergeben);
    Lehrer* b = ziehe(vergeben);
    // A tie keeps the first draw; with 3 courses against 2 the second is taken.
    return kurseJeLehrer_[static_cast<std::size_t>(b->nr())] < kurseJeLehrer_[static_cast<std::size_t>(a->nr())] ? b : a;
}

Lehrer* KursGenerator::ziehe(const std::vector<Lehrer*>& vergeben)
{
    Lehrer* l = b_.zufall.wahl(b_.lehrer);
    // Ends only if some teacher is not in the list yet, so a coupling of four courses needs at
    // least four teachers.
    while (std::find(vergeben.begin(), vergeben.end(), l) != vergeben.end())
        l = b_.zufall.wahl(b_.lehrer);
    return l;
}
