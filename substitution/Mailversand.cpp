#include "Mailversand.h"

#include "Mailnachricht.h"

#include <QProcess>

namespace {
// Starts the program itself with the arguments as a list, no shell between, hands it `eingabe` on
// standard input and waits for it; true only when it ended normally with 0.
bool fuehreAus(const QString& programm, const QStringList& argumente, const QByteArray& eingabe, QString& fehler)
{
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForStarted(10000)) {
        fehler = QStringLiteral("%1 konnte nicht gestartet werden").arg(programm);
        return false;
    }
    prozess.write(eingabe);
    prozess.closeWriteChannel();
    if (!prozess.waitForFinished(60000)) {
        prozess.kill();
        prozess.waitForFinished(1000);
        fehler = QStringLiteral("%1 antwortet nicht").arg(programm);
        return false;
    }
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        fehler = QStringLiteral("%1 meldet einen Fehler: %2")
                     .arg(programm, QString::fromLocal8Bit(prozess.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

bool adresseGut(const Mailnachricht& nachricht, QString& fehler)
{
    if (Mailnachricht::gueltigeAdresse(nachricht.adresse))
        return true;
    fehler = QStringLiteral("ungültige Emailadresse");
    return false;
}
} // namespace

SendmailVersand::SendmailVersand(QString programm)
    : programm_(std::move(programm))
{
}

bool SendmailVersand::sende(const Mailnachricht& nachricht, QString& fehler)
{
    return adresseGut(nachricht, fehler) &&
           fuehreAus(programm_, {QStringLiteral("-i"), QStringLiteral("--"), nachricht.adresse}, nachricht.alsMime(),
                     fehler);
}

bool XdgEmailVersand::sende(const Mailnachricht& nachricht, QString& fehler)
{
    return adresseGut(nachricht, fehler) &&
           fuehreAus(QStringLiteral("xdg-email"),
                     {QStringLiteral("--utf8"), QStringLiteral("--subject"), nachricht.betreff, QStringLiteral("--body"),
                      nachricht.text, nachricht.adresse},
                     {}, fehler);
}
