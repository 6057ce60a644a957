#include "Manuellregistrierung.h"

#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Manuellfenster.h"
#include "Plangitterfenster.h"
#include "Records.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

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
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tavo"),
                    QStringLiteral("Aufruf des Manuellfensters nicht möglich."), QMessageBox::NoButton, eltern);
    box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    box.setInformativeText(QStringLiteral("Erst muss ein Kurs ausgewählt werden."));
    box.exec();
}

} // namespace

std::vector<Kurs*> kurseDerAuswahl(const Plangitterfenster& fenster)
{
    std::vector<Kurs*> kurse;
    for (const Plangitter::Ort& ort : fenster.gitter()->auswahl()) {
        const Setzung* s = ort.setzung();
        if (s && s->kurs() && std::find(kurse.begin(), kurse.end(), s->kurs()) == kurse.end())
            kurse.push_back(s->kurs());
    }
    if (fenster.gitter()->form() == Plangitter::Form::uebersicht)
        std::sort(kurse.begin(), kurse.end(), [](const Kurs* a, const Kurs* b) { return a->nr() < b->nr(); });
    return kurse;
}

void registriereManuellfenster()
{
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* jetzt) {
        if (auto* plan = qobject_cast<Plangitterfenster*>(jetzt ? jetzt->window() : nullptr))
            letzterPlan() = plan;
    });
    Fensterfabrik::instanz().registriereSchulfenster(
        fensterkennung::manuell, [](Schule* schule, const Fensterangaben& angaben) -> QWidget* {
            // The courses handed over by a course window or list, else the selection of the plan.
            const Plangitterfenster* plan = letzterPlan();
            const std::vector<Kurs*> kurse = !angaben.kurse.empty() ? angaben.kurse
                                             : plan && plan->schule() == schule ? kurseDerAuswahl(*plan)
                                                                                 : std::vector<Kurs*>{};
            if (!Manuellsitzung::oeffenbar(kurse)) {
                hinweis(QApplication::activeWindow());
                return nullptr;
            }
            return new Manuellfenster(kurse);
        });
}
