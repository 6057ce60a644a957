/*
 * Edits the colours of the style sheet through their stored preferences. A click on a colour
 * button stores that one colour, the "Standard" button stores the default set, and after either
 * change zeige() paints the buttons from what exportoptionen::farben() reads back. The sheet
 * itself is written in okAction(), so cancelling leaves the sheet as it was but keeps the colours
 * already picked in the preferences.
 */
#include "Farbendialog.h"

#include "Einstellungen.h"
#include "Exportoptionen.h"
#include "Exportpraeferenzen.h"
#include "Praeferenzbindung.h"
#include "Stilvorlage.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The index ties three lists together: the same n picks the label here, the preference in
// schluessel() and the entry of farben(), so their orders must agree.
const char* const namen[Stilvorlage::farbAnzahl] = {
    "Überschriften", "Änderungen", "Geplant", "Pfeil", "Hintergrund", "Vertretung", "Bemerkung", "Rahmen"};

const TextSchluessel& schluessel(int n)
{
    return praef::htmlFarben[static_cast<std::size_t>(n)];
}

} // namespace

Farbendialog::Farbendialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("HTML-Farben"));
    auto* spalte = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (int n = 0; n < Stilvorlage::farbAnzahl; ++n) {
        auto* feld = new QPushButton(this);
        feld->setFixedWidth(120);
        connect(feld, &QPushButton::clicked, this, [this, n] {
            const QColor alt(QLatin1Char('#') + exportoptionen::farben()[n]);
            const QColor neu = QColorDialog::getColor(alt, this, QString::fromUtf8(namen[n]));
            // A cancelled colour dialog gives an invalid colour; the stored one then stays.
            if (!neu.isValid())
                return;
            // Colours are stored without '#' and in capitals: name() gives "#ff8000", stored as
            // "FF8000". The '#' is put back wherever a colour is shown.
            praeferenzbindung::schreibe(this, schluessel(n), neu.name().mid(1).toUpper());
            zeige();
        });
        felder_ << feld;
        form->addRow(QStringLiteral("%1 (%2):").arg(QString::fromUtf8(namen[n])).arg(n + 1), feld);
    }
    spalte->addLayout(form);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* standard = knoepfe->addButton(QStringLiteral("Standard"), QDialogButtonBox::ResetRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &Farbendialog::okAction);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(standard, &QPushButton::clicked, this, &Farbendialog::standardAction);
    spalte->addWidget(knoepfe);
    zeige();
}

void Farbendialog::zeige()
{
    const QStringList f = exportoptionen::farben();
    for (int n = 0; n < felder_.size(); ++n) {
        felder_[n]->setText(QLatin1Char('#') + f[n]);
        felder_[n]->setStyleSheet(QStringLiteral("background-color: #%1;").arg(f[n]));
    }
}

void Farbendialog::standardAction()
{
    const QStringList f = Stilvorlage::standardFarben();
    for (int n = 0; n < Stilvorlage::farbAnzahl; ++n)
        Einstellungen::instanz().setze(schluessel(n), f[n]);
    praeferenzbindung::sichere(this);
    zeige();
}

void Farbendialog::okAction()
{
    const std::optional<QString> text = Stilvorlage::lade();
    // Either a sheet that can't be loaded or one whose marks don't fit leaves `neu` empty, and
    // nothing is saved.
    const std::optional<QString> neu = text ? Stilvorlage::mitFarben(*text, exportoptionen::farben()) : std::nullopt;
    if (!neu) {
        QMessageBox::critical(this, QStringLiteral("Die Farben wurden nicht übernommen."),
                              QStringLiteral("Im Stylesheet muss jede der Marken /*1*/ bis /*8*/ genau zweimal stehen. "
                                             "Das Stylesheet ist unverändert; es lässt sich im Stylesheet-Editor "
                                             "berichtigen oder auf den Standard zurücksetzen."));
        reject();
        return;
    }
    const QString fehler = Stilvorlage::speichere(*neu);
    if (!fehler.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("Die Farben wurden nicht übernommen."), fehler);
        reject();
        return;
    }
    accept();
}
