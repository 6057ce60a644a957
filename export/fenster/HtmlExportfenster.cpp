#include "HtmlExportfenster.h"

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
    baue(exportoptionen::planseitentabelle(), {{&praef::htmlExportCodierung, kodierungen()}}, spalte, nullptr, mitte);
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
    const QString fehler = seitenexport::fuehreAus(*schule(), exportoptionen::planseiten(*schule()), ordner);
    if (!fehler.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("Die HTML-Pläne wurden nicht vollständig gespeichert."), fehler);
        return false;
    }
    meldung()->setText(QStringLiteral("Fertig. Die Daten sind gespeichert."));
    return true;
}
