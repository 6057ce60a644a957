/*
 * Holds the one open document and its main window and leads them through opening, saving, closing
 * and the end of the program. A command that gives up an open document first asks darfSchliessen,
 * which saves or puts the question, and then calls entferneDokument; uebernimm puts the next
 * document in place. dokument_ and hauptfenster_ are set and cleared together, and the start
 * window fills the gap while there is no document. A store::FileError from reading or saving ends
 * in a message box, and callers learn of the failure through null or false.
 */
#include "Dokumentverwaltung.h"

#include "Dateiformat.h"
#include "Dokument.h"
#include "Fenstermenge.h"
#include "Fortschrittsfenster.h"
#include "Hauptfenster.h"
#include "Startfenster.h"
#include "Uebergaben.h"
#include "Zuletztgeoeffnet.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <utility>

Dokumentverwaltung::Dokumentverwaltung()
{
    // After the answer that ended the last hand-over, never inside it.
    connect(&Uebergaben::instanz(), &Uebergaben::alleErledigt, this, [this] {
        // The flag is cleared before beende runs, so one wish to wait ends the program at most
        // once; when nobody waits, the last hand-over changes nothing.
        if (std::exchange(wartetAufUebergaben_, false))
            beende();
    }, Qt::QueuedConnection);
}

// At the end of the program no event loop runs any more to delete what is left.
Dokumentverwaltung::~Dokumentverwaltung()
{
    delete startfenster_;
    if (!dokument_)
        return;
    // Deleted directly, and before the document: a Dokumentfenster keeps a pointer to the school
    // and a subscription to its context until it is destroyed.
    for (QWidget* fenster : dokument_->context().service<Fenstermenge>().alle())
        delete fenster;
    delete hauptfenster_;
    dokument_.reset();
}

Schule* Dokumentverwaltung::schule() const
{
    return dokument_ ? dokument_->schule() : nullptr;
}

Hauptfenster* Dokumentverwaltung::hauptfenster() const
{
    return hauptfenster_;
}

QWidget* Dokumentverwaltung::aktivesFenster() const
{
    if (hauptfenster_)
        return hauptfenster_;
    return startfenster_;
}

QString Dokumentverwaltung::dateiFilter()
{
    return QStringLiteral("Stundenpläne (*.tavo);;Alle Dateien (*)");
}

void Dokumentverwaltung::neu()
{
    // Closing an open document brings up the start window; uebernimm hides it again before the new
    // main window shows.
    if (schliesse())
        uebernimm(Dokument::neu());
}

// The new file is checked and read whole first; only a school that can be opened replaces the
// open one, after the usual question about its changes.
bool Dokumentverwaltung::oeffne(const QString& pfad)
{
    // Canonical paths resolve links and relative parts, so the open file is recognised under
    // another spelling too, and its window only comes to the front.
    if (dokument_ && !dokument_->ohneTitel() &&
        QFileInfo(dokument_->pfad()).canonicalFilePath() == QFileInfo(pfad).canonicalFilePath()) {
        hauptfenster_->raise();
        hauptfenster_->activateWindow();
        return true;
    }
    std::unique_ptr<Dokument> geoeffnet = lies(pfad);
    // Up to here the open document is untouched, so a file that cannot be read or is declined
    // leaves it as it was.
    if (!geoeffnet || (geoeffnet->nurLesen() && !nurZumLesen(geoeffnet->nurLesenGrund())))
        return false;
    if (dokument_ && !darfSchliessen(false))
        return false;
    // uebernimm overwrites dokument_ and hauptfenster_ without taking the old ones down, so they
    // must be gone first.
    entferneDokument();
    Zuletztgeoeffnet::hinzufuegen(pfad);
    uebernimm(std::move(geoeffnet));
    return true;
}

std::unique_ptr<Dokument> Dokumentverwaltung::lies(const QString& pfad)
{
    QPointer<Fortschrittsfenster> umstellung;
    if (Dateiformat::wirdUmgestellt(pfad, datenmodell())) {
        umstellung = Fortschrittsfenster::umstellen();
        umstellung->zeigeSofort();
    }
    std::unique_ptr<Dokument> geoeffnet;
    QString fehler;
    try {
        geoeffnet = Dokument::oeffne(pfad);
    } catch (const store::FileError& e) {
        fehler = e.message();
    }
    // Closed on success and failure alike, and before the message below, so that the two never
    // stand side by side.
    if (umstellung)
        umstellung->schliesse();
    if (!geoeffnet) {
        QMessageBox meldung(QMessageBox::Warning, QStringLiteral("Öffnen nicht möglich"), fehler, QMessageBox::Ok,
                            aktivesFenster());
        // By default the box guesses the format and might take a message with angle brackets for
        // rich text.
        meldung.setTextFormat(Qt::PlainText);
        meldung.exec();
        // Has no effect while a document is open: the user then stays with that school.
        zeigeStartfenster();
    }
    return geoeffnet;
}

