/*
 * Makes the control for one option and places it in the column. The type of the preference key
 * picks the `regler` overload, and `fuegeHinzu` then decides by the finished widget where it goes.
 */
#include "Exportregler.h"

#include "Praeferenzbindung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace exportregler {

QStringList kodierungen()
{
    return {QStringLiteral("UTF-8"), QStringLiteral("UTF-16"), QStringLiteral("Windows-1252")};
}

QWidget* regler(const FlagSchluessel& schluessel, const QString& text, const QStringList&, QWidget* parent)
{
    return praeferenzbindung::flag(parent, schluessel, text);
}

QWidget* regler(const ZahlSchluessel& schluessel, const QString&, const QStringList& zeilen, QWidget* parent)
{
    // The list is empty when the caller's `Auswahlzeilen` has no entry for this preference.
    if (zeilen.isEmpty())
        return praeferenzbindung::zahl(parent, schluessel);
    return praeferenzbindung::wahl(parent, schluessel, zeilen);
}

void fuegeHinzu(QWidget* regler, const QString& text, QVBoxLayout* spalte, QFormLayout*& form)
{
    if (qobject_cast<QCheckBox*>(regler)) {
        spalte->addWidget(regler);
        // `form` is the caller's pointer: clearing it makes the next labelled control open a new
        // form below this check box, which keeps the table's order on screen.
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
