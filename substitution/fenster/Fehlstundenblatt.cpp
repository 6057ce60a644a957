#include "Fehlstundenblatt.h"

#include "Records.h"

#include "Einstellungen.h"
#include "Fehlbearbeitung.h"
#include "Kalender.h"
#include "Praeferenzbindung.h"
#include "Vertretungsaktionen.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {
QDialogButtonBox* knoepfe(QDialog* dialog)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

QString kurzesDatum(const QDate& d)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(d, QLocale::ShortFormat);
}
} // namespace

Fehlstundenblatt::Fehlstundenblatt(Schule* schule, Fehl* fehl, QWidget* parent)
    : QDialog(parent)
    , schule_(schule)
    , fehl_(fehl)
{
    setWindowTitle(QStringLiteral("Fehlstunden"));
    auto* layout = new QVBoxLayout(this);
    const QDate tag = fehl ? fehl->datum() : Kalender::heute();
    layout->addWidget(new QLabel(fehl && fehl->planelement()
                                     ? QStringLiteral("%1\nfehlt am\n%2").arg(fehl->planelement()->kuerzel(), kurzesDatum(tag))
                                     : QStringLiteral("Fehlstunden\nfür neue\nFehlzeiten"),
                                 this));
    const std::vector<Zeit*> zeiten = schule->zeitenFuerWoche(schule->versionAnDatum(tag));
    for (int h = 1; h <= 16; ++h) {
        const QString text = h <= static_cast<int>(zeiten.size()) ? zeiten[static_cast<std::size_t>(h - 1)]->text()
                                                                  : QStringLiteral("%1. Stunde").arg(h);
        boxen_[static_cast<std::size_t>(h - 1)] = new QCheckBox(text, this);
        layout->addWidget(boxen_[static_cast<std::size_t>(h - 1)]);
    }
    layout->addWidget(knoepfe(this));
    setzeMaske(fehl ? fehl->maske() : Einstellungen::instanz().lies(praef::fehlZeiten) & 0xFFFF);
}

int Fehlstundenblatt::maske() const
{
    int m = 0;
    for (int h = 1; h <= 16; ++h)
        if (boxen_[static_cast<std::size_t>(h - 1)]->isChecked())
            m |= Fehlbearbeitung::bit(h);
    return m;
}

void Fehlstundenblatt::setzeMaske(int maske)
{
    for (int h = 1; h <= 16; ++h)
        boxen_[static_cast<std::size_t>(h - 1)]->setChecked(maske & Fehlbearbeitung::bit(h));
}

void Fehlstundenblatt::uebernimm()
{
    if (!fehl_) {
        praeferenzbindung::schreibe(parentWidget(), praef::fehlZeiten, maske());
        return;
    }
    vertretungsaktion::fehlstundenSetzen(fehl_, maske());
}

FehltBisBlatt::FehltBisBlatt(Fehl* fehl, QWidget* parent)
    : QDialog(parent)
    , fehl_(fehl)
{
    setWindowTitle(QStringLiteral("Fehlt bis"));
    auto* layout = new QVBoxLayout(this);
    auto* info = new QLabel(this);
    datum_ = new QDateEdit(fehl->fehltBis(), this);
    datum_->setCalendarPopup(true);
    datum_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    datum_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    datum_->setDateRange(fehl->datum(), fehl->fehltBisMax());
    const auto infoText = [info, fehl](const QDate& d) {
        info->setText(QStringLiteral("%1\nfehlt bis\n%2")
                          .arg(fehl->planelement() ? fehl->planelement()->kuerzel() : QString(),
                               QLocale(QLocale::German, QLocale::Germany).toString(d, QLocale::ShortFormat)));
    };
    infoText(datum_->date());
    connect(datum_, &QDateEdit::dateChanged, this, infoText);
    layout->addWidget(info);
    layout->addWidget(datum_);
    layout->addWidget(knoepfe(this));
}

QDate FehltBisBlatt::bis() const
{
    return datum_->date();
}

void FehltBisBlatt::setzeBis(const QDate& bis)
{
    datum_->setDate(bis);
}

void FehltBisBlatt::uebernimm()
{
    vertretungsaktion::fehltBis(fehl_, bis());
}
