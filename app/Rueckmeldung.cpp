/*
 * Opens a prepared feedback mail in the user's mail program, with recipient name and address taken
 * from the settings. The address is checked first; then xdg-email is started if it is installed,
 * and otherwise a mailto: link is opened. Everything that touches the desktop goes through a set
 * of functions passed in, so the sequence itself does not depend on real programs or message
 * boxes.
 */
#include "Rueckmeldung.h"

#include "Einstellungen.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>

namespace {

const QString betreff = QStringLiteral("Feedback zu MacKavelo4");
const QString inhalt = QStringLiteral("\n");

const QString nichtVerfasst = QStringLiteral("Die Rückmeldung kann nicht verfasst werden.");

// Covers line breaks and tabs as well as invisible format characters such as zero-width marks.
bool istSteuerzeichen(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

// xdg-email takes the name in quotes before the address.
QString empfaenger(const QString& name, const QString& adresse)
{
    QString sauber;
    for (const QChar c : name.trimmed()) {
        if (istSteuerzeichen(c))
            continue;
        // Quotes and backslashes get a backslash in front, or they would end or distort the quoted
        // name: Team "A" becomes Team \"A\".
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            sauber.append(QLatin1Char('\\'));
        sauber.append(c);
    }
    // A name that is blank or made up of control characters alone leaves just the address, without
    // empty quotes.
    if (sauber.isEmpty())
        return adresse;
    // Both values are filled in by one call, so a "%2" within the name is not taken for the
    // placeholder.
    return QStringLiteral("\"%1\" <%2>").arg(sauber, adresse);
}

QStringList xdgArgumente(const QString& name, const QString& adresse)
{
    return {QStringLiteral("--utf8"), QStringLiteral("--subject"), betreff, QStringLiteral("--body"), inhalt,
            QStringLiteral("--to"),   empfaenger(name, adresse)};
}

// mailto: takes no display name, so the fallback carries the address alone.
QUrl mailtoUrl(const QString& adresse)
{
    // The @ is exempt from encoding and stays readable; spaces in the subject become %20 and the
    // line break in the body %0A.
    const QByteArray url = "mailto:" + QUrl::toPercentEncoding(adresse, "@") +
                           "?subject=" + QUrl::toPercentEncoding(betreff) +
                           "&body=" + QUrl::toPercentEncoding(inhalt);
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

Rueckmeldung::Umgebung standardUmgebung(QWidget* parent)
{
    // The pointer turns null if the window is destroyed first; the message box then has no parent
    // and blocks the whole application instead of one window.
    QPointer<QWidget> fenster(parent);
    return {
        [](const QString& programm) { return QStandardPaths::findExecutable(programm); },
        [](const QString& programm, const QStringList& argumente) {
            // True means that the program started, not that a mail was written or sent.
            return QProcess::startDetached(programm, argumente);
        },
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
        [fenster](const QString& text, const QString& info) {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Rückmeldung"), text, QMessageBox::Ok, fenster);
            box.setInformativeText(info);
            box.setWindowModality(fenster ? Qt::WindowModal : Qt::ApplicationModal);
            box.exec();
        },
    };
}

} // namespace

void Rueckmeldung::sende(QWidget* parent)
{
    sende(standardUmgebung(parent));
}

void Rueckmeldung::sende(const Umgebung& umgebung)
{
    const Einstellungen& e = Einstellungen::instanz();
    const QString name = e.lies(praef::feedbackName);
    const QString adresse = e.lies(praef::feedbackAdresse);
    if (!istGueltigeAdresse(adresse)) {
        umgebung.meldeFehler(nichtVerfasst,
                             adresse.isEmpty()
                                 ? QStringLiteral("Es ist keine Adresse für Rückmeldungen eingestellt.")
                                 : QStringLiteral("Die Adresse für Rückmeldungen „%1“ ist keine gültige "
                                                  "E-Mail-Adresse.")
                                       .arg(adresse));
        return;
    }
    // Without xdg-email the desktop's handler of mailto: links is the next best way to the user's
    // mail program.
    const QString xdgEmail = umgebung.findeProgramm(QStringLiteral("xdg-email"));
    // Just one of the two ways is tried: if xdg-email is found but does not start, the error is
    // reported without opening the link.
    const bool gestartet = xdgEmail.isEmpty() ? umgebung.oeffneUrl(mailtoUrl(adresse))
                                              : umgebung.starte(xdgEmail, xdgArgumente(name, adresse));
    if (!gestartet)
        umgebung.meldeFehler(nichtVerfasst, QStringLiteral("Das E-Mail-Programm konnte nicht gestartet werden."));
}

bool Rueckmeldung::istGueltigeAdresse(const QString& adresse)
{
    // These characters have a meaning of their own in address lists; a comma, for instance, would
    // separate two recipients.
    static const QString verboten = QStringLiteral("<>()[],;:\\\"");
    for (const QChar c : adresse) {
        if (c.isSpace() || istSteuerzeichen(c) || verboten.contains(c))
            return false;
    }
    const qsizetype at = adresse.indexOf(QLatin1Char('@'));
    // Exactly one @ is required, with something before it; an empty address fails here too. A
    // leading hyphen is refused because it could pass for a command-line option.
    if (at <= 0 || adresse.indexOf(QLatin1Char('@'), at + 1) >= 0 || adresse.startsWith(QLatin1Char('-')))
        return false;
    // The part after the @ needs at least two non-empty pieces: a.b passes, while a, a..b and a.
    // do not.
    const QStringList teile = adresse.mid(at + 1).split(QLatin1Char('.'));
    return teile.size() >= 2 && std::none_of(teile.cbegin(), teile.cend(), [](const QString& t) { return t.isEmpty(); });
}

