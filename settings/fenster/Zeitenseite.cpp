/*
 * Shows the period numbers and titles of the plan version chosen in the spin box and writes an
 * edited title back to the school. lade() fills the table, and both signal handlers ask bedient()
 * first and do nothing when it is false. An edit finds its Zeit through the version in the spin
 * box and the number in the row's first cell.
 */
#include "Zeitenseite.h"

#include "Praeferenzbindung.h"
#include "Records.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

Zeitenseite::Zeitenseite(Schule* schule, QWidget* parent)
    : Einstellungsseite(schule, parent)
    , woche_(new QSpinBox(this))
    , tabelle_(new QTableWidget(0, 2, this))
{
    tabelle_->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Zeit")});
    tabelle_->verticalHeader()->hide();
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    tabelle_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tabelle_->setMinimumSize(280, 420);

    QWidget* zeitenAlle = praeferenzbindung::regel(this, praef::zeitenInAlleVersionen);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Planversion:"), woche_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(tabelle_);
    layout->addWidget(zeitenAlle);

    connect(woche_, &QSpinBox::valueChanged, this, [this] {
        if (bedient())
            aktualisiere();
    });
    connect(tabelle_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Column 0 is the key for the lookup below, so a change there is never taken as a title.
        if (!bedient() || item->column() != 1)
            return;
        const int nr = tabelle_->item(item->row(), 0)->text().toInt();
        Zeit* z = this->schule()->zeitInWoche(woche_->value(), nr);
        // A number without a Zeit in this version is skipped, and an unchanged text makes no
        // change.
        if (z && z->text() != item->text())
            aendere(QStringLiteral("Zeiten ändern"), [&] { z->setText(item->text()); });
    });
}

void Zeitenseite::zeige()
{
    // setValue(1) emits nothing when the box already stands at 1, hence the explicit refresh.
    woche_->setValue(1);
    aktualisiere();
}

void Zeitenseite::lade()
{
    // Fewer versions pull the table back to the last one.
    woche_->setRange(1, schule()->maximaleWochen());
    const auto zeiten = schule()->zeitenFuerWoche(woche_->value());
    tabelle_->setRowCount(static_cast<int>(zeiten.size()));
    for (int i = 0; i < static_cast<int>(zeiten.size()); ++i) {
        auto* nr = new QTableWidgetItem(QString::number(zeiten[static_cast<std::size_t>(i)]->nr()));
        nr->setFlags(nr->flags() & ~Qt::ItemIsEditable);
        // The table owns its items and deletes the one that setItem replaces.
        tabelle_->setItem(i, 0, nr);
        tabelle_->setItem(i, 1, new QTableWidgetItem(zeiten[static_cast<std::size_t>(i)]->text()));
    }
}
