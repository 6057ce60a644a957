#include "Praeferenzbindung.h"

#include "Einstellungen.h"
#include "Praeferenz.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QSpinBox>

#include <stdexcept>

namespace praeferenzbindung {

namespace {

const Praeferenz& deklariert(const QString& name)
{
    const Praeferenz* p = Praeferenzen::finde(name);
    if (!p)
        throw std::logic_error("Einstellung ohne Vereinbarung: " + name.toStdString());
    return *p;
}

} // namespace

bool schreibe(QWidget* fenster, const QString& name, const QVariant& wert)
{
    Einstellungen::instanz().setzeWert(name, wert);
    return sichere(fenster);
}

bool sichere(QWidget* fenster)
{
    if (Einstellungen::instanz().sichern())
        return true;
    QMessageBox::warning(fenster, QStringLiteral("Einstellung nicht gesichert"),
                         QStringLiteral("Die Einstellungen konnten nicht gesichert werden. Die Änderung gilt nur "
                                        "bis zum Ende des Programms."));
    return false;
}

QSpinBox* zahl(QWidget* eltern, const QString& name)
{
    const Praeferenz& p = deklariert(name);
    auto* feld = new QSpinBox(eltern);
    feld->setRange(p.hatBereich() ? p.min : 0, p.hatBereich() && p.max < 100000 ? p.max : 99999);
    const auto lies = [feld, name] {
        const QSignalBlocker sperre(feld);
        feld->setValue(Einstellungen::instanz().zahl(name));
    };
    lies();
    Einstellungen::instanz().beobachte(feld, name, lies);
    // The preference is written once the number is entered, not once per digit.
    feld->setKeyboardTracking(false);
    QObject::connect(feld, &QSpinBox::valueChanged, feld, [feld, name](int wert) {
        if (Einstellungen::instanz().zahl(name) != wert)
            schreibe(feld->window(), name, wert);
    });
    return feld;
}

QCheckBox* flag(QWidget* eltern, const QString& name, const QString& text)
{
    deklariert(name);
    auto* box = new QCheckBox(text, eltern);
    const auto lies = [box, name] {
        const QSignalBlocker sperre(box);
        box->setChecked(Einstellungen::instanz().flag(name));
    };
    lies();
    Einstellungen::instanz().beobachte(box, name, lies);
    QObject::connect(box, &QCheckBox::toggled, box, [box, name](bool an) { schreibe(box->window(), name, an); });
    return box;
}

} // namespace praeferenzbindung
