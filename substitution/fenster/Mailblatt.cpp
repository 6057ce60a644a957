#include "Mailblatt.h"

#include "Einstellungen.h"
#include "Mailprotokoll.h"
#include "Mailversand.h"
#include "Mailvorlage.h"
#include "Praeferenzen.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

Mailblatt::Mailblatt(const Schule* schule, const QDate& datum, QWidget* parent)
    : QMessageBox(QMessageBox::Question, QStringLiteral("Vertretungsmail"),
                  QStringLiteral("Datum: %1").arg(QLocale(QLocale::German, QLocale::Germany).toString(datum, QLocale::LongFormat)),
                  QMessageBox::NoButton, parent),
      schule_(schule), datum_(datum), senden_(addButton(QStringLiteral("Senden"), QMessageBox::AcceptRole)),
      anpassen_(addButton(QStringLiteral("Vorlage bearbeiten …"), QMessageBox::ActionRole))
{
    addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    connect(this, &QMessageBox::buttonClicked, this, [this](QAbstractButton* knopf) { geklickt_ = knopf; });
}

int Mailblatt::exec()
{
    const QPointer<Mailblatt> selbst(this);
    for (;;) {
        geklickt_ = nullptr;
        // Asked again, the question offers sending first, as it did the first time.
        setDefaultButton(senden_);
        const int antwort = QMessageBox::exec();
        // The sheet goes with the window it was opened on.
        if (selbst && geklickt_ == anpassen_) {
            vorlageBearbeiten();
            if (selbst)
                continue;
        }
        if (selbst && geklickt_ == senden_)
            sende();
        return antwort;
    }
}

void Mailblatt::vorlageBearbeiten()
{
    QWidget* eltern = parentWidget();
    QDialog editor(eltern);
    auto* lay = new QVBoxLayout(&editor);
    auto* text = new QPlainTextEdit(Mailvorlage::lade(), &editor);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &editor);
    lay->addWidget(text);
    lay->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::accepted, &editor, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &editor, &QDialog::reject);
    if (editor.exec() == QDialog::Accepted && !Mailvorlage::speichere(text->toPlainText()))
        QMessageBox::warning(eltern, QStringLiteral("Vertretungsmail"),
                             QStringLiteral("Die Vorlage konnte nicht gespeichert werden."));
}

// The log belongs to the window the sheet was opened on, and stays when the sheet goes.
void Mailblatt::sende()
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("sendmail"),
                                                            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/lib")});
    std::unique_ptr<Mailversand> versand;
    if (programm.isEmpty())
        versand = std::make_unique<XdgEmailVersand>();
    else
        versand = std::make_unique<SendmailVersand>(programm);
    auto* protokoll = new Mailprotokoll(parentWidget(), schule_, std::move(versand));
    protokoll->show();
    protokoll->sende(datum_, Einstellungen::instanz().lies(praef::eMailAdHoc), Mailvorlage::lade());
}
