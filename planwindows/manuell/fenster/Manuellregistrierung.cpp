#include "Manuellregistrierung.h"

#include "Fensterarten.h"
#include "Fensterkennung.h"
#include "Manuellfenster.h"
#include "Plangitterfenster.h"
#include "Records.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

// The plan window or overview that had the focus last: the menu that opens the manual window
// takes the focus from it.
QPointer<Plangitterfenster>& letzterPlan()
{
    static QPointer<Plangitterfenster> fenster;
    return fenster;
}

void hinweis(QWidget* eltern)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Manuelles Rechnen"),
                    QStringLiteral("Aufruf des Manuellfensters nicht möglich."), QMessageBox::NoButton, eltern);
    box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    box.setInformativeText(QStringLiteral("Erst muss ein Kurs ausgewählt werden."));
    box.exec();
}

// The courses handed over by a course window or list, else the selection of the plan.
QWidget* manuellfenster(Schule* schule, const Fensterangaben& angaben)
{
    const Plangitterfenster* plan = letzterPlan();
    const std::vector<Kurs*> kurse = !angaben.kurse.empty()                   ? angaben.kurse
                                     : plan && plan->schule() == schule ? plan->kurseDerAuswahl()
                                                                         : std::vector<Kurs*>{};
    if (!Manuellsitzung::oeffenbar(kurse)) {
        hinweis(QApplication::activeWindow());
        return nullptr;
    }
    return new Manuellfenster(kurse);
}

} // namespace

void registriereManuellfenster()
{
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* jetzt) {
        if (auto* plan = qobject_cast<Plangitterfenster*>(jetzt ? jetzt->window() : nullptr))
            letzterPlan() = plan;
    });
    Fensterarten::registriere(Fensterart::schule(fensterkennung::manuell, 0, manuellfenster)
                                  .imMenue(Menueeintrag::Menue::Planung, {}, QStringLiteral("Manuelles Rechnen"), 130));
}
