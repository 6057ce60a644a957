#include "HtmlExportfenster.h"

#include "Einstellungen.h"
#include "Exportregler.h"

#include <QCheckBox>
#include <QComboBox>
#include "Farbendialog.h"
#include "Fortschrittsanzeige.h"
#include "Stilvorlagendialog.h"
#include "Stundenplanseiten.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace exportregler;

HtmlExportfenster::HtmlExportfenster(Schule* schule, QWidget* parent) : Dokumentfenster(schule, parent)
{
    setzeTitel(QStringLiteral("HTML-Pläne exportieren"));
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
    meldung_ = new QLabel(mitte);
    spalte->addWidget(meldung_);
    setCentralWidget(mitte);
    connect(css, &QPushButton::clicked, this, [this] { Stilvorlagendialog(this).exec(); });
    connect(farben, &QPushButton::clicked, this, [this] { Farbendialog(this).exec(); });
    connect(exportieren, &QPushButton::clicked, this, &HtmlExportfenster::exportierenAction);
}

void HtmlExportfenster::exportierenAction()
{
    const QString ordner = QFileDialog::getExistingDirectory(this, QStringLiteral("Speichere HTML-Daten im Ordner"));
    if (!ordner.isEmpty())
        exportiereNach(ordner);
}

bool HtmlExportfenster::exportiereNach(const QString& ordner)
{
    meldung_->clear();
    QString fehler;
    {
        Fortschrittsanzeige fortschritt(this);
        fehler = Stundenplanseiten::exportiere(*schule(), Planseitenoptionen::ausEinstellungen(), ordner, fortschritt);
    }
    if (!fehler.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("Die HTML-Pläne wurden nicht vollständig gespeichert."), fehler);
        return false;
    }
    meldung_->setText(QStringLiteral("Fertig. Die Daten sind gespeichert."));
    return true;
}
