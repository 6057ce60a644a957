#include "Exportregler.h"

#include "Einstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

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

QSpinBox* zahl(const ZahlSchluessel& schluessel, QWidget* parent)
{
    auto* feld = new QSpinBox(parent);
    feld->setRange(schluessel.min, schluessel.max);
    feld->setValue(Einstellungen::instanz().lies(schluessel));
    QObject::connect(feld, &QSpinBox::valueChanged, feld,
                     [schluessel](int wert) { Einstellungen::instanz().speichere(schluessel, wert); });
    return feld;
}

QStringList kodierungen()
{
    return {QStringLiteral("UTF-8"), QStringLiteral("UTF-16"), QStringLiteral("Windows-1252")};
}

QWidget* regler(const FlagSchluessel& schluessel, const QString& text, const QStringList&, QWidget* parent)
{
    return schalter(text, schluessel, parent);
}

QWidget* regler(const ZahlSchluessel& schluessel, const QString&, const QStringList& zeilen, QWidget* parent)
{
    if (zeilen.isEmpty())
        return zahl(schluessel, parent);
    return auswahl(zeilen, schluessel, parent);
}

void fuegeHinzu(QWidget* regler, const QString& text, QVBoxLayout* spalte, QFormLayout*& form)
{
    if (qobject_cast<QCheckBox*>(regler)) {
        spalte->addWidget(regler);
        form = nullptr;
        return;
    }
    if (!form) {
        form = new QFormLayout;
        spalte->addLayout(form);
    }
    form->addRow(text, regler);
}

} // namespace exportregler
