#include "Druckausgabe.h"
#include "FestesTextmass.h"
#include "Pdftext.h"
#include "Tagesplan.h"
#include "Vertretungsplandruck.h"

#include <QTemporaryDir>

#include <map>

TEST_F(Tagesplan, NachKlassenMitOffenenUndFreienZeilen)
{
    const auto d = druck(alles());
    const D::Plan& p = d->plaene()[0];
    using Sp = D::Spalte;
    EXPECT_EQ(p.spalten, (std::vector<Sp>{Sp::zeit, Sp::fLehrer, Sp::klasse, Sp::fach, Sp::raum, Sp::pfeil, Sp::vLehrer,
                                          Sp::vKlasse, Sp::vFach, Sp::vRaum, Sp::klBemerkung}));
    // The lesson of 5a and 5b stands under both classes.
    EXPECT_EQ(titel(p.vp), (QStringList{"5a:3", "5b:1"}));
    const auto& z = p.vp[0].zeilen;
    EXPECT_EQ(z[0].texte, (QStringList{"1. Stunde", "A", "5a", "M", "R1", " ==> ", "K", "5a", "M", "R2"}));
    EXPECT_EQ(z[0].bemerkung, "Heft mitbringen");
    EXPECT_EQ(z[1].texte.mid(6), (QStringList{"frei", "", "", ""}));
    EXPECT_EQ(z[2].texte.mid(6), (QStringList{"????", "", "", ""}));
    EXPECT_EQ(p.vp[1].zeilen[0].texte[2], "5b");
    // Only the lesson that changed its room is on the replacement-room plan.
    EXPECT_EQ(titel(p.er), QStringList{"5a:1"});
    // The supervision teacher is not listed absent; the reason goes before each element.
    ASSERT_EQ(p.fehllisten.size(), 2u);
    EXPECT_EQ(p.fehllisten[0].eintraege, (std::vector<std::pair<QString, QString>>{{"(-) A", "1. Stunde - 3. Stunde"}}));
    EXPECT_EQ(p.fehllisten[1].eintraege, (std::vector<std::pair<QString, QString>>{{"(W) 5b", "5. Stunde - 5. Stunde"}}));
}

TEST_F(Tagesplan, GruppierungenMischenUndNamen)
{
    Vertretungsplaneinstellung e = alles();
    e.setze(S::vpMatrix, 1);
    e.setze(S::erMatrix, 1);
    e.setze(S::lehrerMit, 0);
    auto d = druck(e);
    // By substitute, by name where there is one; those without substitute last.
    EXPECT_EQ(titel(d->plaene()[0].vp), (QStringList{"Kranich:1", "----:2"}));
    EXPECT_EQ(d->plaene()[0].vp[0].zeilen[0].texte[6], "Kranich");
    e.setze(S::vpMatrix, 3);
    d = druck(e);
    EXPECT_EQ(titel(d->plaene()[0].vp), (QStringList{"1. Stunde:1", "2. Stunde:1", "3. Stunde:1"}));
    e.setze(S::vpMatrix, 2);
    d = druck(e);
    EXPECT_EQ(titel(d->plaene()[0].vp), QStringList{"A:3"});
    // Merged only when the box was allowed: the room change is listed once, in one list.
    e = alles();
    e.setze(S::mischen, 1);
    EXPECT_EQ(titel(druck(e)->plaene()[0].er), QStringList{"5a:1"});
    e.setze(S::mischenAktiv, 1);
    d = druck(e);
    EXPECT_TRUE(d->plaene()[0].er.empty());
    EXPECT_EQ(titel(d->plaene()[0].vp), (QStringList{"5a:3", "5b:1"}));
}

TEST_F(Tagesplan, RotNurBeiKurzfristigerAenderung)
{
    Vertretungsplaneinstellung e = alles();
    e.setze(S::mitAdhoc, 1);
    {
        store::Context::Action aktion(ctx, "Adhoc");
        v[0]->setAdhocDatum(montag.addDays(-1)); // noon yesterday: 20 hours before printing
        v[1]->setAdhocDatum(montag.addDays(-2)); // 44 hours
    }
    const auto& z = druck(e)->plaene()[0].vp[0].zeilen;
    EXPECT_TRUE(z[0].rot);
    EXPECT_FALSE(z[1].rot);
}

