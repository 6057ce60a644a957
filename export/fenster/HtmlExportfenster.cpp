#include "HtmlExportfenster.h"

#include "Einstellungen.h"
#include "Exportoptionen.h"
#include "Exportpraeferenzen.h"
#include "Exportregler.h"
#include "Farbendialog.h"
#include "Stilvorlagendialog.h"
#include "Seitenexport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace exportregler;

HtmlExportfenster::HtmlExportfenster(Schule* schule, QWidget* parent)
    : Exportstartfenster(schule, QStringLiteral("HTML-Pläne exportieren"),
                         QStringLiteral("Speichere HTML-Daten im Ordner"), parent)
{
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->addWidget(schalter(QStringLiteral("Stylesheet „kavelo.css“ mit exportieren"), praef::htmlCSS, mitte));
    spalte->addWidget(schalter(QStringLiteral("Sperrungen zeigen"), praef::htmlMitSperrungen, mitte));
    spalte->addWidget(schalter(QStringLiteral("Kursinfos in den Plänen"), praef::htmlMitInfos, mitte));
    spalte->addWidget(schalter(QStringLiteral("Alle Lehrer eines Teams in Klassenplänen"), praef::htmlMitTeam, mitte));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kodierung:"), kodierung(praef::htmlExportCodierung, mitte));
    spalte->addLayout(form);
    auto* zeile = new QHBoxLayout;
    auto* css = new QPushButton(QStringLiteral("Stylesheet …"), mitte);
    auto* farben = new QPushButton(QStringLiteral("Farben …"), mitte);
    auto* exportieren = new QPushButton(QStringLiteral("Exportieren …"), mitte);
    exportieren->setDefault(true);
    zeile->addWidget(css);
    zeile->addWidget(farben);
    zeile->addStretch();
    zeile->addWidget(exportieren);
    spalte->addLayout(zeile);
    spalte->addWidget(meldung());
    setCentralWidget(mitte);
    connect(css, &QPushButton::clicked, this, [this] { Stilvorlagendialog(this).exec(); });
    connect(farben, &QPushButton::clicked, this, [this] { Farbendialog(this).exec(); });
    connect(exportieren, &QPushButton::clicked, this, &Exportstartfenster::exportierenAction);
}

bool HtmlExportfenster::exportiereNach(const QString& ordner)
{
    meldung()->clear();
    const QString fehler = seitenexport::fuehreAus(*schule(), exportoptionen::planseiten(), ordner);
    if (!fehler.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("Die HTML-Pläne wurden nicht vollständig gespeichert."), fehler);
        return false;
    }
    meldung()->setText(QStringLiteral("Fertig. Die Daten sind gespeichert."));
    return true;
}
