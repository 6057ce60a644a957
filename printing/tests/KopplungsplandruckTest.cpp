#include "Druckschule.h"
#include "FestesTextmass.h"
#include "Kombiuebersichtsdruck.h"
#include "Kopplungsplandruck.h"
#include "Pdftext.h"
#include "Uebersichtsdruck.h"

#include <QRegularExpression>

namespace {

const Planbereich woche{1, 5, 1, 8};

// The print font of the small school, plain or bold.
Schriftmass mass(const Schule& schule, bool fett = false)
{
    QFont f = Druckgrundlage::druckSchrift(schule);
    f.setBold(fett);
    return Schriftmass(f);
}

} // namespace

TEST_F(Druckschule, KopplungsplanEinesLehrersMitKlassenKopplungUndInfo)
{
    Klasse* k5b = klasse("5b", 2);
    Klasse* k5c = klasse("5c", 3);
    Kurs* reli = kurs({de}, {k5a, k5b, k5c}, {r101});
    reli->setInfo(QStringLiteral("Reli ök"));
    Kopplung* ko = koppeln({reli});
    setzung(reli, 2, 3, r101);
    Kopplungsplanoptionen o;
    o.allePlaene = o.mitKoBez = o.mitInfo = true;
    auto d = Kopplungsplandruck::erstelle(1, {de}, woche, o, grundlage(), mass(*schule), mass(*schule, true));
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
    for (const char* t : {"Lehrerplan De", "K1", "5c", "Reli", "Mo"})
        EXPECT_TRUE(seiten[0].contains(QString::fromUtf8(t))) << t;
}

// With "Info" ticked, a course without info adds no line to its cell: a teacher's cell holds its
// classes alone, a class's cell its two parallel lessons and the one remark.
TEST_F(Druckschule, KopplungsplanOhneInfoKeineLeereZeile)
{
    Kurs* mit = kurs({de}, {k5a}, {r101});
    mit->setInfo(QStringLiteral("Reli ök"));
    setzung(mit, 1, 1, r101);
    Kopplungsplanoptionen o;
    o.allePlaene = o.mitInfo = true;
    const auto zeilen = [&](int art, Planelement* e) {
        auto d = Kopplungsplandruck::erstelle(art, {e}, woche, o, grundlage(), mass(*schule), mass(*schule, true));
        QStringList texte;
        for (const Druckzeile& z : d->plaene().at(0).zellen[static_cast<std::size_t>(woche.index(1, 1))].zeilen)
            texte.append(z.felder.front().text);
        return texte;
    };
    EXPECT_EQ(zeilen(1, ma), QStringList{QStringLiteral("5a")});
    const QStringList klasse = zeilen(2, k5a);
    EXPECT_EQ(klasse.size(), 3) << klasse.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(klasse.contains(QString()));
    EXPECT_TRUE(klasse.contains(QStringLiteral("Reli ök")));
}

