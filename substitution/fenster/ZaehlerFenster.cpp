/*
 * Shows each teacher's two substitution counters in a table and writes typed values back as whole
 * parts of a lesson. The table is refilled from the school after each change, and edits and resets
 * go through the shared substitution actions instead of touching the teachers here. Rows carry no
 * teacher of their own: filling and editing both sort by number, and the row index is the link
 * between them. A flag keeps the filling itself from being taken for typing.
 */
#include "ZaehlerFenster.h"

#include "Records.h"

#include "Fensterkennung.h"
#include "Fensteroeffner.h"
#include "NachNr.h"
#include "VStdTransformer.h"
#include "Vertretungsaktionen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

namespace {
// The largest counter a document file keeps.
constexpr double groessterZaehler = 1'000'000'000;
} // namespace

ZaehlerFenster::ZaehlerFenster(Schule* schule, QWidget* parent)
    : Dokumentfenster(schule, parent)
{
    setzeTitel(QStringLiteral("Vertretene Stunden"));
    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    tabelle_ = new QTableWidget(0, 3, mitte);
    tabelle_->setHorizontalHeaderLabels(
        {QStringLiteral("Lehrer"), QStringLiteral("Vertretungsstunden 1"), QStringLiteral("Vertretungsstunden 2")});
    tabelle_->verticalHeader()->hide();
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(tabelle_, 1);
    auto* knoepfe = new QHBoxLayout;
    for (int z = 1; z <= 2; ++z) {
        auto* b = new QPushButton(QStringLiteral("Zähler %1 zurücksetzen").arg(z), mitte);
        connect(b, &QPushButton::clicked, this, [this, z] { ruecksetzen(z); });
        knoepfe->addWidget(b);
    }
    knoepfe->addStretch();
    auto* drucken = new QPushButton(QStringLiteral("Drucken …"), mitte);
    connect(drucken, &QPushButton::clicked, this,
            [this] { fensteroeffner::schulfenster(this->schule(), fensterkennung::vStdDruck, {}); });
    knoepfe->addWidget(drucken);
    layout->addLayout(knoepfe);
    setCentralWidget(mitte);
    resize(420, 520);
    // Connected before the first fill, so that fill already raises the signal for every cell; the
    // flag set in liste() keeps it from writing the values back.
    connect(tabelle_, &QTableWidget::cellChanged, this, &ZaehlerFenster::geaendert);
    liste();
    // The heads are longer than any count: the columns take their width once, heads included.
    tabelle_->resizeColumnsToContents();
}

void ZaehlerFenster::aktualisiere(const store::ChangeSet&)
{
    liste();
}

void ZaehlerFenster::liste()
{
    // A school without a number format gets plain whole numbers.
    const VStdTransformer zahl(schule()->wertFormat().isEmpty() ? QStringLiteral("0") : schule()->wertFormat(),
                               schule()->teiler());
    const std::vector<Lehrer*> lehrer = nachNr(schule()->lehrer());
    fuelltGerade_ = true;
    tabelle_->setRowCount(static_cast<int>(lehrer.size()));
    for (std::size_t i = 0; i < lehrer.size(); ++i) {
        auto* name = new QTableWidgetItem(lehrer[i]->kuerzel());
        // Leaving out the editable flag keeps the teacher's name read-only; the counter cells keep
        // the default flags and can be typed in.
        name->setFlags(Qt::ItemIsEnabled);
        tabelle_->setItem(static_cast<int>(i), 0, name);
        tabelle_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(zahl.text(lehrer[i]->vStunden1())));
        tabelle_->setItem(static_cast<int>(i), 2, new QTableWidgetItem(zahl.text(lehrer[i]->vStunden2())));
    }
    fuelltGerade_ = false;
}

// Typed in lessons, kept in parts of the school's divisor; a text that is no number, or one too
// large to keep, is refused with a message and changes nothing.
void ZaehlerFenster::geaendert(int zeile, int spalte)
{
    if (fuelltGerade_ || spalte < 1)
        return;
    const std::vector<Lehrer*> lehrer = nachNr(schule()->lehrer());
    if (zeile < 0 || zeile >= static_cast<int>(lehrer.size()))
        return;
    // A copy of the text, since the refill below replaces the item it came from while the message
    // still quotes it.
    const QString text = tabelle_->item(zeile, spalte)->text();
    bool ok = false;
    // Read the German way, with a comma before the decimals, whatever the system's language.
    const double wert = QLocale(QLocale::German, QLocale::Germany).toDouble(text, &ok);
    // With a divisor of 4, "1,5" becomes 6 parts and "1,3" is rounded from 5.2 to 5. The lower
    // bound of 1 keeps a divisor of 0 from turning every entry into 0.
    const double teile = std::round(wert * std::max(1, schule()->teiler()));
    // The comparison is negated so that a NaN is refused too. The limit also lies within the range
    // of int, which the cast below relies on.
    if (!ok || !(std::abs(teile) <= groessterZaehler)) {
        liste();
        QMessageBox::warning(this, QStringLiteral("Vertretene Stunden"),
                             QStringLiteral("„%1“ ist keine gültige Zahl vertretener Stunden.").arg(text));
        return;
    }
    vertretungsaktion::zaehlerSetzen(lehrer[static_cast<std::size_t>(zeile)], spalte, static_cast<int>(teile));
}

void ZaehlerFenster::ruecksetzen(int zaehler)
{
    vertretungsaktion::zaehlerRuecksetzen(schule(), zaehler);
}
