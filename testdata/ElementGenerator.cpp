/*
 * Fills the Schulbestand with subjects, rooms, teachers and classes, then links them in the
 * distribution tables. Later steps draw from what earlier ones stored: teachers pick subjects and
 * rooms, classes pick teachers and rooms, so the order in erzeuge() matters. Records are numbered
 * from 0 in the order of creation, and the course generator and the planner use teacher and room
 * numbers as indices. Random choices come from the one shared source, so an added, dropped or
 * moved draw shifts the later ones.
 */
#include "ElementGenerator.h"

#include <QStringList>

#include <algorithm>

namespace {
struct Fachname {
    const char* kuerzel;
    const char* name;
};

// The position matters: faecher() marks the first three as standard, and Ber at index 33 appears
// only when at least 34 subjects are asked for.
const std::vector<Fachname> fachnamen = {
    {"D", "Deutsch"}, {"M", "Mathematik"}, {"E", "Englisch"}, {"F", "Französisch"}, {"L", "Latein"},
    {"S", "Spanisch"}, {"Ek", "Erdkunde"}, {"G", "Geschichte"}, {"Pk", "Politik"}, {"Ph", "Physik"},
    {"Ch", "Chemie"}, {"Bi", "Biologie"}, {"If", "Informatik"}, {"Mu", "Musik"}, {"Ku", "Kunst"},
    {"Sp", "Sport"}, {"Er", "Evangelische Religion"}, {"Kr", "Katholische Religion"}, {"Pl", "Philosophie"},
    {"Ds", "Darstellendes Spiel"}, {"Li", "Literatur"}, {"It", "Italienisch"}, {"Gr", "Griechisch"},
    {"Ni", "Niederländisch"}, {"Wi", "Wirtschaft"}, {"Te", "Technik"}, {"Ps", "Psychologie"},
    {"Pä", "Pädagogik"}, {"Sw", "Sozialwissenschaften"}, {"Nw", "Naturwissenschaften"},
    {"Ag", "Arbeitsgemeinschaft"}, {"Fö", "Förderunterricht"}, {"Kl", "Klassenleitung"},
    {"Ber", "Bereitschaft"}, {"As", "Astronomie"}, {"Rw", "Rechnungswesen"}, {"Ts", "Textilgestaltung"},
    {"Hw", "Hauswirtschaft"}, {"Cr", "Chor"}, {"Or", "Orchester"},
};

const QStringList nachnamen = {
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz", "Hoffmann",
    "Koch", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Braun", "Zimmermann", "Hartmann",
    "Krüger", "Lange", "Werner", "Krause", "Lehmann", "Köhler", "Herrmann", "Walter", "König", "Mayer",
};

const QStringList vornamen = {
    "Anna", "Bernd", "Clara", "Dieter", "Eva", "Frank", "Gisela", "Hans", "Ines", "Jörg", "Karin",
    "Lars", "Maria", "Norbert", "Olga", "Peter", "Rita", "Stefan", "Tanja", "Uwe",
};

const QStringList sonderraeume = {"TH1", "TH2", "Ph1", "Ch1", "Bi1", "Mu1", "Ku1", "If1", "Aula"};

// The same name drawn again gets a number, so that every abbreviation stays unique.
QString mitZaehler(const QString& text, int runde)
{
    // Round 0 keeps the text and round 1 appends 2: with 40 subject names, subject 39 is still Or
    // and subject 40 becomes D2.
    return runde == 0 ? text : text + QString::number(runde + 1);
}
} // namespace

// Abbreviations of teachers repeat ("Sch" for Schmidt and Schulz); a number makes them unique.
QString ElementGenerator::eindeutig(const QString& kuerzel)
{
    QString ergebnis = kuerzel;
    // insert() reports false for a taken abbreviation, and the loop tries the next number: Schmidt
    // gets Sch, Schneider Sch2, Schulz Sch3. The set lives as long as the generator, so uniqueness
    // holds within one instance.
    for (int n = 2; !lehrerKuerzel_.insert(ergebnis).second; ++n)
        ergebnis = kuerzel + QString::number(n);
    return ergebnis;
}

void ElementGenerator::erzeuge()
{
    faecher();
    raeume();
    lehrer();
    klassen();
    uvs();
}

void ElementGenerator::faecher()
{
    const int anzahl = static_cast<int>(fachnamen.size());
    for (int nr = 0; nr < b_.groesse.faecher; ++nr) {
        const Fachname& name = fachnamen[static_cast<std::size_t>(nr % anzahl)];
        auto* fach = b_.neu<Fach>();
        fach->setNr(nr);
        fach->setKuerzel(mitZaehler(QString::fromUtf8(name.kuerzel), nr / anzahl));
        fach->setInfo(mitZaehler(QString::fromUtf8(name.name), nr / anzahl));
        // Tests the running number, so a repeat such as D2 is not standard; the next line compares
        // the bare table entry, so Ber2 would still be a stand-by subject.
        fach->setIstStandard(nr < 3);
        fach->setIstBereitschaft(QByteArray(name.kuerzel) == "Ber");
        b_.faecher.push_back(fach);
    }
}

