/*
 * Ties spin boxes and check boxes to stored preferences in both directions. Each control reads its
 * value once, registers the same reading function as observer, and writes back through the shared
 * template, which saves and reports a failure. The controls keep a reference to the key, so the
 * key must outlive them.
 */
#include "Praeferenzbindung.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QSpinBox>

namespace praeferenzbindung {

bool sichere(QWidget* fenster)
{
    if (Einstellungen::instanz().sichern())
        return true;
    QMessageBox::warning(fenster, QStringLiteral("Einstellung nicht gesichert"),
                         QStringLiteral("Die Einstellungen konnten nicht gesichert werden. Die Änderung gilt nur "
                                        "bis zum Ende des Programms."));
    return false;
}

QSpinBox* zahl(QWidget* eltern, const ZahlSchluessel& p)
{
    auto* feld = new QSpinBox(eltern);
    // Without a declared range the field takes 0 to 99999; a declared maximum of 100000 or more is
    // cut to 99999 too.
    feld->setRange(p.hatBereich() ? p.min : 0, p.hatBereich() && p.max < 100000 ? p.max : 99999);
    const auto lies = [feld, &p] {
        // Blocked so that showing a stored value does not count as input and get written again.
        const QSignalBlocker sperre(feld);
        feld->setValue(Einstellungen::instanz().lies(p));
    };
    lies();
    Einstellungen::instanz().beobachte(feld, p, lies);
    // The preference is written once the number is entered, not once per digit.
    feld->setKeyboardTracking(false);
    QObject::connect(feld, &QSpinBox::valueChanged, feld, [feld, &p](int wert) {
        // A value that is already stored causes no further save.
        if (Einstellungen::instanz().lies(p) != wert)
            schreibe(feld->window(), p, wert);
    });
    return feld;
}

QCheckBox* flag(QWidget* eltern, const FlagSchluessel& p, const QString& text)
{
    auto* box = new QCheckBox(text, eltern);
    const auto lies = [box, &p] {
        const QSignalBlocker sperre(box);
        box->setChecked(Einstellungen::instanz().lies(p));
    };
    lies();
    Einstellungen::instanz().beobachte(box, p, lies);
    QObject::connect(box, &QCheckBox::toggled, box, [box, &p](bool an) { schreibe(box->window(), p, an); });
    return box;
}

} // namespace praeferenzbindung
