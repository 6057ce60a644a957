#include "SchulGenerator.h"

#include "ElementGenerator.h"
#include "KursGenerator.h"
#include "Schulbestand.h"
#include "Stundenplaner.h"
#include "VersionsGenerator.h"
#include "Vertretungsplaner.h"
#include "Wochenraster.h"

#include <QStringList>

namespace {
const QStringList gruende = {"Krankheit", "Fortbildung", "Klassenfahrt", "Exkursion",
                             "Dienstlicher Auftrag", "Sonderurlaub", "Prüfung", "Raumsperrung"};

const QStringList bemerkungen = {"Aufgaben liegen im Klassenbuch", "Material im Lehrerzimmer",
                                 "Arbeitsblatt kopieren", "Test verschoben", "Anwesenheit prüfen",
                                 "Selbststudium in der Bibliothek"};

Schule* schule(Schulbestand& b)
{
    auto* schule = b.context.insert<Schule>();
    schule->setMaximaleWochen(b.groesse.wochen);
    schule->setWertFormat(QStringLiteral("%1"));
    schule->setDruckSchrift(QStringLiteral("Helvetica"));
    schule->setPlanSchrift(QStringLiteral("Helvetica"));
    schule->setKuerzelSchrift(QStringLiteral("Helvetica Bold"));
    // The plan cell sizes are left unmeasured, as in a new school: they come from the plan font on
    // the machine that shows the school, which the program measures when it opens the document.
    schule->setFenster(QByteArray("40,40,1024,768"));
    return schule;
}

// Which plan version is in force in each calendar week: the versions take turns by quarter.
void versionen(Schulbestand& b)
{
    for (int jahr = 0; jahr < 5; ++jahr)
        for (int nr = 1; nr <= 53; ++nr) {
            auto* version = b.neu<Version>();
            version->setJahr(jahr);
            version->setNr(nr);
            version->setPlanVersion(1 + (jahr * 4 + (nr - 1) / 14) % b.groesse.wochen);
        }
}

// Slot orders that favour the early periods, each with its own jitter.
void automatik(Schulbestand& b)
{
    for (int nr = 1; nr <= 4; ++nr) {
        QByteArray tabelle(zelle::anzahl, 0);
        for (int feld = 0; feld < zelle::anzahl; ++feld)
            tabelle[feld] = static_cast<char>(100 - 10 * zelle::stunde(feld) + b.zufall.zahl(-20, 20));
        auto* a = b.neu<Automatik>();
        a->setNr(nr);
        a->setTabelle(tabelle);
    }
}

// The model stamps a plan element with the clock when its plan changes; a fixed stamp keeps the
// school the same on every run.
void stempel(Schulbestand& b)
{
    const QDateTime zuletzt(QDate(2023, 8, 11), QTime(14, 30), Qt::UTC);
    std::vector<Planelement*> elemente(b.lehrer.begin(), b.lehrer.end());
    elemente.insert(elemente.end(), b.klassen.begin(), b.klassen.end());
    elemente.insert(elemente.end(), b.raeume.begin(), b.raeume.end());
    for (Planelement* element : elemente)
        element->setLetzteAenderung(zuletzt.addSecs(60 * element->nr()));
}

void vorgaben(Schulbestand& b)
{
    for (int nr = 0; nr < gruende.size(); ++nr) {
        auto* grund = b.neu<VGrund>();
        grund->setNr(nr);
        grund->setGrund(gruende[nr]);
    }
    for (int nr = 0; nr < bemerkungen.size(); ++nr) {
        auto* bemerkung = b.neu<VBemerkung>();
        bemerkung->setNr(nr);
        bemerkung->setBemerkung(bemerkungen[nr]);
    }
}
} // namespace

Schule* SchulGenerator::erzeuge(store::Context& context, const SchulGroesse& groesse)
{
    Schulbestand b(context, groesse);
    {
        store::Context::Action action(context, QStringLiteral("Schule erzeugen"));
        b.schule = schule(b);
        versionen(b);
        automatik(b);
        vorgaben(b);
        ElementGenerator(b).erzeuge();
        KursGenerator(b).erzeuge();
        VersionsGenerator(b).erzeuge();
        Stundenplaner planer(b);
        planer.setze();
        Vertretungsplaner(b, planer.lehrerBelegung()).erzeuge();
        stempel(b);
    }
    context.clearUndo();
    return b.schule;
}
