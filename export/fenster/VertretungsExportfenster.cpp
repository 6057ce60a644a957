/*
 * Sets up the start window of the substitution export, with the day or range to write. The pickers
 * and the choice between them are bound to preferences, from which wahl() later takes the options;
 * the widgets aren't read for the export.
 */
#include "VertretungsExportfenster.h"

#include "Exportoptionen.h"
#include "Exportpraeferenzen.h"
#include "Exportregler.h"
#include "Praeferenzbindung.h"
#include "Schule.h"
#include "TavoPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace exportregler;

VertretungsExportfenster::VertretungsExportfenster(Schule* schule, std::vector<Format> formate, QWidget* parent)
    : Dateiexportfenster(schule, std::move(formate), praef::vertrExportDateiArt,
                         QStringLiteral("Vertretungen exportieren"), QStringLiteral("Vertretungs-Exportfehler"), parent)
{
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Dateiart:"), dateiart(mitte));
    spalte->addLayout(form);
    baue(exportoptionen::vertretungstabelle(), {{&praef::vertrExportCodierung, kodierungen()}}, spalte, form, mitte);
    // The position is the stored number: 0 for one day, 1 for a range, so the two texts must keep
    // this order.
    einTag_ =
        praeferenzbindung::wahl(mitte, praef::vertrExportEinTag, {QStringLiteral("Ein Tag"), QStringLiteral("Zeitraum")});
    form->addRow(QStringLiteral("Umfang:"), einTag_);
    // The pair is made together because the pickers depend on each other: for one day the last
    // follows the first, in a range each limits the other.
    const auto tage = praeferenzbindung::tagOderZeitraum(mitte, praef::vertrExportVon, praef::vertrExportBis,
                                                         praef::vertrExportEinTag);
    von_ = tage.von;
    bis_ = tage.bis;
    for (TavoPicker* p : {von_, bis_}) {
        p->setCalendarPopup(true);
        p->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    form->addRow(QStringLiteral("Von:"), von_);
    form->addRow(QStringLiteral("Bis:"), bis_);
    auto* knopf = new QPushButton(QStringLiteral("Exportieren …"), mitte);
    knopf->setDefault(true);
    spalte->addWidget(knopf, 0, Qt::AlignRight);
    spalte->addWidget(meldung());
    setCentralWidget(mitte);
    connect(knopf, &QPushButton::clicked, this, &Exportstartfenster::exportierenAction);
}

Vertretungsexport::Wahl VertretungsExportfenster::wahl() const
{
    Vertretungsexport::Wahl wahl = exportoptionen::vertretungen();
    // The preferences know no holidays; the school's rules supply the test with which the writer
    // leaves such days out.
    wahl.istFerien = schule()->regeln().istFerien;
    return wahl;
}
