#pragma once

#include "Druckgrundlage.h"
#include "FestesTextmass.h"
#include "Vertretungsplandruck.h"
#include "Vertretungsschule.h"

#include <algorithm>
#include <memory>

// Monday: A is absent in periods 1 to 3 and teaches 5a in 1 and 2 (room R1) and 5a with 5b in 3.
// Period 1 goes to K in room R2, period 2 is cancelled, period 3 is open. B, on supervision, is
// absent too; class 5b is away in period 5.
class Tagesplan : public Vertretungsschule {
protected:
    using S = vplan::Schluessel;
    using D = Vertretungsplandruck;

    std::vector<Vertretung*> v; // by period

    void SetUp() override
    {
        Vertretungsschule::SetUp();
        {
            store::Context::Action aufbau(ctx, "Plan");
            Kurs* allein = kurs({a}, {k5a});
            setzung(allein, 1, 1, r1);
            setzung(allein, 1, 2, r1);
            setzung(kurs({a}, {k5a, k5b}), 1, 3, r1);
            k->setInfo(QStringLiteral("Kranich"));
            b->setIstAufsicht(true);
        }
        fehltUndErzeugt(a, stunde(1) | stunde(2) | stunde(3));
        store::Context::Action aktion(ctx, "Vertreten");
        fehl(b, montag, stunde(4), "K");
        fehl(k5b, montag, stunde(5), "W");
        v = vertretungen();
        std::sort(v.begin(), v.end(), [](auto* x, auto* y) { return x->setzung()->stunde() < y->setzung()->stunde(); });
        v[0]->trageLehrerEinOhnePruefung(k);
        v[0]->setRaum(r2);
        v[0]->setKlassenInfo(QStringLiteral("Heft mitbringen"));
        v[1]->setFrei(true);
    }

    static Vertretungsplaneinstellung alles()
    {
        Vertretungsplaneinstellung e;
        for (S s : {S::vpCheck, S::erCheck, S::orMitLehrer, S::orMitKlasse, S::orMitFach, S::orMitRaum, S::veMitLehrer,
                    S::veMitKlasse, S::veMitFach, S::veMitRaum, S::mitFehlLe, S::mitFehlKl, S::mitGrund, S::mitAllgBem,
                    S::mitSeite})
            e.setze(s, 1);
        e.setze(S::lehrerMit, 1);
        return e;
    }

    std::unique_ptr<D> druck(const Vertretungsplaneinstellung& e, const QString& bemerkung = {})
    {
        return D::erstelle(*schule, montag, bemerkung, {e}, festeGrundlage(), FestesTextmass(),
                           QDateTime(montag, QTime(8, 0)));
    }

    static QStringList titel(const D::Liste& l)
    {
        QStringList t;
        for (const D::Gruppe& g : l)
            t << QStringLiteral("%1:%2").arg(g.titel).arg(g.zeilen.size());
        return t;
    }
};

