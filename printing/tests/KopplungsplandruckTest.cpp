#include "Druckschule.h"
#include "Kombiuebersichtsdruck.h"
#include "Kopplungsplandruck.h"
#include "Pdftext.h"
#include "Uebersichtsdruck.h"

namespace {

const Planbereich woche{1, 5, 1, 8};

} // namespace

TEST_F(Druckschule, KopplungsplanEinesLehrersMitKlassenKopplungUndInfo)
{
    Klasse* k5b = klasse("5b", 2);
    Klasse* k5c = klasse("5c", 3);
    Kurs* reli = kurs({de}, {k5a, k5b, k5c}, {r101});
    reli->setInfo(QStringLiteral("Religion ökumenisch"));
    Kopplung* ko = koppeln({reli});
    setzung(reli, 2, 3, r101);
    Kopplungsplanoptionen o;
    o.allePlaene = o.mitKoBez = o.mitInfo = true;
    auto d = Kopplungsplandruck::erstelle(1, {de}, woche, o, grundlage());
    const auto& plan = d->plaene().at(0);
    const Druckzelle& z = plan.zellen[static_cast<std::size_t>(woche.index(2, 3))];
    ASSERT_EQ(z.zeilen.size(), 5u) << "coupling, three classes, info";
    EXPECT_EQ(z.zeilen[0].felder[0].text, ko->kuerzel());
    EXPECT_EQ(z.zeilen[2].felder[0].text, QStringLiteral("5b"));
    EXPECT_EQ(z.zeilen[4].felder[0].text, reli->info());
    EXPECT_EQ(plan.zeilen[2], 5) << "period 3 is as tall as its fullest cell";
    EXPECT_EQ(plan.zeilen[0], 1);

    const QString pfad = ordner.filePath(QStringLiteral("ko.pdf"));
    ASSERT_TRUE(Druckausgabe::schreibePdf(*d, pfad, Druckausgabe::standardSeite()));
    const QStringList seiten = pdftext::seiten(pfad);
    ASSERT_EQ(seiten.size(), 1);
    for (const char* t : {"Lehrerplan De", "K1", "5c", "Religion", "Mo"})
        EXPECT_TRUE(seiten[0].contains(QString::fromUtf8(t))) << t;
}

TEST_F(Druckschule, KopplungsplanSeitenNachTagenUndStunden)
{
    Kopplungsplanoptionen o;
    o.allePlaene = true;
    auto d = Kopplungsplandruck::erstelle(1, {ma, de}, woche, o, grundlage());
    // Two day columns fit (2.5 wide); the page closes after four one-line rows.
    const Druckgrundlage& g = d->grundlage();
    const double L = g.zeilenHoehe, oben = g.obererRand * Seitenmass::punkteProZentimeter;
    const double breite = g.linkerRand * Seitenmass::punkteProZentimeter + g.zeitBreite + 5 + 2.5 * d->stundenBreite();
    const int start = static_cast<int>(oben / L + 3);
    EXPECT_EQ(d->plane(QRectF(0, 0, breite, oben + (start + 8) * L + 0.5)), 12);
    using S = Kopplungsplandruck::Seite;
    const auto& p = d->seitenplan();
    EXPECT_EQ(p[0], (S{0, 1, 2, 1, 4}));
    EXPECT_EQ(p[1], (S{0, 1, 2, 5, 8}));
    EXPECT_EQ(p[2], (S{0, 3, 4, 1, 4}));
    EXPECT_EQ(p[5], (S{0, 5, 5, 5, 8}));
    EXPECT_EQ(p[6], (S{1, 1, 2, 1, 4})) << "page numbers run on across teachers";

    // However small the page, every page holds a day and a period.
    EXPECT_EQ(d->plane(QRectF(0, 0, 1, 1)), 2 * 5 * 8);
}

TEST_F(Druckschule, UebersichtenAlsPdf)
{
    Kurs* k = *ma->kurse().begin();
    Kopplung* ko = koppeln({k});
    Uebersichtsoptionen o;
    o.felder = {true, true, true, false}; // teacher, subject, room
    o.koStatt = true;
    auto d = Uebersichtsdruck::erstelle(2, {k5a}, woche, o, grundlage());
    // The class overview names a coupled lesson by its coupling alone.
    const Druckzelle& z = d->aufbau().spalten.at(0).zellen[static_cast<std::size_t>(woche.index(1, 1))];
    ASSERT_EQ(z.zeilen.size(), 1u);
    ASSERT_EQ(z.zeilen[0].felder.size(), 1u);
    EXPECT_EQ(z.zeilen[0].felder[0].text, ko->kuerzel());

    o.koStatt = false;
    d = Uebersichtsdruck::erstelle(1, {de, ma}, woche, o, grundlage());
    const QString pfad = ordner.filePath(QStringLiteral("ueb.pdf"));
    ASSERT_TRUE(Druckausgabe::schreibePdf(*d, pfad, Druckausgabe::standardSeite()));
    const QStringList seiten = pdftext::seiten(pfad);
    ASSERT_EQ(seiten.size(), 1);
    for (const char* t : {"De", "Ma", "5a", "R101", "Mo", "Fr", "8."})
        EXPECT_TRUE(seiten[0].contains(QLatin1String(t))) << t;

    // The combined overview keeps the user's order and kinds: room, teacher, class, teacher again.
    auto kombi = Kombiuebersichtsdruck::erstelle({r101, ma, k5a, ma}, woche, {}, grundlage());
    ASSERT_EQ(kombi->aufbau().spalten.size(), 4u);
    EXPECT_EQ(kombi->aufbau().spalten[0].kuerzel, QStringLiteral("R101"));
    const auto& raumZelle = kombi->aufbau().spalten[0].zellen[static_cast<std::size_t>(woche.index(1, 1))];
    EXPECT_EQ(raumZelle.zeilen.at(0).felder.at(0).text, QStringLiteral("Ma")) << "a room column names the teacher first";
    EXPECT_EQ(raumZelle.zeilen.at(0).felder.at(1).text, ko->kuerzel()) << "then the coupling in the class's place";
}
