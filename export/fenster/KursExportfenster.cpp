#include "KursExportfenster.h"

#include "Einstellungen.h"
#include "Exportpraeferenzen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace exportregler;

KursExportfenster::KursExportfenster(Schule* schule, std::vector<Format> formate, QWidget* parent)
    : Dateiexportfenster(schule, std::move(formate), praef::kursExportDateiArt, QStringLiteral("Kurse exportieren"),
                         QStringLiteral("Kurs-Exportfehler"), parent)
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

Kursexport::Wahl KursExportfenster::wahl() const
{
    return {.kodierung = Einstellungen::instanz().lies(praef::kursExportCodierung)};
}
