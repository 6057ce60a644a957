#include "KursExportfenster.h"

#include "Einstellungen.h"
#include "Exportdateien.h"
#include "Exportregler.h"

#include <QCheckBox>
#include <QComboBox>
#include "Fortschrittsanzeige.h"
#include "Kursexport.h"
#include "Textkodierung.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace exportregler;

KursExportfenster::KursExportfenster(Schule* schule, QWidget* parent) : Dokumentfenster(schule, parent)
{
    setzeTitel(QStringLiteral("Kurse exportieren"));
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Dateiart:"), zweiWege(QStringLiteral("Text mit Tabulatoren (txt)"),
                                                       QStringLiteral("XML"), praef::kursExportDateiArt, mitte));
    form->addRow(QStringLiteral("Kodierung:"), kodierung(praef::kursExportCodierung, mitte));
    spalte->addLayout(form);
    auto* knopf = new QPushButton(QStringLiteral("Exportieren …"), mitte);
    knopf->setDefault(true);
    spalte->addWidget(knopf, 0, Qt::AlignRight);
    meldung_ = new QLabel(mitte);
    spalte->addWidget(meldung_);
    setCentralWidget(mitte);
    connect(knopf, &QPushButton::clicked, this, &KursExportfenster::exportierenAction);
}

void KursExportfenster::exportierenAction()
{
    const bool xml = Einstellungen::instanz().lies(praef::kursExportDateiArt);
    const QString pfad = exportdateien::waehle(this, QStringLiteral("Kurse exportieren"), xml ? QStringLiteral("xml")
                                                                                             : QStringLiteral("txt"));
    if (!pfad.isEmpty())
        exportiereNach(pfad);
}

bool KursExportfenster::exportiereNach(const QString& pfad)
{
    meldung_->clear();
    const bool xml = Einstellungen::instanz().lies(praef::kursExportDateiArt);
    const Textkodierung kodierung(Einstellungen::instanz().lies(praef::kursExportCodierung));
    QString text;
    {
        Fortschrittsanzeige fortschritt(this);
        text = xml ? Kursexport::xml(*schule(), kodierung.xmlName(), fortschritt) : Kursexport::text(*schule(), fortschritt);
    }
    return exportdateien::schreibe(this, meldung_, QStringLiteral("Kurs-Exportfehler"), pfad, kodierung.datei(text, xml));
}
