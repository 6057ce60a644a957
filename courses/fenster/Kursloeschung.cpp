/*
 * Deletes courses in a fixed order, signal first, then their windows, then the records, and
 * filters the courses out of a change set's deleted records.
 */
#include "Kursloeschung.h"

#include "Change.h"
#include "Context.h"
#include "Fenstermenge.h"
#include "Kursbearbeitung.h"
#include "Records.h"

#include <QPointer>
#include <QWidget>

void Kursloeschung::entferne(Schule& schule, const std::vector<Kurs*>& kurse, const QString& name)
{
    // An empty list ends here, so no signal is sent and no step is made.
    if (kurse.empty())
        return;
    emit kurseGehen(kurse);
    Fenstermenge& menge = schule.context()->service<Fenstermenge>();
    for (const Kurs* k : kurse)
        for (const Fenstermenge::Eintrag& e : menge.fensterVon(k))
            if (e.fenster)
                e.fenster->close();
    kursbearbeitung::entferneKurse(schule, kurse, name);
}

std::vector<Kurs*> Kursloeschung::geloeschte(const store::ChangeSet& aenderungen)
{
    std::vector<Kurs*> kurse;
    for (store::Record* r : aenderungen.deleted())
        if (r->is<Kurs>())
            kurse.push_back(static_cast<Kurs*>(r));
    return kurse;
}
