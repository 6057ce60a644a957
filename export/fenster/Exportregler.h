#pragma once

#include "Optionstabelle.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <variant>

class QFormLayout;
class QVBoxLayout;
class QWidget;

// The controls of the export windows' options, each bound to its preference by the program's one
// binding (`praeferenzbindung`), laid out as the export windows lay them out.
namespace exportregler {

// The rows of an encoding's choice: UTF-8, UTF-16, Windows-1252, stored as 0, 1, 2.
QStringList kodierungen();

// The rows of the options whose number is a choice, by their preference.
using Auswahlzeilen = QHash<const Praeferenz*, QStringList>;

// The control of an option: a check box with its text for a flag, for a number a choice of
// `zeilen` or, without them, a number field; null for another kind, whose control its window makes.
QWidget* regler(const FlagSchluessel& schluessel, const QString& text, const QStringList& zeilen, QWidget* parent);
QWidget* regler(const ZahlSchluessel& schluessel, const QString& text, const QStringList& zeilen, QWidget* parent);
template <class T>
QWidget* regler(const Schluessel<T>&, const QString&, const QStringList&, QWidget*)
{
    return nullptr;
}

// Adds a check box to `spalte`, any other control beside its label to `form`, which starts anew
// below `spalte` when there is none or a check box came after it.
void fuegeHinzu(QWidget* regler, const QString& text, QVBoxLayout* spalte, QFormLayout*& form);

// Adds the controls of the table's options that have a label, in the table's order, to `spalte`:
// check boxes one under the other, every other control beside its label in a form. `form`, when
// given, takes those before the first check box.
template <class Wert>
void baue(const Optionstabelle<Wert>& tabelle, const Auswahlzeilen& zeilen, QVBoxLayout* spalte,
          QFormLayout* form, QWidget* parent)
{
    for (const Option<Wert>& option : tabelle) {
        if (option.text().isEmpty())
            continue;
        QWidget* r = std::visit(
            [&](const auto* schluessel) {
                return regler(*schluessel, option.text(), zeilen.value(&option.praeferenz()), parent);
            },
            option.schluessel());
        if (r)
            fuegeHinzu(r, option.text(), spalte, form);
    }
}

} // namespace exportregler