TEST_F(Tagesplan, PdfMitKopfBemerkungUndListen)
{
    QTemporaryDir ordner;
    Vertretungsplaneinstellung e = alles();
    Vertretungsplaneinstellung zweite = alles();
    zweite.nr = 2;
    zweite.setze(S::vpCheck, 0);
    auto d = D::erstelle(*schule, montag, QStringLiteral("Heute Wandertag der 7. Klassen"), {e, zweite},
                         Druckgrundlage::von(*schule, QStringLiteral("Testschule"), QString(), Schriftmass(QFont())),
                         Schriftmass(QFont()), QDateTime(montag, QTime(8, 0)));
    const QString pfad = ordner.filePath(QStringLiteral("vp.pdf"));
    ASSERT_TRUE(Druckausgabe::schreibePdf(*d, pfad, Druckausgabe::standardSeite()));
    const QStringList seiten = pdftext::seiten(pfad);
    ASSERT_EQ(seiten.size(), 2);
    for (const char* t : {"Seite 1", "Testschule", "Vertretungsplan für", "Montag, 14. Dezember 2026",
                          "Heute Wandertag der 7. Klassen", "fehlende Lehrer:", "(-) A", "fehlende Klassen:", "????",
                          "frei", "Heft mitbringen", "Ersatzraumplan für"})
        EXPECT_TRUE(seiten[0].contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(seiten[0].contains(QStringLiteral("(K) B")));
    // The second configuration prints only its replacement-room plan, on a page of its own.
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Seite 2")));
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Ersatzraumplan für")));
    EXPECT_FALSE(seiten[1].contains(QStringLiteral("Vertretungsplan für")));
}

// A line's remark of 600 words is taller than an A4 page: it goes on over the next pages, every
// word printed once and above the foot, its group's label on every page it reaches.
TEST_F(Tagesplan, BemerkungLaengerAlsEineSeiteGehtWeiter)
{
    QStringList woerter;
    for (int i = 1; i <= 600; ++i)
        woerter.append(QStringLiteral("Notiz%1").arg(i, 3, 10, QLatin1Char('0')));
    {
        store::Context::Action aktion(ctx, "Bemerkung");
        v[0]->setKlassenInfo(woerter.join(QLatin1Char(' ')));
    }
    Vertretungsplaneinstellung e = alles();
    e.setze(S::erCheck, 0);
    auto d = D::erstelle(*schule, montag, QString(), {e},
                         Druckgrundlage::von(*schule, QStringLiteral("Testschule"), QString(), Schriftmass(QFont())),
                         Schriftmass(QFont()), QDateTime(montag, QTime(8, 0)));
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("lang.pdf"));
    ASSERT_TRUE(Druckausgabe::schreibePdf(*d, pfad, Druckausgabe::standardSeite()));
    const double fuss = Druckausgabe::standardSeite().fullRectPoints().height() - Druckausgabe::mindestRand;
    QStringList gedruckt;
    std::map<int, int> notizen, labels; // per page
    for (const pdftext::Wort& w : pdftext::woerter(pfad)) {
        EXPECT_LE(w.yMax, fuss) << w.text.toStdString() << " on page " << w.seite;
        if (w.text.startsWith(QLatin1String("Notiz"))) {
            gedruckt.append(w.text);
            ++notizen[w.seite];
        }
        labels[w.seite] += w.text == QStringLiteral("5a") ? 1 : 0;
    }
    gedruckt.sort();
    EXPECT_EQ(gedruckt, woerter);
    EXPECT_GE(notizen.size(), 2u);
    for (const auto& [seite, n] : notizen)
        EXPECT_GE(labels[seite], 1) << "no label on page " << seite;
}
