/*
 * Follows a substitution notice from the template text through the finished message to the mail
 * transport, and checks what the log says about the outcome. Vertretungsbenachrichtigung::sende
 * hands one Mailnachricht to a Mailversand and goes on when the transport calls the ende callback.
 * Two test transports control that moment: Aufnahme answers inside the call, Wartend keeps the
 * callback until antworte or abbrechen. The real transports run small shell scripts in place of
 * mail programs, and the tests turn the event loop with warteAuf until their answer is there.
 */
#include "Vertretungsschule.h"

#include "Mailnachricht.h"
#include "Mailversand.h"
#include "Mailvorlage.h"
#include "Vertretungsbenachrichtigung.h"
#include "Zuweisung.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using store::Context;

// Answers before sende returns, so a whole batch is finished when the notice's own sende comes
// back, without an event loop. A refused mail is answered but not put into gesendet.
class Aufnahme : public Mailversand {
public:
    std::vector<Mailnachricht> gesendet;
    QString scheitertBei;
    void sende(const Mailnachricht& n, Ende ende) override
    {
        if (n.adresse == scheitertBei)
            return ende(false, QStringLiteral("abgelehnt"));
        gesendet.push_back(n);
        ende(true, {});
    }
};

// A transport that holds every mail until the test answers it, or never.
class Wartend : public Mailversand {
public:
    std::vector<Mailnachricht> erhalten;
    Ende offen;
    int abgebrochen = 0;
    void sende(const Mailnachricht& n, Ende ende) override
    {
        erhalten.push_back(n);
        offen = std::move(ende);
    }
    void abbrechen() override
    {
        ++abgebrochen;
        offen = nullptr;
    }
    void antworte(bool genommen)
    {
        // The callback is moved out before it is called, because the call can hand over the next
        // mail and so store a new callback in offen. Clearing offen afterwards would wipe that one
        // out. The reason text goes along even with a true answer.
        Ende ende = std::exchange(offen, nullptr);
        ende(genommen, QStringLiteral("abgelehnt"));
    }
};

// Runs the event loop until `bedingung` holds, for at most half a minute.
template <class F>
bool warteAuf(F bedingung)
{
    QDeadlineTimer frist(30000);
    while (!bedingung() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return bedingung();
}

// What a program transport answers for one mail.
std::pair<bool, QString> sendeUndWarte(Mailversand& versand, const Mailnachricht& n)
{
    // Stays empty until the transport answers, which tells no answer apart from a refusal. On a
    // timeout the check fails and the caller gets false with an empty reason.
    std::optional<std::pair<bool, QString>> antwort;
    versand.sende(n, [&antwort](bool genommen, const QString& fehler) { antwort.emplace(genommen, fehler); });
    EXPECT_TRUE(warteAuf([&] { return antwort.has_value(); }));
    return antwort.value_or(std::pair(false, QString()));
}

// A shell script standing in for a mail program.
QString skript(const QTemporaryDir& ordner, const QString& name, const QByteArray& rumpf)
{
    const QString pfad = ordner.filePath(name);
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("#!/bin/sh\n" + rumpf);
    // Closed before it is run so that the whole text is written out. Without the owner's execute
    // permission the transport could not start it.
    datei.close();
    datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pfad;
}

TEST(MailnachrichtTest, NurEineSchlichteAdresse)
{
    for (const char* gut : {"k@schule.de", "a.b+c@x-y.example.org"})
        EXPECT_TRUE(Mailnachricht::gueltigeAdresse(QString::fromUtf8(gut))) << gut;
    // The entries break different rules: empty, no @, a display name around the address, two
    // addresses, a line break that would start a new header, a space, a leading hyphen that a
    // program could read as an option, and a domain without a dot.
    for (const char* schlecht : {"", "k", "K <k@schule.de>", "a@x.de, b@x.de", "a@x.de\nBcc: b@x.de", "a @x.de",
                                 "-oQ/tmp@x.de", "a@x"})
        EXPECT_FALSE(Mailnachricht::gueltigeAdresse(QString::fromUtf8(schlecht))) << schlecht;

    // The name and the subject carry line breaks, which in a mail end a header line. The name is
    // not ASCII and goes out as an encoded word; in the subject the break turns into a space.
    Mailnachricht n{QStringLiteral("k@schule.de"), QStringLiteral("Jürgen\r\nBcc: x@y.de"),
                    QStringLiteral("Sie haben\nVertretung"), QStringLiteral("Text \"mit\" \\ Zeichen")};
    const QByteArray mime = n.alsMime();
    EXPECT_TRUE(mime.startsWith("To: =?UTF-8?B?"));
    EXPECT_FALSE(mime.contains("\nBcc:"));
    EXPECT_TRUE(mime.contains("Subject: Sie haben Vertretung\r\n"));
    // The body starts after the first empty line, and 4 is the length of the two line ends found
    // there. It is Base64, so quotes and backslashes come back unchanged.
    const QByteArray koerper = mime.mid(mime.indexOf("\r\n\r\n") + 4);
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(koerper)), n.text);

    // An ASCII name with a comma or quote is one quoted phrase, not a second recipient.
    n.name = QStringLiteral("Plan, \"Vertretung\"");
    EXPECT_TRUE(n.alsMime().startsWith("To: \"Plan, \\\"Vertretung\\\"\" <k@schule.de>\r\n"));
    n.name = QStringLiteral("Vertretungsplan");
    EXPECT_TRUE(n.alsMime().startsWith("To: Vertretungsplan <k@schule.de>\r\n"));
}

