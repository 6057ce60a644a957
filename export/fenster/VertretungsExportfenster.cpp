#include "VertretungsExportfenster.h"

#include "Einstellungen.h"
#include "Exportoptionen.h"
#include "Exportpraeferenzen.h"
#include "Exportregler.h"
#include "Kalender.h"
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

namespace {

QDate gespeichert(const DatumSchluessel& schluessel)
{
    const QDate d = Einstellungen::instanz().lies(schluessel);
    return d.isValid() ? d : Kalender::heute();
}

bool nurEinTag()
{
    return Einstellungen::instanz().lies(praef::vertrExportEinTag) == 0;
}

} // namespace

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
    einTag_ =
        praeferenzbindung::wahl(mitte, praef::vertrExportEinTag, {QStringLiteral("Ein Tag"), QStringLiteral("Zeitraum")});
    form->addRow(QStringLiteral("Umfang:"), einTag_);
    von_ = new TavoPicker(mitte);
    bis_ = new TavoPicker(mitte);
    for (TavoPicker* p : {von_, bis_}) {
        p->setCalendarPopup(true);
        p->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    von_->setDate(gespeichert(praef::vertrExportVon));
    bis_->setDate(gespeichert(praef::vertrExportBis));
    // From the start, not only after the first change: a range may not turn round.
    grenzen();
    form->addRow(QStringLiteral("Von:"), von_);
    form->addRow(QStringLiteral("Bis:"), bis_);
    auto* knopf = new QPushButton(QStringLiteral("Exportieren …"), mitte);
    knopf->setDefault(true);
    spalte->addWidget(knopf, 0, Qt::AlignRight);
    spalte->addWidget(meldung());
    setCentralWidget(mitte);
    connect(von_, &QDateEdit::dateChanged, this, [this] { datumsAction(von_); });
    connect(bis_, &QDateEdit::dateChanged, this, [this] { datumsAction(bis_); });
    // The dates follow the choice of one day or a range, also when another window makes it.
    Einstellungen::instanz().beobachte(this, praef::vertrExportEinTag, [this] { einTagAction(); });
    connect(knopf, &QPushButton::clicked, this, &Exportstartfenster::exportierenAction);
}

// In a range the first day never passes the last; for one day the pickers move freely.
void VertretungsExportfenster::grenzen()
{
    const QSignalBlocker a(von_);
    const QSignalBlocker b(bis_);
    if (nurEinTag()) {
        von_->setMaximumDate(QDate(2099, 12, 31));
        bis_->setMinimumDate(QDate(2013, 1, 1));
    } else {
        von_->setMaximumDate(bis_->date());
        bis_->setMinimumDate(von_->date());
    }
}

void VertretungsExportfenster::speichereDaten()
{
    Einstellungen& e = Einstellungen::instanz();
    e.setze(praef::vertrExportVon, von_->date());
    e.setze(praef::vertrExportBis, bis_->date());
    praeferenzbindung::sichere(this);
}

void VertretungsExportfenster::datumsAction(TavoPicker* geaendert)
{
    if (nurEinTag()) {
        TavoPicker* anderer = geaendert == von_ ? bis_ : von_;
        const QSignalBlocker b(anderer);
        anderer->setDate(geaendert->date());
    }
    grenzen();
    speichereDaten();
}

void VertretungsExportfenster::einTagAction()
{
    grenzen();
    if (nurEinTag()) {
        const QSignalBlocker b(bis_);
        bis_->setDate(von_->date());
    }
    speichereDaten();
}

Vertretungsexport::Wahl VertretungsExportfenster::wahl() const
{
    Vertretungsexport::Wahl wahl = exportoptionen::vertretungen();
    wahl.istFerien = schule()->regeln().istFerien;
    return wahl;
}
