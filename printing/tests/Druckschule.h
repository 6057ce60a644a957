/*
 * Fixture that fills the school from Setzschule with records small enough for a test to predict
 * its printout by hand. SetUp stores them in the protected pointers, which derived fixtures extend
 * after calling it. A test then builds a print from grundlage() and hands it to pdf(), which
 * returns the path of the file for reading back.
 */
#pragma once

#include "Druckausgabe.h"
#include "Druckgrundlage.h"
#include "Records.h"
#include "Setzschule.h"
#include "Textmass.h"

#include <QTemporaryDir>

// The small school of the print tests: two teachers with classes, rooms and a coupling.
class Druckschule : public Setzschule {
protected:
    QTemporaryDir ordner;
    Lehrer* ma = nullptr;
    Lehrer* de = nullptr;
    Klasse* k5a = nullptr;
    Raum* r101 = nullptr;

    void SetUp() override
    {
        Setzschule::SetUp();
        ma = lehrer("Ma", 1);
        de = lehrer("De", 2);
        k5a = klasse("5a", 1);
        r101 = raum("R101", 1);
        Fach* mathe = ctx.insert<Fach>();
        mathe->setSchule(schule);
        mathe->setKuerzel(QStringLiteral("M"));
        Kurs* k = kurs({ma}, {k5a}, {r101});
        k->setFach(mathe);
        k->setAngezeigterLehrer(ma);
        k->setAngezeigteKlasse(k5a);
        setzung(k, 1, 1, r101);
        setzung(k, 3, 2, r101);
        // Period labels "1." to "16."; tests that expect texts such as "8." or "Mo1." depend on
        // them.
        for (int nr = 1; nr <= 16; ++nr) {
            Zeit* z = ctx.insert<Zeit>();
            z->setSchule(schule);
            z->setNr(nr);
            z->setWoche(1);
            z->speichereText(QStringLiteral("%1.").arg(nr));
        }
    }

    Druckgrundlage grundlage() const
    {
        return Druckgrundlage::von(*schule, QStringLiteral("Testschule"), QString(), Schriftmass(Druckgrundlage::druckSchrift(*schule)));
    }
    QString pdf(Druck& d, const char* name)
    {
        // Within one test a repeated name means the same path, so each print needs its own.
        const QString pfad = ordner.filePath(QLatin1String(name));
        EXPECT_TRUE(Druckausgabe::schreibePdf(d, pfad, Druckausgabe::standardSeite()));
        return pfad;
    }
};

