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
    c->setCurrentIndex(zeile(schluessel, static_cast<int>(zeilen.size())));
    QObject::connect(c, &QComboBox::currentIndexChanged, c,
                     [schluessel](int nr) { Einstellungen::instanz().speichere(schluessel, nr); });
    return c;
}

int zeile(const ZahlSchluessel& schluessel, int anzahl)
{
    const int gespeichert = Einstellungen::instanz().lies(schluessel);
    return gespeichert >= 0 && gespeichert < anzahl ? gespeichert : anzahl - 1;
}

QComboBox* kodierung(const ZahlSchluessel& schluessel, QWidget* parent)
{
    return auswahl({QStringLiteral("UTF-8"), QStringLiteral("UTF-16"), QStringLiteral("Windows-1252")}, schluessel,
                   parent);
}

} // namespace exportregler
