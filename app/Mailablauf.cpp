/*
 * Sending starts with a confirmation that can open the mail template for editing and then asks
 * again. Once confirmed, the transport is chosen by whether a sendmail program is found, and a log
 * window takes over that transport and does the sending.
 */
#include "Mailablauf.h"

#include "Einstellungen.h"
#include "Praeferenzen.h"
#include "Mailprotokoll.h"
#include "Mailversand.h"
#include "Mailvorlage.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

void vorlageBearbeiten(QWidget* eltern)
{
    QDialog editor(eltern);
    auto* lay = new QVBoxLayout(&editor);
    auto* text = new QPlainTextEdit(Mailvorlage::lade(), &editor);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &editor);
    lay->addWidget(text);
    lay->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::accepted, &editor, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &editor, &QDialog::reject);
    // The save runs only after Ok, because && stops at a cancelled dialog; the warning therefore
    // means a failed save and never a cancel.
    if (editor.exec() == QDialog::Accepted && !Mailvorlage::speichere(text->toPlainText()))
        QMessageBox::warning(eltern, QStringLiteral("Vertretungsmail"),
                             QStringLiteral("Die Vorlage konnte nicht gespeichert werden."));
}

// Asks until the planner sends or cancels; editing the template asks again afterwards.
bool bestaetigt(QWidget* eltern, const QDate& datum)
{
    // Each round builds a new box, so the clicked button compared below belongs to this round's
    // question.
    for (;;) {
        QMessageBox frage(QMessageBox::Question, QStringLiteral("Vertretungsmail"),
                          QStringLiteral("Datum: %1").arg(QLocale(QLocale::German, QLocale::Germany).toString(datum, QLocale::LongFormat)),
                          QMessageBox::NoButton, eltern);
        QPushButton* senden = frage.addButton(QStringLiteral("Senden"), QMessageBox::AcceptRole);
        QPushButton* anpassen = frage.addButton(QStringLiteral("Vorlage bearbeiten …"), QMessageBox::ActionRole);
        frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        frage.exec();
        if (frage.clickedButton() == anpassen) {
            vorlageBearbeiten(eltern);
            continue;
        }
        // Cancelling or closing the box counts as no, since only the send button gives true.
        return frage.clickedButton() == senden;
    }
}

} // namespace

void mailablauf::sende(QWidget* eltern, const Schule* schule, const QDate& datum)
{
    if (!bestaetigt(eltern, datum))
        return;
    // With directories given, the search covers these two alone and not PATH, which for ordinary
    // users often lacks them.
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("sendmail"),
                                                            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/lib")});
    std::unique_ptr<Mailversand> versand;
    if (programm.isEmpty())
        versand = std::make_unique<XdgEmailVersand>();
    else
        versand = std::make_unique<SendmailVersand>(programm);
    // The template is read only here, after the confirmation, so edits just saved go into the
    // mails.
    auto* protokoll = new Mailprotokoll(eltern, schule, std::move(versand));
    protokoll->show();
    protokoll->sende(datum, Einstellungen::instanz().lies(praef::eMailAdHoc), Mailvorlage::lade());
}
