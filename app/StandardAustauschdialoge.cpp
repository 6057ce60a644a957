/*
 * Every question and message goes through `zeige`, every file choice through `waehle`; the methods
 * only pick the icon, the buttons or the mode. Both block in `exec` until the user has answered
 * and block input to the main window meanwhile. The guarded pointer hands them null as parent once
 * that window is gone.
 */
#include "StandardAustauschdialoge.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

bool zeige(QWidget* hauptFenster, QMessageBox::Icon art, const QString& text, const QString& info,
           bool mitAbbrechen)
{
    QMessageBox box(art, QString(), text, QMessageBox::NoButton, hauptFenster);
    box.setWindowTitle(QStringLiteral("Datenaustausch"));
    box.setInformativeText(info);
    box.setWindowModality(Qt::WindowModal);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (mitAbbrechen)
        box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.exec();
    // True only for OK: Cancel, Escape and closing the box that has both buttons give false.
    // Messages with OK alone drop the result.
    return box.clickedButton() == ok;
}

// File dialogs have no place of their own for a message; the filter line, shown by every
// variant of the dialog, carries it.
QString waehle(QWidget* hauptFenster, const Dateiwahl& wahl, QFileDialog::AcceptMode modus)
{
    QFileDialog dialog(hauptFenster, wahl.titel);
    dialog.setAcceptMode(modus);
    // Opening takes only a file that exists; saving also takes a new name.
    dialog.setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt reads the patterns from the brackets: "Stundenplan" and "*.txt" become "Stundenplan
    // (*.txt)". Both texts go in with one `arg` call, so a "%2" inside the message is not
    // replaced.
    dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(wahl.nachricht, wahl.muster));
    // Added to a typed name that has no ending.
    if (!wahl.endung.isEmpty())
        dialog.setDefaultSuffix(wahl.endung);
    dialog.setWindowModality(Qt::WindowModal);
    // An empty path tells the caller that the user cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void StandardAustauschdialoge::piep()
{
    QApplication::beep();
}

void StandardAustauschdialoge::fehler(const QString& text, const QString& info)
{
    zeige(hauptFenster_, QMessageBox::Critical, text, info, false);
}

void StandardAustauschdialoge::hinweis(const QString& text, const QString& info)
{
    zeige(hauptFenster_, QMessageBox::Warning, text, info, false);
}

bool StandardAustauschdialoge::frage(const QString& text, const QString& info)
{
    return zeige(hauptFenster_, QMessageBox::Warning, text, info, true);
}

QString StandardAustauschdialoge::oeffnen(const Dateiwahl& wahl)
{
    return waehle(hauptFenster_, wahl, QFileDialog::AcceptOpen);
}

QString StandardAustauschdialoge::sichern(const Dateiwahl& wahl)
{
    return waehle(hauptFenster_, wahl, QFileDialog::AcceptSave);
}
