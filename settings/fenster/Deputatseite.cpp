#include "Deputatseite.h"

#include "Einstellungen.h"
#include "Praeferenzbindung.h"
#include "Regelwerte.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr const auto& spaltenSchluessel = praef::depSpaltenAnzeige;

} // namespace

Deputatseite::Deputatseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , spalten_(new QButtonGroup(this))
    , von_(datum(praef::depStatistikVon))
    , bis_(datum(praef::depStatistikBis))
{
    auto* wahl = new QGroupBox(QStringLiteral("Spalten der Kurslisten"), this);
    auto* wl = new QVBoxLayout(wahl);
    const QString texte[] = {QStringLiteral("Spaltensatz 1"), QStringLiteral("Spaltensatz 2"),
                             QStringLiteral("Spaltensatz 3"), QStringLiteral("Spaltensatz 4"),
                             QStringLiteral("Spaltensatz 5 mit Statistik")};
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(texte[i], wahl);
        spalten_->addButton(r, i);
        wl->addWidget(r);
    }
    auto* zeitraum = new QGroupBox(QStringLiteral("Zeitraum der Statistik"), this);
    auto* zf = new QFormLayout(zeitraum);
    zf->addRow(Regelwerte::text(praef::depStatistikVon), von_);
    zf->addRow(Regelwerte::text(praef::depStatistikBis), bis_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wahl);
    layout->addWidget(zeitraum);
    layout->addStretch();
    connect(spalten_, &QButtonGroup::idClicked, this,
            [this](int zeile) { praeferenzbindung::schreibe(this, spaltenSchluessel, zeile); });
    Einstellungen::instanz().beobachte(this, spaltenSchluessel, [this] { aktualisiere(); });
}

QDateEdit* Deputatseite::datum(const DatumSchluessel& name)
{
    auto* feld = new QDateEdit(this);
    feld->setCalendarPopup(true);
    feld->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    connect(feld, &QDateEdit::dateChanged, this, [this, &name](const QDate& d) {
        if (bedient() && d != Einstellungen::instanz().lies(name))
            praeferenzbindung::schreibe(this, name, d);
    });
    return feld;
}

void Deputatseite::lade()
{
    if (QAbstractButton* b = spalten_->button(std::min(Einstellungen::instanz().lies(spaltenSchluessel), 4)))
        b->setChecked(true);
    von_->setDate(Einstellungen::instanz().lies(praef::depStatistikVon));
    bis_->setDate(Einstellungen::instanz().lies(praef::depStatistikBis));
}