bool Dokumentverwaltung::nurZumLesen(const QString& grund)
{
    QMessageBox frage(QMessageBox::Warning, QStringLiteral("Nur zum Lesen"), grund, QMessageBox::NoButton,
                      aktivesFenster());
    frage.setTextFormat(Qt::PlainText);
    frage.setInformativeText(QStringLiteral("Die Schule kann nur zum Lesen geöffnet werden: Änderungen werden nicht "
                                            "in diese Datei gesichert. Mit „Sichern unter …“ legen Sie eine Kopie "
                                            "an, in die gesichert wird."));
    QPushButton* lesen = frage.addButton(QStringLiteral("Nur zum Lesen öffnen"), QMessageBox::AcceptRole);
    frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    frage.setDefaultButton(lesen);
    frage.exec();
    return frage.clickedButton() == lesen;
}

void Dokumentverwaltung::oeffneMitDialog()
{
    const QString pfad = QFileDialog::getOpenFileName(aktivesFenster(), QStringLiteral("Öffnen"), QString(),
                                                      dateiFilter());
    if (!pfad.isEmpty())
        oeffne(pfad);
}

bool Dokumentverwaltung::schliesse()
{
    if (!dokument_)
        return true;
    if (!darfSchliessen(false))
        return false;
    entferneDokument();
    zeigeStartfenster();
    return true;
}

void Dokumentverwaltung::sichern()
{
    if (!dokument_)
        return;
    // sichere writes to the document's own file; one that needs a name first goes through the file
    // dialog.
    if (dokument_->brauchtNamen()) {
        sichernUnterMitDialog();
        return;
    }
    try {
        dokument_->sichere();
    } catch (const store::FileError& e) {
        QMessageBox::warning(aktivesFenster(), QStringLiteral("Sichern nicht möglich"), e.message());
    }
}

void Dokumentverwaltung::sichernUnter()
{
    if (dokument_)
        sichernUnterMitDialog();
}

void Dokumentverwaltung::beende()
{
    // endet_ stops a second request while the timer below is running. The hand-overs are asked
    // about before the document, so choosing to wait leaves the school open and usable.
    if (endet_ || !uebergabenErledigt())
        return;
    if (dokument_ && !darfSchliessen(true))
        return;
    // From here on zeigeStartfenster does nothing, so the start window cannot come back during the
    // last moments.
    endet_ = true;
    entferneDokument();
    if (startfenster_)
        startfenster_->hide();
    // The delay gives the event loop time to carry out the deletions that entferneDokument has
    // only queued.
    QTimer::singleShot(100, this, &Dokumentverwaltung::programmEndet);
}

// Mails still being handed over: waiting for them ends the program once they are through; without
// waiting they stay unsent, and their log names each.
bool Dokumentverwaltung::uebergabenErledigt()
{
    Uebergaben& uebergaben = Uebergaben::instanz();
    const QStringList offen = uebergaben.offen();
    if (offen.isEmpty())
        return true;
    QMessageBox frage(QMessageBox::Warning, QStringLiteral("Beenden"),
                      offen.size() == 1 ? QStringLiteral("Eine Mail ist noch nicht übergeben.")
                                        : QStringLiteral("%1 Mails sind noch nicht übergeben.").arg(offen.size()),
                      QMessageBox::NoButton, aktivesFenster());
    frage.setTextFormat(Qt::PlainText);
    frage.setInformativeText(offen.join(QLatin1Char('\n')) +
                             QStringLiteral("\n\nMit „Warten“ endet das Programm, sobald sie übergeben sind. Ohne "
                                            "Warten werden sie nicht gesendet; das Protokoll nennt jede."));
    QPushButton* warten = frage.addButton(QStringLiteral("Warten"), QMessageBox::AcceptRole);
    QPushButton* ohne = frage.addButton(QStringLiteral("Beenden ohne Senden"), QMessageBox::DestructiveRole);
    frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    frage.setDefaultButton(warten);
    frage.exec();
    if (frage.clickedButton() == ohne) {
        uebergaben.gibAllesAuf();
        return true;
    }
    // Waiting and cancelling both return false and so stop beende; only waiting sets the flag that
    // the constructor's handler reads. Cancelling also clears an earlier wish to wait.
    wartetAufUebergaben_ = frage.clickedButton() == warten;
    return false;
}

void Dokumentverwaltung::zeigeStartfenster()
{
    // The start window never appears beside a document. It is made at first need and kept, since
    // the other methods only hide it.
    if (endet_ || dokument_)
        return;
    if (!startfenster_)
        startfenster_ = new Startfenster(*this);
    startfenster_->show();
    startfenster_->raise();
}