TEST_F(Druckschule, KopplungsplanSeitenNachTagenUndStunden)
{
    Kopplungsplanoptionen o;
    o.allePlaene = true;
    auto d = Kopplungsplandruck::erstelle(1, {ma, de}, woche, o, grundlage(), mass(*schule), mass(*schule, true));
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
    o.mitLe = o.mitKl = o.mitFa = o.mitRa = true; // the class overview names teachers, the teachers' classes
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

// A course info wider than its cell goes on in further lines of the cell, broken between words; a
// word still too wide keeps a line of its own and is cut with "…" on paper, so that the text is read
// from its start.
TEST_F(Druckschule, KursinfoUmbrochenImFeld)
{
    Kurs* reli = kurs({de}, {k5a}, {r101});
    reli->setInfo(QStringLiteral("ein sehr langen  Bemerkungstext"));
    setzung(reli, 2, 3, r101);
    Kopplungsplanoptionen o;
    o.allePlaene = o.mitInfo = true;
    // Boxes of 12 + 5 points: 51 wide, less a blank either side 39 to write in, six characters.
    const FestesTextmass fest;
    auto d = Kopplungsplandruck::erstelle(1, {de}, woche, o, festeGrundlage(), fest, fest);
    const auto& plan = d->plaene().at(0);
    const Druckzelle& z = plan.zellen[static_cast<std::size_t>(woche.index(2, 3))];
    QStringList zeilen;
    for (const Druckzeile& zeile : z.zeilen)
        zeilen << zeile.felder[0].text;
    EXPECT_EQ(zeilen, (QStringList{"5a", "ein", "sehr", "langen", "Bemerkungstext"}));
    EXPECT_EQ(plan.zeilen[2], 5) << "the row takes every line of the info";

    reli->setInfo(QStringLiteral("Ein sehr langer Bemerkungstext zum Kurs Donaudampfschifffahrtsgesellschaftskapitän"));
    auto echt = Kopplungsplandruck::erstelle(1, {de}, woche, o, grundlage(), mass(*schule), mass(*schule, true));
    QStringList woerter;
    for (const pdftext::Wort& w : pdftext::woerter(pdf(*echt, "info.pdf")))
        woerter << w.text;
    const qsizetype ein = woerter.indexOf(QStringLiteral("Ein"));
    ASSERT_GE(ein, 0) << woerter.join(' ').toStdString();
    EXPECT_EQ(woerter.mid(ein, 3), (QStringList{"Ein", "sehr", "langer"}));
    const qsizetype lang = woerter.indexOf(QRegularExpression(QStringLiteral("^Donau.*…$")));
    EXPECT_GE(lang, 0) << woerter.join(' ').toStdString();
}

// A row taller than a page fills the rest of its page and goes on over the next ones, its period
// label above each part (in brackets where it goes on): every line of its cells is printed once,
// in order.
TEST_F(Druckschule, ZeileHoeherAlsDieSeiteGehtWeiter)
{
    Kurs* reli = kurs({de}, {k5a}, {r101});
    QStringList woerter;
    for (int i = 0; i < 300; ++i)
        woerter << QStringLiteral("Wort%1").arg(i);
    reli->setInfo(woerter.join(QLatin1Char(' ')));
    setzung(reli, 2, 3, r101);
    Kopplungsplanoptionen o;
    o.allePlaene = o.mitInfo = true;
    auto d = Kopplungsplandruck::erstelle(1, {de}, woche, o, grundlage(), mass(*schule), mass(*schule, true));
    const int zeilen = d->plaene().at(0).zeilen[2];
    ASSERT_GT(zeilen * d->grundlage().zeilenHoehe, 2 * 842) << "period 3 is longer than two A4 pages";
    QStringList gedruckt;
    int dritte = 0, weiter = 0;
    for (const pdftext::Wort& w : pdftext::woerter(pdf(*d, "lang.pdf"))) {
        if (w.text.startsWith(QLatin1String("Wort")))
            gedruckt << w.text;
        dritte += w.text == QLatin1String("3.") ? 1 : 0;
        weiter += w.text == QLatin1String("(3.)") ? 1 : 0;
    }
    EXPECT_EQ(gedruckt, woerter);
    EXPECT_EQ(dritte, 1);
    EXPECT_GE(weiter, 2);
    // Its lines in parts, below the rows before it and above those after it.
    using S = Kopplungsplandruck::Seite;
    const auto& p = d->seitenplan();
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p[0].vonStunde, 1);
    EXPECT_EQ(p[0].bisStunde, 3);
    EXPECT_GT(p[0].bisLinie, 0);
    for (std::size_t i = 1; i < p.size(); ++i)
        EXPECT_EQ(p[i].vonLinie, p[i - 1].bisLinie) << i;
    EXPECT_EQ(p.back(), (S{0, 1, 5, 3, 8, p[p.size() - 2].bisLinie, 0}));
}

// With several parallel lessons in a class's cell, the first by its teacher (K1) decides the bold
// type, as it gives the coupling line: not the lesson placed first.
TEST_F(Druckschule, KlassenzelleFettNachK1)
{
    Kurs* frei = kurs({de}, {k5a}, {r101});
    Kurs* gekoppelt = kurs({ma}, {k5a}, {r101});
    gekoppelt->setAngezeigterLehrer(ma);
    frei->setAngezeigterLehrer(de);
    koppeln({gekoppelt});
    setzung(frei, 4, 5, r101)->setNr(1);
    setzung(gekoppelt, 4, 5, r101)->setNr(2);
    Kopplungsplanoptionen o;
    o.allePlaene = o.mitKoBez = o.koFett = true;
    auto d = Kopplungsplandruck::erstelle(2, {k5a}, woche, o, grundlage(), mass(*schule), mass(*schule, true));
    const Druckzelle& z = d->plaene().at(0).zellen[static_cast<std::size_t>(woche.index(4, 5))];
    ASSERT_EQ(z.zeilen.size(), 3u);
    EXPECT_EQ(z.zeilen[0].felder[0].text, QStringLiteral("K1")) << "K1 is Ma's coupled course";
    EXPECT_EQ(z.zeilen[1].felder[0].text, QStringLiteral("Ma"));
    EXPECT_TRUE(z.fett);
}
