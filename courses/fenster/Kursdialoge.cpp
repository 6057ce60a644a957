/*
 * Supplies the standard message boxes and choosers and installs them as replaceable functions.
 * Callers go through these members, so they see plain results and no dialog classes. Both choosers
 * pick between a wide and a plain dialog by whether the Kursauswahl names a subject or a teacher.
 */
#include "Kursdialoge.h"

#include "Elementlisten.h"

#include "KuerzelOhneBreitController.h"
#include "KuerzelOhneController.h"
#include "KuerzelWahlBreitController.h"
#include "KuerzelWahlController.h"
#include "Records.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

bool standardFrage(QWidget* fenster, const QString& text, const QString& info)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kurse"), text, QMessageBox::NoButton, fenster);
    box.setInformativeText(info);
    box.setWindowModality(Qt::WindowModal);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::RejectRole);
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::AcceptRole);
    // Pressing Enter at once therefore keeps things as they are.
    box.setDefaultButton(nein);
    box.exec();
    // Compares the button itself, as the return value of exec is not meaningful for custom
    // buttons. Closing the box counts as no.
    return box.clickedButton() == ja;
}

void standardHinweis(QWidget* fenster, const QString& text, const QString& info)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kurse"), text, QMessageBox::NoButton, fenster);
    box.setInformativeText(info);
    box.setWindowModality(Qt::WindowModal);
    box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

std::optional<std::vector<Element*>> standardMehrfach(QWidget* fenster, const Kursauswahl& a)
{
    std::unique_ptr<KuerzelDialog> d;
    // The wide dialog takes teachers, so angebot and vorwahl must hold teachers whenever fuerFach
    // is set.
    if (a.fuerFach)
        d = std::make_unique<KuerzelWahlBreitController>(a.schule, alsArt<Lehrer>(a.angebot), alsArt<Lehrer>(a.vorwahl),
                                                         a.fuerFach, fenster);
    else
        d = std::make_unique<KuerzelWahlController>(a.schule, a.angebot, a.vorwahl, fenster);
    d->setWindowModality(Qt::WindowModal);
    // Cancelling must stay distinct from an empty selection, which callers would store as "no
    // elements".
    if (d->exec() != 1)
        return std::nullopt;
    return d->gewaehlteElemente();
}

std::optional<Element*> standardEinfach(QWidget* fenster, const Kursauswahl& a)
{
    // One element can be chosen, so just the first of the preselection counts.
    Element* vorwahl = a.vorwahl.empty() ? nullptr : a.vorwahl.front();
    std::unique_ptr<KuerzelDialog> d;
    if (a.fuerLehrer)
        d = std::make_unique<KuerzelOhneBreitController>(a.schule, alsArt<Fach>(a.angebot), static_cast<Fach*>(vorwahl),
                                                         a.fuerLehrer, fenster);
    else
        d = std::make_unique<KuerzelOhneController>(a.schule, a.angebot, vorwahl, fenster);
    d->setWindowModality(Qt::WindowModal);
    if (d->exec() != 1)
        return std::nullopt;
    return d->gewaehltesElement();
}

} // namespace

// Fills all four functions, so callers can call them without testing for an empty one.
Kursdialoge::Kursdialoge(store::Context&)
    : frage(standardFrage), hinweis(standardHinweis), mehrfach(standardMehrfach), einfach(standardEinfach)
{
}