// True means that the document may go. One that has its file is saved without a question; one that
// still needs a name is asked about, and only if it has changes. Only beende sets fensterMerken,
// and merkeFenster then runs before the saving.
bool Dokumentverwaltung::darfSchliessen(bool fensterMerken)
{
    if (dokument_->brauchtNamen()) {
        if (!dokument_->hatAenderungen())
            return true;
        QMessageBox frage(QMessageBox::Warning, QStringLiteral("Sichern"),
                          QStringLiteral("Sollen die Änderungen an „%1“ gesichert werden?").arg(dokument_->anzeigeName()),
                          QMessageBox::NoButton, aktivesFenster());
        // A read-only document comes through here too: its file remains, so only the changes are
        // at stake, while a school never saved would be lost whole.
        frage.setInformativeText(dokument_->nurLesen()
                                     ? QStringLiteral("Ohne Sichern unter neuem Namen gehen die Änderungen verloren.")
                                     : QStringLiteral("Ohne Sichern gehen die Daten dieser Schule verloren."));
        QPushButton* ja = frage.addButton(QStringLiteral("Sichern …"), QMessageBox::AcceptRole);
        QPushButton* nein = frage.addButton(QStringLiteral("Nicht sichern"), QMessageBox::DestructiveRole);
        frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        frage.setDefaultButton(ja);
        frage.exec();
        if (frage.clickedButton() == nein)
            return true;
        // Cancelling or Escape stops the whole command that wanted to close, be it a new school,
        // another file or the end.
        if (frage.clickedButton() != ja)
            return false;
        if (fensterMerken)
            dokument_->merkeFenster();
        // Cancelling the file dialog or failing to write gives false as well, so the document
        // stays open with its changes.
        return sichernUnterMitDialog();
    }
    if (fensterMerken) {
        auto* fortschritt = Fortschrittsfenster::beenden(hauptfenster_);
        fortschritt->zeigeSofort();
        dokument_->merkeFenster();
        fortschritt->schliesse();
    }
    try {
        dokument_->sichere();
        return true;
    } catch (const store::FileError& e) {
        return frageNachFehlschlag(e.message());
    }
}

bool Dokumentverwaltung::frageNachFehlschlag(const QString& meldung)
{
    QMessageBox frage(QMessageBox::Warning, QStringLiteral("Sichern nicht möglich"), meldung, QMessageBox::NoButton,
                      aktivesFenster());
    frage.setInformativeText(QStringLiteral("Die letzten Änderungen sind noch nicht in der Datei."));
    QPushButton* unter = frage.addButton(QStringLiteral("Sichern unter …"), QMessageBox::AcceptRole);
    QPushButton* verwerfen = frage.addButton(QStringLiteral("Nicht sichern"), QMessageBox::DestructiveRole);
    frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    frage.setDefaultButton(unter);
    frage.exec();
    // Discarding lets the document go although its last changes reached no file.
    if (frage.clickedButton() == verwerfen)
        return true;
    // Saving elsewhere must succeed to give true; a second failure only shows a warning and does
    // not come back to this question.
    return frage.clickedButton() == unter && sichernUnterMitDialog();
}

bool Dokumentverwaltung::sichernUnterMitDialog()
{
    QString pfad = QFileDialog::getSaveFileName(aktivesFenster(), QStringLiteral("Sichern unter"),
                                                dokument_->anzeigeName(), dateiFilter());
    if (pfad.isEmpty())
        return false;
    // suffix() is what follows the last dot: "Plan" becomes "Plan.tavo", while "Plan.alt" and
    // "Plan 1.2" stay as typed.
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += QStringLiteral(".tavo");
    try {
        dokument_->sichereUnter(pfad);
    } catch (const store::FileError& e) {
        QMessageBox::warning(aktivesFenster(), QStringLiteral("Sichern nicht möglich"), e.message());
        return false;
    }
    Zuletztgeoeffnet::hinzufuegen(pfad);
    if (hauptfenster_)
        hauptfenster_->titelSetzen();
    return true;
}

void Dokumentverwaltung::uebernimm(std::unique_ptr<Dokument> dokument)
{
    dokument_ = std::move(dokument);
    if (startfenster_)
        startfenster_->hide();
    hauptfenster_ = new Hauptfenster(*dokument_, *this);
    hauptfenster_->show();
    hauptfenster_->richteEin();
    // Sent last, when schule() and hauptfenster() already answer for the new document.
    emit dokumentGewechselt();
}

// The windows go first: they show records of the document's school. Deleted later, since the
// command may come from one of them.
void Dokumentverwaltung::entferneDokument()
{
    if (!dokument_)
        return;
    for (QWidget* fenster : dokument_->context().service<Fenstermenge>().alle()) {
        // Hidden at once, because the deletion waits for the event loop.
        fenster->hide();
        fenster->deleteLater();
    }
    if (hauptfenster_) {
        // darfSchliessen has already put the question, so the main window must not ask again.
        hauptfenster_->schliesseOhneFrage();
        hauptfenster_->deleteLater();
    }
    hauptfenster_ = nullptr;
    // The document object lives on until the event loop deletes it, so its file is released now
    // and does not wait for that.
    dokument_->gibDateiFrei();
    // release empties dokument_ at once, so receivers of the signal below find no school. Queued
    // deletions run in the order they were posted, which puts this one after those of the windows.
    dokument_.release()->deleteLater();
    emit dokumentGewechselt();
}
