/*
 * Builds the page for the column set and the statistics period of the course lists. The
 * constructor does all the work: the controls are created through praeferenzbindung with their
 * preference keys, so the page holds no values of its own and makes no connections.
 */
#include "Deputatseite.h"

#include "Praeferenzbindung.h"
#include "Regelwerte.h"
#include "TavoPicker.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

Deputatseite::Deputatseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , von_(praeferenzbindung::datum(this, praef::depStatistikVon))
    , bis_(praeferenzbindung::datum(this, praef::depStatistikBis))
{
    auto* wahl = new QGroupBox(QStringLiteral("Spalten der Kurslisten"), this);
    auto* wl = new QVBoxLayout(wahl);
    const QButtonGroup* spalten = praeferenzbindung::knoepfe(
        wahl, praef::depSpaltenAnzeige,
        {QStringLiteral("Spaltensatz 1"), QStringLiteral("Spaltensatz 2"), QStringLiteral("Spaltensatz 3"),
         QStringLiteral("Spaltensatz 4"), QStringLiteral("Spaltensatz 5 mit Statistik")});
    // A QButtonGroup groups buttons but lays nothing out, so each one has to be put into the
    // layout here.
    for (QAbstractButton* knopf : spalten->buttons())
        wl->addWidget(knopf);
    for (TavoPicker* tag : {von_, bis_}) {
        tag->setCalendarPopup(true);
        // Capital MM is the month, while mm would mean minutes; 3 May starts with 03.05.
        tag->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    auto* zeitraum = new QGroupBox(QStringLiteral("Zeitraum der Statistik"), this);
    auto* zf = new QFormLayout(zeitraum);
    zf->addRow(Regelwerte::text(praef::depStatistikVon), von_);
    zf->addRow(Regelwerte::text(praef::depStatistikBis), bis_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wahl);
    layout->addWidget(zeitraum);
    layout->addStretch();
}

// Every control shows its preference itself, also after a change made elsewhere.
void Deputatseite::lade() {}
