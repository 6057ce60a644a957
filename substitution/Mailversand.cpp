#include "Mailversand.h"

#include "Mailnachricht.h"

#include <QProcess>

SendmailVersand::SendmailVersand(QString programm)
    : programm_(std::move(programm))
{
}

bool SendmailVersand::sende(const Mailnachricht& nachricht, QString& fehler)
{
    if (!Mailnachricht::gueltigeAdresse(nachricht.adresse)) {
        fehler = QStringLiteral("ungültige Emailadresse");
        return false;
    }
    QProcess prozess;
    prozess.start(programm_, {QStringLiteral("-i"), QStringLiteral("--"), nachricht.adresse});
    if (!prozess.waitForStarted(10000)) {
        fehler = QStringLiteral("%1 konnte nicht gestartet werden").arg(programm_);
        return false;
    }
    prozess.write(nachricht.alsMime());
    prozess.closeWriteChannel();
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        fehler = QStringLiteral("%1 meldet einen Fehler: %2")
                     .arg(programm_, QString::fromLocal8Bit(prozess.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

bool XdgEmailVersand::sende(const Mailnachricht& nachricht, QString& fehler)
{
    if (!Mailnachricht::gueltigeAdresse(nachricht.adresse)) {
        fehler = QStringLiteral("ungültige Emailadresse");
        return false;
    }
    QProcess prozess;
    prozess.start(QStringLiteral("xdg-email"), {QStringLiteral("--utf8"), QStringLiteral("--subject"), nachricht.betreff,
                                                QStringLiteral("--body"), nachricht.text, nachricht.adresse});
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        fehler = QStringLiteral("xdg-email konnte die Nachricht nicht übergeben");
        return false;
    }
    return true;
}
