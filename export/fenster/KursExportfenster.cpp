/*
 * Sets up the start window of the course export and supplies its options. The constructor hands
 * the formats, the preference of the file kind and the titles to the base. Choosing the file
 * starts in the base's exportierenAction().
 */
#include "KursExportfenster.h"

#include "Exportoptionen.h"
#include "Exportpraeferenzen.h"
#include "Exportregler.h"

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
    spalte->addLayout(form);
    // The option rows go into the same form as the file kind, so their labels and fields line up.
    baue(exportoptionen::kurstabelle(), {{&praef::kursExportCodierung, kodierungen()}}, spalte, form, mitte);
    auto* knopf = new QPushButton(QStringLiteral("Exportieren …"), mitte);
    knopf->setDefault(true);
    spalte->addWidget(knopf, 0, Qt::AlignRight);
    spalte->addWidget(meldung());
    setCentralWidget(mitte);
    connect(knopf, &QPushButton::clicked, this, &Exportstartfenster::exportierenAction);
}

// Read from the preferences at each call, so a control changed since the last export counts.
Kursexport::Wahl KursExportfenster::wahl() const
{
    return exportoptionen::kurse();
}
