/*
 * Fills a table with one row per teacher, class or room and one picture per day, and redraws as
 * little of it as a change requires. Row z belongs to elemente_[z], and column t to day t, with
 * the short name in column 0. baueZeilen sets up the rows and headings and then has the pictures
 * drawn by zeichneBilder, which goes through zeichneZeile row by row. The checked button of
 * haelften_ is the sole record of which half of the day is shown.
 */
#include "Verteilungsfenster.h"

#include "Druckknopf.h"
#include "Einstellungen.h"
#include "Elementfenster.h"
#include "Fensterkennung.h"
#include "PlanelementBild.h"
#include "Planelemente.h"
#include "Rastergrenzen.h"
#include "Records.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>


namespace {

// Icon size, row height, column widths and the window's first width derive from these two.
constexpr int bildBreite = 76;
constexpr int bildHoehe = 17;

} // namespace

Verteilungsfenster::Verteilungsfenster(Schule* schule, QWidget* parent)
    : Dokumentfenster(schule, parent), arten_(new QButtonGroup(this)), haelften_(new QButtonGroup(this)),
      tabelle_(new QTableWidget(this))
{
    setzeTitel(QStringLiteral("Stundenverteilung"));
    QToolBar* leiste = addToolBar(QString());
    leiste->setMovable(false);
    const auto knopf = [&](QButtonGroup* gruppe, const QString& text, int id) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setCheckable(true);
        gruppe->addButton(b, id);
        leiste->addWidget(b);
    };
    knopf(arten_, QStringLiteral("Lehrer"), 1);
    knopf(arten_, QStringLiteral("Klassen"), 2);
    knopf(arten_, QStringLiteral("Räume"), 5);
    leiste->addSeparator();
    knopf(haelften_, QStringLiteral("1–8"), 1);
    knopf(haelften_, QStringLiteral("9–16"), 0);
    leiste->addSeparator();
    // The details are put together when the command asks for them, so a later setzeArt is taken
    // into account.
    druckknopf(*leiste, schule, fensterkennung::vertDruck, [this] {
        Fensterangaben angaben;
        angaben.art = art_;
        return angaben;
    });
    // Both groups need a checked button before baueZeilen draws: without one, checkedId() is -1
    // and vormittag() would answer false.
    arten_->button(1)->setChecked(true);
    haelften_->button(1)->setChecked(true);
    // idClicked comes from clicks, not from setChecked, so setzeArt can check its button without
    // calling itself again.
    connect(arten_, &QButtonGroup::idClicked, this, &Verteilungsfenster::setzeArt);
    connect(haelften_, &QButtonGroup::idClicked, this, [this] { zeichneBilder(); });

    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setIconSize(QSize(bildBreite, bildHoehe));
    tabelle_->verticalHeader()->hide();
    tabelle_->verticalHeader()->setDefaultSectionSize(bildHoehe + 4);
    // The table is not sorted, so the row number is also the index into elemente_.
    connect(tabelle_, &QTableWidget::cellDoubleClicked, this, [this](int zeile) {
        if (zeile >= 0 && static_cast<std::size_t>(zeile) < elemente_.size())
            if (QWidget* f = Elementfenster::planFenster(elemente_[static_cast<std::size_t>(zeile)]))
                f->raise();
    });
    setCentralWidget(tabelle_);
    baueZeilen();
    // Five days give 120 + 5 * (76 + 8) = 540 pixels.
    resize(120 + rastergrenzen::tage(schule->maximaleTage()) * (bildBreite + 8), 600);
}

void Verteilungsfenster::setzeArt(int art)
{
    // The group has buttons for these three ids alone; for another, button() would return null
    // below.
    if (art != 1 && art != 2 && art != 5)
        return;
    art_ = art;
    arten_->button(art)->setChecked(true);
    baueZeilen();
}

bool Verteilungsfenster::vormittag() const
{
    return haelften_->checkedId() == 1;
}

// Checking the button in code sends no idClicked, so the pictures are redrawn here.
void Verteilungsfenster::setzeVormittag(bool vormittag)
{
    haelften_->button(vormittag ? 1 : 0)->setChecked(true);
    zeichneBilder();
}

void Verteilungsfenster::baueZeilen()
{
    elemente_ = planelemente(schule(), art_);
    const int tage = rastergrenzen::tage(schule()->maximaleTage());
    // clear() takes the items and headings away but keeps the row and column counts, so both
    // counts and the headings are set anew.
    tabelle_->clear();
    tabelle_->setColumnCount(1 + tage);
    tabelle_->setRowCount(static_cast<int>(elemente_.size()));
    QStringList koepfe{QStringLiteral("Kürzel")};
    for (int t = 1; t <= tage; ++t) {
        koepfe << Schule::titelFuerTag(t);
        tabelle_->setColumnWidth(t, bildBreite + 6);
    }
    tabelle_->setHorizontalHeaderLabels(koepfe);
    for (std::size_t z = 0; z < elemente_.size(); ++z)
        tabelle_->setItem(static_cast<int>(z), 0, new QTableWidgetItem(elemente_[z]->kuerzel()));
    zeichneBilder();
}

void Verteilungsfenster::zeichneBilder()
{
    for (std::size_t z = 0; z < elemente_.size(); ++z)
        zeichneZeile(z);
}

void Verteilungsfenster::zeichneZeile(std::size_t z)
{
    const bool frueh = vormittag();
    const bool mitKursfarbe = Einstellungen::instanz().lies(praef::vtKursfarbe);
    const PlanelementBild bild(*elemente_[z]);
    for (int t = 1; t < tabelle_->columnCount(); ++t) {
        auto* zelle = new QTableWidgetItem;
        zelle->setData(Qt::DecorationRole, QPixmap::fromImage(bild.bildFuerVerteilung(frueh, t, mitKursfarbe)));
        // The table owns its items and deletes the one replaced here, so redrawing a row leaves
        // nothing behind.
        tabelle_->setItem(static_cast<int>(z), t, zelle);
    }
}

void Verteilungsfenster::aktualisiere(const store::ChangeSet& aenderungen)
{
    if (planelementeGeaendert(aenderungen, art_, elemente_)) {
        baueZeilen();
        return;
    }
    // Another week can change the picture of any row, while the rows themselves stay as they are.
    if (aenderungen.changed(schule(), Schule::Key::aktuelleWoche)) {
        zeichneBilder();
        return;
    }
    // Only the rows whose lessons or blocked periods the change touches: a drag moves one lesson.
    const std::unordered_set<const store::Record*> betroffen = betroffenePlanelemente(aenderungen);
    for (std::size_t z = 0; z < elemente_.size(); ++z) {
        // An element may have no current blocking record; where it has one, a change to that
        // record also calls for a redraw.
        const Sperrung* sperrung = elemente_[z]->aktuelleSperrung();
        if (betroffen.count(elemente_[z]) || (sperrung && aenderungen.changed(sperrung)))
            zeichneZeile(z);
    }
}
