#include "KursExportfenster.h"

#include "Austauschformat.h"
#include "Einstellungen.h"
#include "Exportregler.h"
#include "Fensterkennung.h"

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
    Exportwahl wahl;
    wahl.kodierung = Einstellungen::instanz().lies(praef::kursExportCodierung);
    return schreibeDatei(pfad, wahl, QStringLiteral("Kurs-Exportfehler"));
}