TEST(MailvorlageTest, PlatzhalterInEinemDurchgang)
{
    // The inserted name itself holds <dddd> and the inserted lines hold <nnnn>. Replacing one
    // placeholder after another would fill these too, so the text must be walked once.
    EXPECT_EQ(Mailvorlage::fuelle(QStringLiteral("<nnnn>: <vvvv> am <dddd>, <nnnn>"), QStringLiteral("Herr <dddd>"),
                                  QStringLiteral("Montag"), QStringLiteral("\n1 <nnnn>")),
              QStringLiteral("Herr <dddd>: \n1 <nnnn> am Montag, Herr <dddd>"));
    EXPECT_EQ(Mailvorlage::fuelle(QStringLiteral("ohne"), QStringLiteral("x"), {}, {}), QStringLiteral("ohne"));
    // Points the standard locations at a test directory, so saving below leaves the user's own
    // template alone.
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_TRUE(Mailvorlage::lade().contains(QStringLiteral("<vvvv>"))) << "the shipped default";
    const QString eigene = QStringLiteral("Hallo <nnnn>\n<vvvv>");
    ASSERT_TRUE(Mailvorlage::speichere(eigene));
    EXPECT_EQ(Mailvorlage::lade(), eigene) << "the user's copy";
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Vertretungsmail.txt"));
}

TEST(MailversandTest, FehlendesProgrammIstNichtGesendet)
{
    SendmailVersand versand(QStringLiteral("/nonexistent/sendmail"));
    const auto [genommen, fehler] = sendeUndWarte(versand, {QStringLiteral("k@schule.de"), {}, {}, {}});
    EXPECT_FALSE(genommen);
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(sendeUndWarte(versand, {QStringLiteral("-x@y.de"), {}, {}, {}}).first);
}

// A stand-in mail program records its arguments and standard input; the address reaches it as
// one argument after "--", untouched by any shell.
TEST(MailversandTest, SendmailBekommtAdresseAlsArgumentUndNachrichtAufStdin)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const auto programm = [&](const QString& name, const QByteArray& rumpf) { return skript(ordner, name, rumpf); };
    const QByteArray ziel = QFile::encodeName(ordner.path());
    // The script writes each argument on a line of its own and copies standard input unchanged,
    // which lets both be compared exactly.
    SendmailVersand gut(programm(QStringLiteral("sendmail"),
                                 "printf '%s\\n' \"$@\" > '" + ziel + "/argumente'\ncat > '" + ziel + "/eingabe'\n"));
    // The quote and $HOME would be changed or break the command if a shell read the address.
    const Mailnachricht n{QStringLiteral("k'$HOME@schule.de"), QStringLiteral("Vertretungsplan"),
                          QStringLiteral("Sie haben Vertretung"), QStringLiteral("Text")};
    const auto [genommen, fehler] = sendeUndWarte(gut, n);
    ASSERT_TRUE(genommen) << fehler.toStdString();
    QFile argumente(ordner.filePath(QStringLiteral("argumente")));
    ASSERT_TRUE(argumente.open(QIODevice::ReadOnly));
    // -i keeps sendmail from taking a line with a single dot as the end of the mail, and -- ends
    // the options.
    EXPECT_EQ(argumente.readAll(), QByteArray("-i\n--\nk'$HOME@schule.de\n"));
    QFile eingabe(ordner.filePath(QStringLiteral("eingabe")));
    ASSERT_TRUE(eingabe.open(QIODevice::ReadOnly));
    EXPECT_EQ(eingabe.readAll(), n.alsMime());

    // Reads the whole mail and then fails: the nonzero exit code counts as a refusal, and what the
    // program wrote to standard error becomes part of the reason.
    SendmailVersand schlecht(programm(QStringLiteral("kaputt"), "cat > /dev/null\necho 'Warteschlange voll' >&2\nexit 75\n"));
    const auto [abgelehnt, grund] = sendeUndWarte(schlecht, n);
    EXPECT_FALSE(abgelehnt);
    EXPECT_TRUE(grund.contains(QStringLiteral("Warteschlange voll"))) << grund.toStdString();
}

