#include "Vertretungsschule.h"

#include "Dokumentverwaltung.h"
#include "Fragenbeantworter.h"
#include "Mailnachricht.h"
#include "Mailprotokoll.h"
#include "Mailversand.h"
#include "Vertretungsbenachrichtigung.h"
#include "Zuweisung.h"

#include <QDeadlineTimer>
#include <QPushButton>

namespace {

using store::Context;

// A mail program that takes each mail only when the test says so.
class Haengend : public Mailversand {
public:
    int erhalten = 0;
    Ende offen;
    void sende(const Mailnachricht&, Ende ende) override
    {
        ++erhalten;
        offen = std::move(ende);
    }
    void abbrechen() override { offen = nullptr; }
};

class MailprotokollTest : public Vertretungsschule {
protected:
    // Two substitutes with an address, each to get a mail.
    void zweiMails()
    {
        Context::Action aktion(ctx, "Test");
        k->setEmail(QStringLiteral("k@schule.de"));
        b->setEmail(QStringLiteral("b@schule.de"));
        Kurs* c = kurs({a}, {k5a});
        setzung(c, 1, 2, r1);
        setzung(c, 1, 3, r1);
        fehl(a, montag, 0xFFFF)->erzeugeVertretungen();
        const std::vector<Vertretung*> v = schule->vertretungenAnDatum(montag);
        Zuweisung(v[0]).trageLehrerEin(k, {});
        Zuweisung(v[1]).trageLehrerEin(b, {});
    }
};

// Whether the quit came within a generous time (it follows from the event loop).
bool endetBald(const bool& endet)
{
    QDeadlineTimer frist(10000);
    while (!endet && !frist.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return endet;
}

// What the program's log receives of the mails while `tun` runs (the offscreen platform warns of
// its own).
QStringList warnungenWaehrend(const std::function<void()>& tun)
{
    static QStringList* gesammelt = nullptr;
    QStringList warnungen;
    gesammelt = &warnungen;
    const QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtWarningMsg && text.contains(QStringLiteral("Vertretungsmail")))
            *gesammelt << text;
    });
    tun();
    qInstallMessageHandler(vorher);
    return warnungen;
}

// The log window shows at once and returns to the event loop while the mail program has not
// answered; each answer lands in the log as it comes, and only then does its button say "Fertig".
TEST_F(MailprotokollTest, DasFensterWartetNichtAufDasMailprogramm)
{
    zweiMails();
    auto* versand = new Haengend;
    Mailprotokoll protokoll(nullptr, schule, std::unique_ptr<Mailversand>(versand));
    protokoll.show();
    protokoll.sende(montag, false, QStringLiteral("<vvvv>"));
    auto* knopf = protokoll.findChild<QPushButton*>();
    ASSERT_TRUE(knopf);
    EXPECT_EQ(versand->erhalten, 1);
    EXPECT_TRUE(protokoll.text().contains(QStringLiteral("Vertretungsdatum")));
    EXPECT_FALSE(protokoll.text().contains(QStringLiteral("gesendet")));
    EXPECT_EQ(knopf->text(), QStringLiteral("Abbrechen"));

    std::exchange(versand->offen, nullptr)(true, {});
    EXPECT_EQ(versand->erhalten, 2);
    EXPECT_EQ(protokoll.text().count(QStringLiteral("\ngesendet")), 1);
    std::exchange(versand->offen, nullptr)(true, {});
    EXPECT_EQ(protokoll.text().count(QStringLiteral("\ngesendet")), 2);
    EXPECT_EQ(knopf->text(), QStringLiteral("Fertig"));
}

// Quitting while the mail program has not answered asks: waiting ends the program once the mails
// are through; quitting without them leaves them unsent, and the log and the program's log name
// each. Cancelling neither waits nor quits.
TEST_F(MailprotokollTest, BeendenFragtNachOffenenMailsUndDasProtokollNenntSie)
{
    zweiMails();
    for (const QString& antwort : {QStringLiteral("Abbrechen"), QStringLiteral("Warten"),
                                  QStringLiteral("Beenden ohne Senden")}) {
        SCOPED_TRACE(antwort.toStdString());
        auto* versand = new Haengend;
        Mailprotokoll protokoll(nullptr, schule, std::unique_ptr<Mailversand>(versand));
        protokoll.show();
        protokoll.sende(montag, false, QStringLiteral("<vvvv>"));
        Dokumentverwaltung verwaltung;
        bool endet = false;
        QObject::connect(&verwaltung, &Dokumentverwaltung::programmEndet, [&endet] { endet = true; });
        QStringList warnungen;
        const QStringList fragen =
            beantworte(antwort, [&] { warnungen = warnungenWaehrend([&] { verwaltung.beende(); }); });
        ASSERT_EQ(fragen.size(), 1);
        const QStringList an{QStringLiteral("\nVertretungsmail an K <k@schule.de>"),
                             QStringLiteral("\nVertretungsmail an B <b@schule.de>")};
        EXPECT_TRUE(fragen[0].startsWith(QStringLiteral("2 Mails sind noch nicht übergeben.\n")));
        for (const QString& zeile : an)
            EXPECT_TRUE(fragen[0].contains(zeile)) << fragen[0].toStdString();
        if (antwort == QStringLiteral("Beenden ohne Senden")) {
            const QString nicht = protokoll.text().section(QStringLiteral("\nBeim Beenden: nicht gesendet"), 1);
            ASSERT_EQ(warnungen.size(), 1);
            for (const QString& zeile : an) {
                EXPECT_TRUE(nicht.contains(zeile)) << protokoll.text().toStdString();
                EXPECT_TRUE(warnungen[0].contains(zeile)) << warnungen[0].toStdString();
            }
            EXPECT_FALSE(versand->offen);
            EXPECT_TRUE(endetBald(endet));
            continue;
        }
        // Nothing is given up: the mail program still holds the first mail, the second follows.
        EXPECT_TRUE(warnungen.isEmpty());
        EXPECT_FALSE(protokoll.text().contains(QStringLiteral("nicht gesendet")));
        ASSERT_TRUE(versand->offen);
        std::exchange(versand->offen, nullptr)(true, {});
        ASSERT_TRUE(versand->offen);
        std::exchange(versand->offen, nullptr)(true, {});
        EXPECT_EQ(protokoll.text().count(QStringLiteral("\ngesendet")), 2);
        if (antwort == QStringLiteral("Warten")) {
            EXPECT_TRUE(endetBald(endet));
        }
    }
}

} // namespace
