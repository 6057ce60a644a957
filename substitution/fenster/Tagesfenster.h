#pragma once

#include "Dokumentfenster.h"
#include "Fensterzustand.h"

#include <QDate>

class TavoPicker;

// A window of the school that shows one day, chosen in its date picker: it lists that day's
// records again whenever the day or the school changes, and is remembered with its day.
class Tagesfenster : public Dokumentfenster, public Fensterzustand {
    Q_OBJECT
public:
    QDate datum() const { return datum_; }
    // An invalid date is ignored.
    void setzeDatum(const QDate& datum);
    Fensterangaben fensterangaben() const override;

protected:
    // An invalid date opens the window on today. The picker is the subclass's to lay out.
    Tagesfenster(Schule* schule, const QDate& datum, QWidget* parent);

    TavoPicker* kalender() const { return kalender_; }
    void aktualisiere(const store::ChangeSet& aenderungen) override;
    virtual void neuListen() = 0;

private:
    QDate datum_;
    TavoPicker* kalender_;
};
