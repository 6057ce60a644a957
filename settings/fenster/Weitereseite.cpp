/*
 * Builds the pane from the table of Weitereeinstellungen: one box per group, one control per row
 * and a note where a row has one. Controls and notes are named after the preference's key, and the
 * lookups find them by that name, so no members are kept for them. A note is filled anew when its
 * number changes, through an observer, and when the school changes, through lade().
 */
#include "Weitereseite.h"

#include "Praeferenzbindung.h"
#include "Weitereeinstellungen.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

Weitereseite::Weitereseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
{
    auto* raster = new QGridLayout(this);
    const auto& gruppen = weitereeinstellungen::gruppen();
    for (std::size_t nr = 0; nr < gruppen.size(); ++nr) {
        // The groups fill two columns side by side, one under the other.
        auto* kasten = new QGroupBox(gruppen[nr].titel, this);
        auto* form = new QFormLayout(kasten);
        // Group 2, the third one, goes to row 1, column 0.
        raster->addWidget(kasten, static_cast<int>(nr / 2), static_cast<int>(nr % 2));
        for (const Option<>* zeile : weitereeinstellungen::zeilen(gruppen[nr])) {
            QWidget* feld = praeferenzbindung::steuerelement(kasten, *zeile);
            feld->setObjectName(zeile->praeferenz().schluessel());
            // A check box carries its text itself; the other controls need it as a label in front.
            if (qobject_cast<QCheckBox*>(feld))
                form->addRow(feld);
            else
                form->addRow(zeile->text(), feld);
            if (weitereeinstellungen::hinweis(*zeile))
                form->addRow(QString(), baueHinweis(*zeile, kasten));
        }
    }
    // The row after the last box takes the spare height, so the boxes stay together at the top.
    raster->setRowStretch(raster->rowCount(), 1);
}

QLabel* Weitereseite::baueHinweis(const Option<>& zeile, QWidget* eltern)
{
    auto* notiz = new QLabel(eltern);
    // The suffix keeps the note's name apart from that of its control, which is the bare key.
    notiz->setObjectName(zeile.praeferenz().schluessel() + QStringLiteral("Hinweis"));
    notiz->setWordWrap(true);
    // Two lines kept free, so that the rows below stay put while the note comes and goes.
    notiz->setMinimumHeight(2 * notiz->fontMetrics().lineSpacing());
    notiz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zeigeHinweis(notiz, zeile);
    // The observer is bound to the note and keeps zeile by reference, so the row must come from a
    // lasting table and not from a local copy.
    Einstellungen::instanz().beobachte(notiz, zeile.praeferenz(), [this, notiz, &zeile] { zeigeHinweis(notiz, zeile); });
    return notiz;
}

QWidget* Weitereseite::steuerelement(const QString& name) const
{
    // Searches nested children as well, since the controls sit inside the group boxes. An unknown
    // name gives null.
    return findChild<QWidget*>(name);
}

QLabel* Weitereseite::hinweis(const QString& name) const
{
    return findChild<QLabel*>(name + QStringLiteral("Hinweis"));
}

// The school changed: the notes speak of it as it is now.
void Weitereseite::lade()
{
    for (const Option<>* zeile : weitereeinstellungen::alle())
        if (QLabel* notiz = hinweis(zeile->praeferenz().schluessel()))
            zeigeHinweis(notiz, *zeile);
}

// Meant for rows with a note, whose key must be that of a number: std::get throws for another
// type, and the function from hinweis() is called without a test for null.
void Weitereseite::zeigeHinweis(QLabel* notiz, const Option<>& zeile) const
{
    const int zahl = Einstellungen::instanz().lies(*std::get<const ZahlSchluessel*>(zeile.schluessel()));
    notiz->setText(weitereeinstellungen::hinweis(zeile)(*schule(), zahl));
}
