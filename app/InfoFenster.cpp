/*
 * Shows the sizes of a school's relations in a dialog, one row for each pair of label and number.
 * `zeilen` gathers the pairs and the constructor turns them into labels at once, so the school is
 * not kept and later changes do not reach an open sheet. The school must not be null, as `zeilen`
 * reads it directly.
 */
#include "InfoFenster.h"

#include "Records.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Takes any relation with a `size` and narrows it to the int that the pairs hold.
template <class Menge>
int zahl(const Menge& menge)
{
    return static_cast<int>(menge.size());
}
} // namespace

InfoFenster::InfoFenster(const Schule* schule, QWidget* hauptFenster) : QDialog(hauptFenster)
{
    setWindowTitle(QStringLiteral("Info"));
    auto* layout = new QVBoxLayout(this);
    auto* felder = new QFormLayout;
    for (const auto& [text, wert] : zeilen(schule)) {
        auto* feld = new QLabel(QString::number(wert), this);
        feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Lets the user mark a number with the mouse and copy it.
        feld->setTextInteractionFlags(Qt::TextSelectableByMouse);
        felder->addRow(text + QLatin1Char(':'), feld);
    }
    layout->addLayout(felder);
    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    // As the default button, it also answers the Enter key.
    ok->setDefault(true);
    // The 1 equals `QDialog::Accepted` and is what `exec` returns to the caller.
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    layout->addWidget(knoepfe);
}

std::vector<std::pair<QString, int>> InfoFenster::zeilen(const Schule* schule)
{
    // The order here is the order on the sheet. Labels stand without a colon, which the
    // constructor adds.
    return {
        {QStringLiteral("Lehrer"), zahl(schule->lehrer())},
        {QStringLiteral("Klassen"), zahl(schule->klassen())},
        {QStringLiteral("Kopplungen"), zahl(schule->kopplungen())},
        {QStringLiteral("Fächer"), zahl(schule->faecher())},
        {QStringLiteral("Räume"), zahl(schule->raeume())},
        {QStringLiteral("UV-Tabellen"), zahl(schule->uvs())},
        {QStringLiteral("Kurse"), zahl(schule->kurse())},
        {QStringLiteral("Gesetzte Stunden"), zahl(schule->setzungen())},
        {QStringLiteral("Vertretungen"), zahl(schule->vertretung())},
        {QStringLiteral("Fehlzeiten"), zahl(schule->fehle())},
        {QStringLiteral("Vertretungsbemerkungen"), zahl(schule->vBemerkung())},
        {QStringLiteral("Allgemeine Bemerkungen"), zahl(schule->vBemAllg())},
        {QStringLiteral("Fehlgründe"), zahl(schule->vGrund())},
        {QStringLiteral("Automatiktabellen"), zahl(schule->automatik())},
        {QStringLiteral("Kombinationen"), zahl(schule->kombis())},
        {QStringLiteral("Stundenzahlen"), zahl(schule->stunden())},
        {QStringLiteral("Sperrungen"), zahl(schule->sperrungen())},
        {QStringLiteral("Zeiten"), zahl(schule->zeiten())},
        {QStringLiteral("Planversionen"), schule->maximaleWochen()},
    };
}
