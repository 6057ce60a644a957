/*
 * Builds controls that are tied to a preference for as long as they live. Each control has a
 * function that reads the preference into it; this runs once at the start and is then registered
 * with Einstellungen to follow later changes. Input goes the other way through schreibe(). Signals
 * are blocked while reading, so that a value just shown is not written again. The controls keep a
 * reference to their key, which therefore has to outlive them.
 */
#include "Praeferenzbindung.h"

#include "Regelwerte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

#include <algorithm>

namespace praeferenzbindung {

// Returns false after telling the user that saving failed. The changed value is not taken back
// here; as the message says, it holds until the program ends.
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
    // Without a range of its own the number runs from 0 to 99999, and an upper limit of 100000 or
    // more is cut to 99999. A range of 1 to 40 is taken as it is.
    feld->setRange(p.hatBereich() ? p.min : 0, p.hatBereich() && p.max < 100000 ? p.max : 99999);
    const auto lies = [feld, &p] {
        const QSignalBlocker sperre(feld);
        feld->setValue(Einstellungen::instanz().lies(p));
    };
    lies();
    Einstellungen::instanz().beobachte(feld, p, lies);
    // The preference is written once the number is entered, not once per digit.
    feld->setKeyboardTracking(false);
    QObject::connect(feld, &QSpinBox::valueChanged, feld, [feld, &p](int wert) {
        // The window is looked up when the value changes, because the field may be put into its
        // final window after it was built.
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

// Shows a number as a switch: anything but 0 is on. A stored 5 appears checked and stays 5 until
// the box is toggled; switching off writes 0 and switching on again writes 1, not 5.
QCheckBox* zahlAlsFlag(QWidget* eltern, const ZahlSchluessel& p, const QString& text)
{
    auto* box = new QCheckBox(text, eltern);
    const auto lies = [box, &p] {
        const QSignalBlocker sperre(box);
        box->setChecked(Einstellungen::instanz().lies(p) != 0);
    };
    lies();
    Einstellungen::instanz().beobachte(box, p, lies);
    QObject::connect(box, &QCheckBox::toggled, box, [box, &p](bool an) { schreibe(box->window(), p, an ? 1 : 0); });
    return box;
}

// The type of key held in the variant picks the control. For a number, schalter chooses between a
// check box and a number field. The result is null if the key is none of the three types.
QWidget* steuerelement(QWidget* eltern, const Optionsschluessel& schluessel, const QString& text, bool schalter)
{
    if (const auto* f = std::get_if<const FlagSchluessel*>(&schluessel))
        return flag(eltern, **f, text);
    if (const auto* z = std::get_if<const ZahlSchluessel*>(&schluessel))
        return schalter ? static_cast<QWidget*>(zahlAlsFlag(eltern, **z, text)) : zahl(eltern, **z);
    // The parameter text hides the function of the same name, hence the qualified call.
    if (const auto* t = std::get_if<const TextSchluessel*>(&schluessel))
        return praeferenzbindung::text(eltern, **t);
    return nullptr;
}

QWidget* regel(QWidget* eltern, const Praeferenz& praeferenz)
{
    // The general rules are searched first, then the course rules. A preference found in neither
    // table gives null, which the caller has to expect.
    if (const auto* zeile = optionen::zeile(Regelwerte::tabelle(), praeferenz))
        return steuerelement(eltern, *zeile);
    const auto* zeile = optionen::zeile(Regelwerte::kurstabelle(), praeferenz);
    return zeile ? steuerelement(eltern, *zeile) : nullptr;
}

// The preference holds the index of the chosen row, so the order of zeilen is part of what is
// stored. There must be at least one row, since the limits of the clamp are 0 and the count less
// 1.
QComboBox* wahl(QWidget* eltern, const ZahlSchluessel& p, const QStringList& zeilen)
{
    auto* feld = new QComboBox(eltern);
    feld->addItems(zeilen);
    const auto lies = [feld, &p] {
        const QSignalBlocker sperre(feld);
        // With three rows a stored 7 shows the last row, index 2, and a stored -1 the first. The
        // stored number itself stays as it is until another row is chosen.
        feld->setCurrentIndex(std::clamp(Einstellungen::instanz().lies(p), 0, feld->count() - 1));
    };
    lies();
    Einstellungen::instanz().beobachte(feld, p, lies);
    QObject::connect(feld, &QComboBox::currentIndexChanged, feld, [feld, &p](int zeile) {
        if (Einstellungen::instanz().lies(p) != zeile)
            schreibe(feld->window(), p, zeile);
    });
    return feld;
}

QLineEdit* text(QWidget* eltern, const TextSchluessel& p, Textpruefung fehler)
{
    auto* feld = new QLineEdit(eltern);
    const auto lies = [feld, &p] {
        const QSignalBlocker sperre(feld);
        feld->setText(Einstellungen::instanz().lies(p));
    };
    lies();
    Einstellungen::instanz().beobachte(feld, p, lies);
    // The text is checked and written when the field is left or Enter is pressed. Without a check
    // function any text is accepted; otherwise an empty reason means that the text is valid.
    QObject::connect(feld, &QLineEdit::editingFinished, feld, [feld, &p, fehler, lies] {
        const QString neu = feld->text();
        if (neu == Einstellungen::instanz().lies(p))
            return;
        const QString grund = fehler ? fehler(neu) : QString();
        if (grund.isEmpty()) {
            schreibe(feld->window(), p, neu);
            return;
        }
        // Shown again before the message takes the focus, so that leaving the field ends here.
        lies();
        QMessageBox::warning(feld->window(), QStringLiteral("Ungültige Eingabe"), grund);
    });
    return feld;
}

} // namespace praeferenzbindung
