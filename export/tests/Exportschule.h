#pragma once

#include "Austauschschule.h"
#include "Ferienkalender.h"
#include "Ferienmaske.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A small school with one lesson of every kind of element, and a folder to export into.
class Exportschule : public Austauschschule {
protected:
    QTemporaryDir ordner;
    Lehrer *le0 = nullptr, *le1 = nullptr, *le2 = nullptr;
    Klasse *k5a = nullptr, *k5b = nullptr;
    Raum* r1 = nullptr;
    Fach* ma = nullptr;
    Kopplung* ko = nullptr;
    Kurs* kurs = nullptr;
    Setzung* montag2 = nullptr;

    void SetUp() override
    {
        Austauschschule::SetUp();
        aktion([&] {
            le0 = neu<Lehrer>(QStringLiteral("MUE"), 0);
            le0->setInfo(QStringLiteral("Müller"));
            // Typed by a planner: markup, a path and quotes must stay text.
            le1 = neu<Lehrer>(QStringLiteral("<b>X&\"Y"), 1);
            le2 = neu<Lehrer>(QStringLiteral("../x"), 2);
            k5a = neu<Klasse>(QStringLiteral("5a"), 1);
            k5b = neu<Klasse>(QStringLiteral("a/b"), 2);
            r1 = neu<Raum>(QStringLiteral("R1"), 1);
            ma = neu<Fach>(QStringLiteral("MA"), 1);
            ko = neu<Kopplung>(QStringLiteral("KO1"), 1);
            kurs = neu<Kurs>();
            kurs->setNr(1);
            kurs->setFach(ma);
            kurs->link(Kurs::Key::lehrer, le0);
            kurs->setAngezeigterLehrer(le0);
            kurs->link(Kurs::Key::klassen, k5a);
            kurs->link(Kurs::Key::klassen, k5b);
            kurs->setAngezeigteKlasse(k5a);
            kurs->link(Kurs::Key::raeume, r1);
            kurs->setInfo(QStringLiteral("<script>alert(1)</script>"));
            montag2 = ctx->insert<Setzung>();
            montag2->setSchule(schule);
            montag2->setKurs(kurs);
            montag2->setWoche(1);
            montag2->setTag(1);
            montag2->setStunde(2);
            montag2->setRaum(r1);
        });
    }

    // A holiday in the stored calendar, which a writer must not read: it takes the holidays as
    // its window hands them over.
    static void gespeicherteFerien(const QDate& tag)
    {
        Einstellungen::instanz().setze(Ferienmaske::schluessel(tag.year()), Ferienmaske::leer());
        ASSERT_TRUE(Ferienkalender::setFerienAnTag(tag.day(), tag.month(), tag.year(), true));
    }

    QString lies(const QString& name) const
    {
        QFile f(ordner.filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};
