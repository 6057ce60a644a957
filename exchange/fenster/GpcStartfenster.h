#pragma once

#include "Austauschformat.h"
#include "Dokumentfenster.h"
#include "GpcExporte.h"
#include "Optionstabelle.h"
#include "Praeferenzen.h"

#include <QDate>

class TavoPicker;

// What one of the three CSV exports for the other administration program is: its window, its
// title and the writer of its format's row, which makes the file for a range of days.
struct GpcExportArt {
    QString kennung;
    QString titel;
    Dateiexport<GpcExporte::Wahl>::Schreiber schreibe;
};

// The small start window of such an export: two linked date pickers for the range, which the
// three exports share through the preferences, and the export button. It stays open and may
// export any number of times.
class GpcStartfenster : public Dokumentfenster {
    Q_OBJECT
public:
    GpcStartfenster(Schule* schule, GpcExportArt art, QWidget* parent = nullptr);

    static constexpr const DatumSchluessel& vonSchluessel = praef::GPCFerienVon;
    static constexpr const DatumSchluessel& bisSchluessel = praef::GPCFerienBis;
    // The options the window hands over, declared once: the range, which the pickers set; the
    // holidays come from the calendar.
    static const Optionstabelle<GpcExporte::Wahl>& tabelle();

    void setzeZeitraum(const QDate& von, const QDate& bis);
    QDate von() const;
    QDate bis() const;
    // Asks for the file and writes it; the file is written whole or not at all, and what went
    // wrong is told.
    void exportieren();
    // Writes the file for the range set; false (and told) when it failed.
    bool exportiereNach(const QString& pfad);

protected:
    void aktualisiere(const store::ChangeSet&) override {}

private:
    GpcExporte::Wahl wahl() const;
    void datumsAction();
    void verknuepfe();

    GpcExportArt art_;
    TavoPicker* von_;
    TavoPicker* bis_;
};