void ElementGenerator::raeume()
{
    const int sonder = static_cast<int>(sonderraeume.size());
    for (int nr = 0; nr < b_.groesse.raeume; ++nr) {
        auto* raum = b_.neu<Raum>();
        raum->setNr(nr);
        const int normal = nr - sonder;
        // The nine special rooms come first, then 25 rooms to each hundred: nr 9 gives 101, nr 33
        // gives 125 and nr 34 gives 201.
        raum->setKuerzel(normal < 0 ? sonderraeume[nr] : QString::number(100 * (1 + normal / 25) + normal % 25 + 1));
        raum->setInfo(QStringLiteral("Raum %1").arg(raum->kuerzel()));
        b_.raeume.push_back(raum);
    }
}

void ElementGenerator::lehrer()
{
    for (int nr = 0; nr < b_.groesse.lehrer; ++nr)
        b_.lehrer.push_back(einLehrer(nr));
}

Lehrer* ElementGenerator::einLehrer(int nr)
{
    Zufall& z = b_.zufall;
    // With 30 surnames and 20 first names the pairs repeat from teacher 60 on; the number in the
    // e-mail address keeps that distinct.
    const QString nachname = nachnamen[nr % nachnamen.size()];
    const QString vorname = vornamen[nr % vornamen.size()];
    auto* lehrer = b_.neu<Lehrer>();
    lehrer->setNr(nr);
    lehrer->setKuerzel(eindeutig(nachname.left(3)));
    lehrer->setInfo(nachname + ", " + vorname);
    lehrer->setEmail(QStringLiteral("%1.%2@schule.example").arg(vorname.toLower()).arg(nr));
    lehrer->setIstAufsicht(z.chance(10));
    lehrer->setTagFrei(z.chance(20));
    lehrer->setVStunden1(z.zahl(0, 3));
    lehrer->setVStunden2(z.zahl(0, 3));
    if (nr == 0)
        lehrer->setFenster(QByteArray("40,80,640,480"));
    if (z.chance(15))
        lehrer->setRaum(z.wahl(b_.raeume));
    // A second draw of the same subject leaves the teacher with one.
    lehrer->link(Lehrer::Key::faecher, z.wahl(b_.faecher));
    lehrer->link(Lehrer::Key::faecher, z.wahl(b_.faecher));
    return lehrer;
}

// Classes per grade, so that the classes fill the grades 5 to 13.
int ElementGenerator::zuege() const
{
    // Divides by the nine grades, rounding up: 45 classes give 5 per grade, so class 7 is 6c and
    // class 44 is 13e. The lower bound of 1 keeps zuege() usable as a divisor.
    return std::max(1, (b_.groesse.klassen + 8) / 9);
}

void ElementGenerator::klassen()
{
    for (int nr = 0; nr < b_.groesse.klassen; ++nr)
        b_.klassen.push_back(eineKlasse(nr));
}

Klasse* ElementGenerator::eineKlasse(int nr)
{
    Zufall& z = b_.zufall;
    auto* klasse = b_.neu<Klasse>();
    klasse->setNr(nr);
    klasse->setKuerzel(QString::number(5 + nr / zuege()) + QChar('a' + nr % zuege()));
    klasse->setInfo(QStringLiteral("Jahrgang %1").arg(5 + nr / zuege()));
    klasse->setKopplungenDoppelt(z.chance(10));
    klasse->setKlassenlehrer1(z.wahl(b_.lehrer));
    if (z.chance(30))
        klasse->setKlassenlehrer2(z.wahl(b_.lehrer));
    // Home rooms go round the room list, so there must be at least one room.
    klasse->setRaum(b_.raeume[static_cast<std::size_t>(nr) % b_.raeume.size()]);
    return klasse;
}

// One subject-oriented table per group of grades, and a teacher-oriented one last.
void ElementGenerator::uvs()
{
    // A single table is subject-oriented; of 10 tables, 0 to 8 are subject-oriented and 9 is the
    // teacher-oriented one.
    const int fachUvs = std::max(1, b_.groesse.uvs - 1);
    for (int nr = 0; nr < b_.groesse.uvs; ++nr)
        eineUv(nr, fachUvs);
}

void ElementGenerator::eineUv(int nr, int fachUvs)
{
    auto* uv = b_.neu<UV>();
    uv->setNr(nr);
    uv->setFachorientiert(nr < fachUvs);
    uv->setKuerzel(uv->fachorientiert() ? QStringLiteral("UV%1").arg(nr + 1) : QStringLiteral("UV Lehrer"));
    // Grades are dealt out in turn: with 3 subject-oriented tables, the first gets grades 5, 8 and
    // 11. The teacher-oriented table has nr equal to fachUvs, so its remainder is 0 and it gets
    // the same classes as the first.
    for (std::size_t k = 0; k < b_.klassen.size(); ++k)
        if ((static_cast<int>(k) / zuege()) % fachUvs == nr % fachUvs)
            uv->link(UV::Key::klassen, b_.klassen[k]);
    if (uv->fachorientiert()) {
        for (std::size_t f = 0; f < b_.faecher.size() && f < 12; ++f)
            uv->link(UV::Key::faecher, b_.faecher[f]);
    } else {
        for (std::size_t l = 0; l < b_.lehrer.size(); l += 2)
            uv->link(UV::Key::lehrer, b_.lehrer[l]);
    }
}