class BenachrichtigungTest : public Vertretungsschule {};

// K gets one mail with his three lines by period; B has no valid address and is skipped; a
// refused mail is reported as not sent.
TEST_F(BenachrichtigungTest, EineMailJeLehrer)
{
    Lehrer* d = nullptr;
    {
        Context::Action aktion(ctx, "Test");
        d = element<Lehrer>("D", 4);
        k->setEmail(QStringLiteral("k@schule.de"));
        k->setInfo(QStringLiteral("Herr K"));
        b->setEmail(QStringLiteral("B <b@schule.de>"));
        d->setEmail(QStringLiteral("d@schule.de"));
        Kurs* c = kurs({a}, {k5a});
        // Laid out of order so that the mail has to sort by period. The first three lessons made
        // are 4, 2 and 3, so K gets the same three periods whether the records come as made or by
        // period; 5 goes to B and 6 to D.
        for (int h : {4, 2, 3, 5, 6})
            setzung(c, 1, h, r1);
        fehl(a, montag, 0xFFFF)->erzeugeVertretungen();
        const std::vector<Vertretung*> v = schule->vertretungenAnDatum(montag);
        for (std::size_t i = 0; i < v.size(); ++i)
            Zuweisung(v[i]).trageLehrerEin(i < 3 ? k : i == 3 ? b : d, {});
        v[4]->setAdhocDatum(montag.addDays(-3));
    }
    Aufnahme versand;
    versand.scheitertBei = QStringLiteral("d@schule.de");
    Vertretungsbenachrichtigung mail(schule, versand);
    mail.sende(montag, false, QStringLiteral("Hallo <nnnn>,<vvvv>"), QDateTime(montag, QTime(8, 0)));
    ASSERT_EQ(versand.gesendet.size(), 1u);
    const Mailnachricht& n = versand.gesendet.front();
    EXPECT_EQ(n.adresse, QStringLiteral("k@schule.de"));
    EXPECT_EQ(n.betreff, QStringLiteral("Sie haben Vertretung"));
    EXPECT_TRUE(n.text.startsWith(QStringLiteral("Hallo Herr K,\n2. Stunde ")));
    // Neither the template nor the name has a line break, so all four come from the text put in
    // for <vvvv>, which also brings the one before its first line.
    EXPECT_EQ(n.text.count(QLatin1Char('\n')), 4);
    EXPECT_TRUE(n.text.indexOf(QStringLiteral("3. Stunde")) < n.text.indexOf(QStringLiteral("4. Stunde")));
    EXPECT_TRUE(mail.protokoll().contains(QStringLiteral("keine gültige Emailadresse")));
    EXPECT_TRUE(mail.protokoll().contains(QStringLiteral("nicht gesendet: abgelehnt")));
    EXPECT_EQ(mail.gesendet(), 1);
    // Only D's refusal counts as failed. B was skipped before anything was handed over and shows
    // up in the log alone.
    EXPECT_EQ(mail.fehlgeschlagen(), 1);

    Aufnahme kurzfristig;
    Vertretungsbenachrichtigung nurNeue(schule, kurzfristig);
    // With true only recent records count: D's is dated three days before the given time and drops
    // out, B still has no valid address, and K's mail remains.
    nurNeue.sende(montag, true, QStringLiteral("<vvvv>"), QDateTime(montag, QTime(8, 0)));
    EXPECT_EQ(kurzfristig.gesendet.size(), 1u) << "D's substitution is three days old";
    Vertretungsbenachrichtigung leer(schule, kurzfristig);
    leer.sende(montag.addDays(1), false, QString());
    EXPECT_TRUE(leer.protokoll().contains(QStringLiteral("Es sind keine Vertretungen mit Vertretungslehrern vorhanden.")));
}

