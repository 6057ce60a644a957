/*
 * Runs an external mail program for each mail and reports the outcome through a callback from the
 * event loop. The two `sende` methods check the address first and then pass program, arguments and
 * input to `starte`, which wires the process signals to a single ending. `prozess_` holds the
 * running process; both the ending and `abbrechen` release it and leave its deletion to the event
 * loop.
 */
#include "Mailversand.h"

#include "Mailnachricht.h"

#include <QProcess>

// Defined here rather than in the header, because the `unique_ptr` needs the complete `QProcess`,
// which the header only declares.
Programmversand::Programmversand() = default;

Programmversand::~Programmversand()
{
    abbrechen();
}

void Programmversand::abbrechen()
{
    if (!prozess_)
        return;
    // Must come before the kill: otherwise the death of the program would reach `finished` and
    // answer a mail that was given up.
    prozess_->disconnect();
    prozess_->kill();
    // Reaped from the event loop: the program was just killed, and nothing here waits for it.
    QProcess* p = prozess_.release();
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    // A process that is not running emits no further `finished`, so the connection above would
    // never delete it.
    if (p->state() == QProcess::NotRunning)
        p->deleteLater();
}

void Programmversand::starte(const QString& programm, const QStringList& argumente, const QByteArray& eingabe,
                             Ende ende)
{
    // A mail still being handed over is dropped without an answer, as `prozess_` holds just one
    // process.
    abbrechen();
    prozess_ = std::make_unique<QProcess>();
    QProcess* p = prozess_.get();
    // Ends the mail once: the process is let go before the answer, which may start the next one.
    const auto beende = [this, p, ende](bool genommen, const QString& fehler) {
        // `p` may still emit while it waits for deletion; cut off here, it cannot answer twice.
        // `deleteLater` is needed because this runs inside one of its own signals.
        p->disconnect();
        prozess_.release()->deleteLater();
        ende(genommen, fehler);
    };
    // Closing the channel gives the program its end of input once the data is written; one that
    // reads to the end would otherwise wait on.
    QObject::connect(p, &QProcess::started, p, [p, eingabe] {
        p->write(eingabe);
        p->closeWriteChannel();
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [programm, beende](QProcess::ProcessError fehler) {
        // Other errors are passed over here: a crash, for example, also brings `finished`, which
        // reports it.
        if (fehler == QProcess::FailedToStart)
            beende(false, QStringLiteral("%1 konnte nicht gestartet werden").arg(programm));
    });
    QObject::connect(p, &QProcess::finished, p, [p, programm, beende](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code == 0)
            beende(true, {});
        else
            beende(false, QStringLiteral("%1 meldet einen Fehler: %2")
                              .arg(programm, QString::fromLocal8Bit(p->readAllStandardError()).trimmed()));
    });
    p->start(programm, argumente);
}

bool Programmversand::adresseGut(const Mailnachricht& nachricht, const Ende& ende)
{
    if (Mailnachricht::gueltigeAdresse(nachricht.adresse))
        return true;
    ende(false, QStringLiteral("ungültige Emailadresse"));
    return false;
}

SendmailVersand::SendmailVersand(QString programm)
    : programm_(std::move(programm))
{
}

void SendmailVersand::sende(const Mailnachricht& nachricht, Ende ende)
{
    // "-i" keeps a line with a single dot from ending the message, and "--" keeps the address from
    // being read as an option.
    if (adresseGut(nachricht, ende))
        starte(programm_, {QStringLiteral("-i"), QStringLiteral("--"), nachricht.adresse}, nachricht.alsMime(),
               std::move(ende));
}

void XdgEmailVersand::sende(const Mailnachricht& nachricht, Ende ende)
{
    // Subject and text travel as arguments, so the input is empty and is closed right after the
    // start.
    if (adresseGut(nachricht, ende))
        starte(QStringLiteral("xdg-email"),
               {QStringLiteral("--utf8"), QStringLiteral("--subject"), nachricht.betreff, QStringLiteral("--body"),
                nachricht.text, nachricht.adresse},
               {}, std::move(ende));
}
