#include "KursExportfenster.h"

#include "Einstellungen.h"
#include "Exportdateien.h"
#include "Exportregler.h"
#include "Fensterkennung.h"
#include "Fortschrittsanzeige.h"
#include "Kursexport.h"
#include "Textkodierung.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace exportregler;

KursExportfenster::KursExportfenster(Schule* schule, QWidget* parent)
    : Exportstartfenster(schule, fensterkennung::kursExport, QStringLiteral("Kurse exportieren"),
                         QStringLiteral("Kurse exportieren"), parent)
{
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Dateiart:"), dateiart(mitte));
    form->addRow(QStringLiteral("Kodierung:"), kodierung(praef::kursExportCodierung, mitte));
    spalte->addLayout(form);
    auto* knopf = new QPushButton(QStringLiteral("Exportieren …"), mitte);
    knopf->setDefault(true);
    spalte->addWidget(knopf, 0, Qt::AlignRight);
    spalte->addWidget(meldung());
    setCentralWidget(mitte);
    connect(knopf, &QPushButton::clicked, this, &Exportstartfenster::exportierenAction);
}

bool KursExportfenster::exportiereNach(const QString& pfad)
{
    meldung()->clear();
    const bool xml = format().endung == QLatin1String("xml");
    const Textkodierung kodierung(Einstellungen::instanz().lies(praef::kursExportCodierung));
    QString text;
    {
        Fortschrittsanzeige fortschritt;
        text = xml ? Kursexport::xml(*schule(), kodierung.xmlName(), fortschritt) : Kursexport::text(*schule(), fortschritt);
    }
    return exportdateien::schreibe(this, meldung(), QStringLiteral("Kurs-Exportfehler"), pfad, kodierung.datei(text, xml));
}
