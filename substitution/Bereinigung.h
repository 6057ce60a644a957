#pragma once

#include "ModelFwd.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// The clean-up of old substitution data: the general remarks of days, the substitution records
// and the absences dated before today minus `vDauer` days. The records go as they are, inside the
// caller's action (one undo step): nothing is taken back and no counter changes, as their hours
// belong to the past.
class Bereinigung {
public:
    // `dauer` below 1 counts as 100 days.
    Bereinigung(const Schule* schule, const QDate& heute, int dauer);

    bool leer() const { return anzahl() == 0; }
    int anzahl() const;
    // "Es müssen … gelöscht werden."
    QString meldung() const;

    // Deletes remarks, then records, then absences; `fortschritt` hears the count deleted so far.
    void loesche(const std::function<void(int)>& fortschritt = {});

    static const QString unnoetigTitel;
    static const QString unnoetigText;

private:
    std::vector<VBemAllg*> bemerkungen_;
    std::vector<Vertretung*> vertretungen_;
    std::vector<Fehl*> fehle_;
};