// The desktop's mail program only opens the mail for the planner: the log must not call it sent.
TEST_F(BenachrichtigungTest, MailprogrammUebergibtNur)
{
    {
        Context::Action aktion(ctx, "Test");
        k->setEmail(QStringLiteral("k@schule.de"));
        setzung(kurs({a}, {k5a}), 1, 2, r1);
        fehl(a, montag, stunde(2))->erzeugeVertretungen();
        Zuweisung(schule->vertretungenAnDatum(montag).at(0)).trageLehrerEin(k, {});
    }
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    skript(ordner, QStringLiteral("xdg-email"), "exit 0\n");
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(ordner.path()) + ':' + pfad);
    XdgEmailVersand composer;
    Vertretungsbenachrichtigung uebergeben(schule, composer);
    uebergeben.sende(montag, false, QStringLiteral("<vvvv>"));
    EXPECT_TRUE(warteAuf([&] { return uebergeben.fertig(); }));
    qputenv("PATH", pfad);
    EXPECT_TRUE(uebergeben.protokoll().contains(QStringLiteral("\nan das Mailprogramm übergeben\n")))
        << uebergeben.protokoll().toStdString();
    // The leading line break ties the match to the start of a line, so a line such as "nicht
    // gesendet" would not match.
    EXPECT_FALSE(uebergeben.protokoll().contains(QStringLiteral("\ngesendet")));

    SendmailVersand sendmail(skript(ordner, QStringLiteral("sendmail"), "cat > /dev/null\n"));
    Vertretungsbenachrichtigung gesendet(schule, sendmail);
    gesendet.sende(montag, false, QStringLiteral("<vvvv>"));
    EXPECT_TRUE(warteAuf([&] { return gesendet.fertig(); }));
    EXPECT_TRUE(gesendet.protokoll().contains(QStringLiteral("\ngesendet\n"))) << gesendet.protokoll().toStdString();
}

// The mails go out one after another while the caller goes on: the log holds each teacher's lines
// before his mail is answered and its outcome after; a mail the transport never answers is given
// up after the time limit and the next one goes.
TEST_F(BenachrichtigungTest, WartetNieAufDasMailprogramm)
{
    Lehrer* d = nullptr;
    {
        Context::Action aktion(ctx, "Test");
        d = element<Lehrer>("D", 4);
        k->setEmail(QStringLiteral("k@schule.de"));
        b->setEmail(QStringLiteral("b@schule.de"));
        d->setEmail(QStringLiteral("d@schule.de"));
        Kurs* c = kurs({a}, {k5a});
        for (int h : {2, 3, 4})
            setzung(c, 1, h, r1);
        fehl(a, montag, 0xFFFF)->erzeugeVertretungen();
        const std::vector<Vertretung*> v = schule->vertretungenAnDatum(montag);
        for (std::size_t i = 0; i < v.size(); ++i)
            Zuweisung(v[i]).trageLehrerEin(i == 0 ? k : i == 1 ? b : d, {});
    }
    Wartend versand;
    // 200 is the time limit in milliseconds, which the log gives as 0,2 Sekunden.
    Vertretungsbenachrichtigung mail(schule, versand, 200);
    QStringList stuecke;
    QObject::connect(&mail, &Vertretungsbenachrichtigung::protokolliert, [&](const QString& t) { stuecke << t; });
    mail.sende(montag, false, QStringLiteral("<vvvv>"));
    ASSERT_EQ(versand.erhalten.size(), 1u) << "returns with the first mail handed over, unanswered";
    EXPECT_FALSE(mail.fertig());
    EXPECT_TRUE(mail.protokoll().contains(versand.erhalten[0].adresse + QLatin1Char('\n')));
    EXPECT_FALSE(mail.protokoll().contains(QStringLiteral("gesendet"))) << "nothing answered yet";
    versand.antworte(true);
    // No event loop runs here, so the next mail must have been handed over from within the answer.
    ASSERT_EQ(versand.erhalten.size(), 2u);
    EXPECT_TRUE(stuecke.contains(QStringLiteral("gesendet\n")));
    versand.antworte(false);
    ASSERT_EQ(versand.erhalten.size(), 3u);
    EXPECT_TRUE(mail.protokoll().contains(QStringLiteral("nicht gesendet: abgelehnt\n")));
    ASSERT_TRUE(warteAuf([&] { return mail.fertig(); })) << "the third mail is never answered";
    EXPECT_EQ(versand.abgebrochen, 1);
    EXPECT_TRUE(mail.protokoll().endsWith(
        QStringLiteral("nicht gesendet: das Mailprogramm hat die Mail nach 0,2 Sekunden noch nicht angenommen\n")))
        << mail.protokoll().toStdString();
    EXPECT_EQ(mail.gesendet(), 1);
    EXPECT_EQ(mail.fehlgeschlagen(), 2);

    // Stopped while a mail waits: the transport lets it go and no further mail is handed over.
    Wartend zweiter;
    Vertretungsbenachrichtigung abbruch(schule, zweiter);
    abbruch.sende(montag, false, QStringLiteral("<vvvv>"));
    abbruch.abbrechen();
    EXPECT_TRUE(abbruch.fertig());
    EXPECT_EQ(zweiter.abgebrochen, 1);
    EXPECT_EQ(zweiter.erhalten.size(), 1u);
    EXPECT_TRUE(abbruch.protokoll().contains(QStringLiteral("Abgebrochen")));
}

} // namespace
