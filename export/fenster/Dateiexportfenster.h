#pragma once

#include "Austauschformat.h"
#include "Exportstartfenster.h"
#include "Praeferenzbindung.h"

#include <QStringList>

#include <vector>

class QComboBox;

// The start window of an export into one file whose formats' writers take what the planner set
// in the window, a value of the window's own (`Wahl`). The window is made with its formats' rows,
// any number but at least one, and offers them in that order by their file kinds; the planner's
// choice is kept in the window's preference as the number of its row.
template <class Wahl>
class Dateiexportfenster : public Exportstartfenster {
public:
    using Format = Dateiexport<Wahl>;

    const std::vector<Format>& formate() const { return formate_; }
    // The format the choice of file kind picks now.
    const Format& format() const
    {
        return formate_[static_cast<std::size_t>(praeferenzbindung::gewaehlteZeile(dateiart_, static_cast<int>(formate_.size())))];
    }
    bool exportiereNach(const QString& pfad) override
    {
        const Wahl gesetzt = wahl();
        const Format& f = format();
        if (f.schritte)
            return schreibeInSchritten(
                pfad, [&](Austauschfortschritt& fortschritt) { return f.schritte(*schule(), gesetzt, fortschritt); },
                fehlerTitel_);
        return schreibeDatei(
            pfad, [&](Austauschfortschritt& fortschritt) { return f.schreibe(*schule(), gesetzt, fortschritt); },
            fehlerTitel_);
    }

protected:
    // `fehlerTitel`: the title of the message when the file could not be written.
    Dateiexportfenster(Schule* schule, std::vector<Format> formate, const ZahlSchluessel& dateiart,
                       const QString& titel, const QString& fehlerTitel, QWidget* parent)
        : Exportstartfenster(schule, titel, titel, parent), formate_(std::move(formate)), dateiart_(dateiart),
          fehlerTitel_(fehlerTitel)
    {
    }

    // The choice of file kind: a row for each format, tied to the window's preference.
    QComboBox* dateiart(QWidget* parent) const
    {
        QStringList arten;
        for (const Format& f : formate_)
            arten << f.zeile.dateiart;
        return praeferenzbindung::wahl(parent, dateiart_, arten);
    }
    // What the planner set in the window now.
    virtual Wahl wahl() const = 0;
    QString waehleZiel() override { return waehleDatei(format().zeile.endung); }

private:
    std::vector<Format> formate_;
    ZahlSchluessel dateiart_;
    QString fehlerTitel_;
};
