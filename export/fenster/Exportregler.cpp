#include "Exportregler.h"

#include "Einstellungen.h"

#include <QCheckBox>
#include <QComboBox>

namespace exportregler {

QCheckBox* schalter(const QString& text, const FlagSchluessel& schluessel, QWidget* parent)
{
    auto* c = new QCheckBox(text, parent);
    c->setChecked(Einstellungen::instanz().lies(schluessel));
    QObject::connect(c, &QCheckBox::toggled, c,
                     [schluessel](bool an) { Einstellungen::instanz().speichere(schluessel, an); });
    return c;
}

QComboBox* auswahl(const QStringList& zeilen, const ZahlSchluessel& schluessel, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->addItems(zeilen);
    const int gespeichert = Einstellungen::instanz().lies(schluessel);
    c->setCurrentIndex(gespeichert >= 0 && gespeichert < zeilen.size() ? gespeichert : zeilen.size() - 1);
    QObject::connect(c, &QComboBox::currentIndexChanged, c,
                     [schluessel](int zeile) { Einstellungen::instanz().speichere(schluessel, zeile); });
    return c;
}

QComboBox* zweiWege(const QString& nein, const QString& ja, const FlagSchluessel& schluessel, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->addItems({nein, ja});
    c->setCurrentIndex(Einstellungen::instanz().lies(schluessel) ? 1 : 0);
    QObject::connect(c, &QComboBox::currentIndexChanged, c,
                     [schluessel](int zeile) { Einstellungen::instanz().speichere(schluessel, zeile == 1); });
    return c;
}

QComboBox* kodierung(const ZahlSchluessel& schluessel, QWidget* parent)
{
    return auswahl({QStringLiteral("UTF-8"), QStringLiteral("UTF-16"), QStringLiteral("Windows-1252")}, schluessel,
                   parent);
}

} // namespace exportregler
