#include "VersionsGenerator.h"

#include "Wochenraster.h"

#include <algorithm>

void VersionsGenerator::erzeuge()
{
    for (const auto& gruppe : b_.gruppen)
        wochenstunden(gruppe);
    for (int woche = 1; woche <= b_.groesse.wochen; ++woche) {
        zeiten(woche);
        vorlagen(woche);
        sollStunden(woche);
        sperrungen(woche);
    }
}

void VersionsGenerator::zeiten(int woche)
{
    for (int nr = 1; nr <= 16; ++nr) {
        auto* zeit = b_.neu<Zeit>();
        zeit->setNr(nr);
        zeit->setText(QStringLiteral("%1. Stunde").arg(nr));
        zeit->setWoche(woche);
    }
}

// Coupled courses have the same lessons, and a later version now and then one more or one less.
void VersionsGenerator::wochenstunden(const std::vector<Kurs*>& gruppe)
{
    const int basis = b_.zufall.zahl(1, 3);
    for (int woche = 1; woche <= b_.groesse.wochen; ++woche) {
        const int abweichung = woche > 1 && b_.zufall.chance(10) ? b_.zufall.zahl(-1, 1) : 0;
        for (Kurs* kurs : gruppe) {
            auto* stunde = b_.neu<Stunde>();
            stunde->setKurs(kurs);
            stunde->setWoche(woche);
            stunde->setWert(std::max(1, basis + abweichung));
        }
    }
}

// The school's templates of a version, which belong to no element: the grids new teachers,
// classes and rooms and new courses start with (the weekend and the late periods blocked), and
// the target loads of new teachers and classes.
void VersionsGenerator::vorlagen(int woche)
{
    QByteArray gitter(zelle::anzahl, 0);
    for (int feld = 0; feld < zelle::anzahl; ++feld)
        gitter[feld] = zelle::tag(feld) > Wochenraster::tage || zelle::stunde(feld) > Wochenraster::stunden ? 1 : 0;
    auto* grunddaten = b_.context.insert<Sperrung>();
    grunddaten->setWoche(woche);
    grunddaten->setWert(gitter);
    grunddaten->setGrunddatenSchule(b_.schule);
    auto* kurse = b_.context.insert<Sperrung>();
    kurse->setWoche(woche);
    kurse->setWert(gitter);
    kurse->setKursSchule(b_.schule);
    auto* lehrer = b_.context.insert<Stunde>();
    lehrer->setWoche(woche);
    lehrer->setWert(25);
    lehrer->setLehrerSollSchule(b_.schule);
    auto* klassen = b_.context.insert<Stunde>();
    klassen->setWoche(woche);
    klassen->setWert(30);
    klassen->setKlassenSollSchule(b_.schule);
}

void VersionsGenerator::sollStunden(int woche)
{
    for (Lehrer* lehrer : b_.lehrer)
        soll(lehrer, woche, b_.zufall.zahl(20, 28));
    for (Klasse* klasse : b_.klassen)
        soll(klasse, woche, b_.zufall.zahl(28, 34));
}

void VersionsGenerator::soll(Sollelement* element, int woche, int wert)
{
    auto* stunde = b_.neu<Stunde>();
    stunde->setSollelement(element);
    stunde->setWoche(woche);
    stunde->setWert(wert);
}

// Teachers have a few blocked cells, classes, rooms and courses fewer.
void VersionsGenerator::sperrungen(int woche)
{
    for (Lehrer* lehrer : b_.lehrer)
        sperrung(woche, b_.zufall.zahl(0, 3))->setPlanelement(lehrer);
    for (Klasse* klasse : b_.klassen)
        sperrung(woche, b_.zufall.zahl(0, 2))->setPlanelement(klasse);
    for (Raum* raum : b_.raeume)
        sperrung(woche, b_.zufall.zahl(0, 1))->setPlanelement(raum);
    for (Kurs* kurs : b_.kurse)
        sperrung(woche, b_.zufall.chance(20) ? 1 : 0)->setKurs(kurs);
}

// Only blocks: the lesson marks of a grid follow from the placed lessons.
Sperrung* VersionsGenerator::sperrung(int woche, int gesperrt)
{
    QByteArray wert(zelle::anzahl, 0);
    for (int i = 0; i < gesperrt; ++i)
        wert[zufallsfeld()] = 1;
    auto* s = b_.neu<Sperrung>();
    s->setWoche(woche);
    s->setWert(wert);
    return s;
}

int VersionsGenerator::zufallsfeld()
{
    const int tag = b_.zufall.zahl(1, Wochenraster::tage);
    return zelle::index(tag, b_.zufall.zahl(1, Wochenraster::stunden));
}
