/*
 * Opens the windows of a school for the menu commands and hands each caller the widget, or null
 * when none came up. The day commands work out a date and the print command looks up an
 * identifier, and then they go through oeffne like the plain window commands. Compression takes
 * the path through erzeuge instead, because it has to run its dialog itself, and the room clean-up
 * changes the school without opening a window of its own.
 */
#include "Dokumentbefehle.h"
#include "Schulfenster.h"

#include "AndererTagDialog.h"
#include "Dokument.h"
#include "Druckdialoge.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Kalender.h"
#include "Raumbereinigung.h"
#include "Records.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

bool frageRaeumeLoeschen(QWidget* parent)
{
    QMessageBox frage(QMessageBox::Warning, QStringLiteral("Räume löschen"),
                      QStringLiteral("Löschen der nicht benutzten Räume aus allen Kursen"), QMessageBox::NoButton,
                      parent);
    frage.setInformativeText(QStringLiteral("Sollen diese Räume aus den Kursen entfernt werden?"));
    QPushButton* ok = frage.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    frage.setDefaultButton(ok);
    frage.setWindowModality(Qt::ApplicationModal);
    frage.exec();
    // Anything but Ok counts as no, Escape included, since that stands for the button with the
    // reject role.
    return frage.clickedButton() == ok;
}

} // namespace

Dokumentbefehle::Dokumentbefehle(Dokument& dokument, QWidget* hauptFenster, Dokumentfragen fragen)
    : dokument_(dokument), fragen_(std::move(fragen))
{
    // The default questions live on in fragen_ after this constructor, so they hold a guarded
    // pointer: once the main window is deleted they pass a null parent, not a dangling one.
    const QPointer<QWidget> eltern = hauptFenster;
    if (!fragen_.raeumeLoeschen)
        fragen_.raeumeLoeschen = [eltern] { return frageRaeumeLoeschen(eltern); };
    if (!fragen_.andererTag)
        fragen_.andererTag = [eltern] { return AndererTagDialog::frage(eltern); };
}

Schule* Dokumentbefehle::schule() const
{
    return dokument_.schule();
}

QWidget* Dokumentbefehle::erzeuge(const QString& kennung, const Fensterangaben& angaben) const
{
    Schule* s = schule();
    QWidget* fenster = Fensterfabrik::instanz().schulfenster(kennung, s, angaben);
    // Only a real window may enter the set: Dokumentverwaltung hides and deletes its members
    // without testing for null.
    if (fenster)
        dokument_.context().service<Fenstermenge>().anmelden(s, fenster, kennung);
    return fenster;
}

QWidget* Dokumentbefehle::oeffne(const QString& kennung, const Fensterangaben& angaben) const
{
    return oeffneSchulfenster(schule(), kennung, angaben);
}

QWidget* Dokumentbefehle::vertretungstag(int tageNachHeute) const
{
    Fensterangaben angaben;
    // 0 is today and -1 yesterday; addDays carries over the end of a month, so 31 January with 1
    // gives 1 February.
    angaben.datum = Kalender::heute().addDays(tageNachHeute);
    return oeffne(fensterkennung::vertretungen, angaben);
}

QWidget* Dokumentbefehle::andererTag() const
{
    const std::optional<QDate> tag = fragen_.andererTag();
    if (!tag || !tag->isValid())
        return nullptr;
    Fensterangaben angaben;
    angaben.datum = *tag;
    return oeffne(fensterkennung::vertretungen, angaben);
}

QWidget* Dokumentbefehle::drucke(int tag) const
{
    const QString kennung = Druckdialoge::kennung(tag);
    if (kennung.isEmpty()) {
        QApplication::beep();
        return nullptr;
    }
    return oeffne(kennung, Druckdialoge::angaben(tag));
}

QWidget* Dokumentbefehle::kombination() const
{
    // Found by its identifier: a print dialog's title names the combinations too.
    if (QWidget* offen = dokument_.context().service<Fenstermenge>().letztesFenster(schule(), fensterkennung::kombi)) {
        offen->show();
        offen->raise();
        offen->activateWindow();
        return offen;
    }
    return oeffne(fensterkennung::kombi);
}

void Dokumentbefehle::komprimiere() const
{
    // Guarded because exec runs an event loop of its own: if the dialog is deleted in there, the
    // test afterwards finds null.
    QPointer<QWidget> fenster = erzeuge(fensterkennung::komprimieren);
    auto* dialog = qobject_cast<QDialog*>(fenster.data());
    // Also taken when no window was made, since the cast of null is null; a window that is no
    // dialog is just shown and stays open.
    if (!dialog) {
        if (fenster)
            fenster->show();
        return;
    }
    // Compression moves lessons while it runs: nothing else may change them meanwhile.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
    if (fenster)
        fenster->close();
}

bool Dokumentbefehle::nichtbenutzteRaeumeLoeschen() const
{
    Schule* s = schule();
    // The school is tested first, so without one no question appears.
    if (!s || !fragen_.raeumeLoeschen())
        return false;
    Raumbereinigung::nichtbenutzteRaeumeLoeschen(s);
    return true;
}
