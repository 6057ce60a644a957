/*
 * Lists one day's absences of one element kind and turns mouse and keyboard input into
 * undoable-style actions on them. neuListen fills `liste_` and the table in step, so row i stands
 * for `liste_[i]`, and the handlers rely on that. Presses on the table reach eventFilter, which
 * routes those in the period column to drueckeStunden, ziehe and lasseLos; the drag state lives in
 * members between these calls. Changes go through vertretungsaktion, while the preset for new
 * absences is kept in the settings and read back from there.
 */
#include "FehlFenster.h"

#include "Records.h"

#include "Einstellungen.h"
#include "ElementeNachNr.h"
#include "Fehlbearbeitung.h"
#include "Fehlstundenblatt.h"
#include "Fehlstundenfeld.h"
#include "Legende.h"
#include "KuerzelWahlController.h"
#include "Praeferenzbindung.h"
#include "TavoImageView.h"
#include "TavoPicker.h"
#include "Vertretungsaktionen.h"
#include "Vertretungsbilder.h"
#include "Ziehrahmen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {
// The order must match the header labels set in the constructor.
enum Spalte { kuerzelSpalte, stundenSpalte, grundSpalte, bisSpalte };
} // namespace

QString FehlFenster::titelFuer(int art)
{
    return art == 1 ? QStringLiteral("fehlende Lehrer") : art == 2 ? QStringLiteral("fehlende Klassen")
                                                                   : QStringLiteral("fehlende Räume");
}

// A kind other than 1 or 2 becomes 5, which agrees with titelFuer, where everything else is a
// room. The filter in neuListen and fensterangaben use this adjusted value.
FehlFenster::FehlFenster(Schule* schule, const QDate& datum, int art, QWidget* parent)
    : Tagesfenster(schule, datum, parent)
    , art_(art == 1 || art == 2 ? art : 5)
{
    setzeTitel(titelFuer(art_));
    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    auto* kopf = new QHBoxLayout;
    auto* waehlen = new QPushButton(QStringLiteral("Auswählen …"), mitte);
    auto* info = new QPushButton(QStringLiteral("Info …"), mitte);
    kopf->addWidget(kalender());
    kopf->addWidget(waehlen);
    kopf->addStretch();
    kopf->addWidget(info);
    layout->addLayout(kopf);

    auto* vorgabe = new QHBoxLayout;
    vorgabe->addWidget(new QLabel(QStringLiteral("neue Fehlzeiten:"), mitte));
    streifen_ = new TavoImageView(mitte);
    // All 16 periods stay in view however narrow the window.
    streifen_->setMinimumSize(streifen_->sizeHint());
    // The start values are given before the signals are connected, so opening the window does not
    // overwrite the stored preset. The strip, not these two fields, shows what is stored.
    von_ = new Fehlstundenfeld(0, mitte);
    bis_ = new Fehlstundenfeld(15, mitte);
    auto* aendern = new QPushButton(QStringLiteral("Fehlstunden …"), mitte);
    vorgabe->addWidget(streifen_);
    vorgabe->addWidget(new QLabel(QStringLiteral("Stunde"), mitte));
    vorgabe->addWidget(von_);
    vorgabe->addWidget(new QLabel(QStringLiteral("bis"), mitte));
    vorgabe->addWidget(bis_);
    vorgabe->addWidget(aendern);
    vorgabe->addStretch();
    layout->addLayout(vorgabe);

    tabelle_ = new QTableWidget(0, 4, mitte);
    tabelle_->setHorizontalHeaderLabels(
        {QStringLiteral("Kürzel"), QStringLiteral("Stunden"), QStringLiteral("Grund"), QStringLiteral("fehlt bis")});
    tabelle_->verticalHeader()->hide();
    tabelle_->setColumnWidth(stundenSpalte, 214);
    // 208 pixels are 16 periods of 13 each, the width stundeBei divides by; the picture and that
    // calculation have to change together.
    tabelle_->setIconSize(QSize(208, 21));
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    // The table's mouse events arrive at its viewport, so the filter sits there. The drag frame is
    // a child of the same widget and shares its coordinates.
    tabelle_->viewport()->installEventFilter(this);
    rahmen_ = new Ziehrahmen(tabelle_->viewport());
    layout->addWidget(tabelle_, 1);
    setCentralWidget(mitte);
    resize(620, 420);

    connect(waehlen, &QPushButton::clicked, this, &FehlFenster::waehleElemente);
    connect(info, &QPushButton::clicked, this, [info] {
        legende::zeige(info, QStringLiteral("Legende der Fehlzeiten"), legende::fehlfenster());
    });
    // Two steppers make one mask, which no single bound control holds: written and saved as the
    // binding does, and shown by the strip below like a change made elsewhere.
    const auto stepper = [this] {
        praeferenzbindung::schreibe(this, praef::fehlZeiten, Fehlbearbeitung::maskeVonBis(von_->value(), bis_->value()));
    };
    connect(von_, &QSpinBox::valueChanged, this, stepper);
    connect(bis_, &QSpinBox::valueChanged, this, stepper);
    connect(aendern, &QPushButton::clicked, this, [this] {
        Fehlstundenblatt blatt(this->schule(), nullptr, this);
        if (blatt.exec() == QDialog::Accepted)
            blatt.uebernimm();
    });
    Einstellungen::instanz().beobachte(this, praef::fehlZeiten, [this] { fehlEintragen(); });
    // Filling the table also emits itemChanged; without the flag each refill would write every
    // reason back as if the user had typed it. The row check keeps the index within `liste_`.
    connect(tabelle_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (fuelltGerade_ || item->column() != grundSpalte || item->row() >= static_cast<int>(liste_.size()))
            return;
        vertretungsaktion::fehlgrundSetzen(liste_[static_cast<std::size_t>(item->row())], item->text());
    });
    fehlEintragen();
    neuListen();
}

Fensterangaben FehlFenster::fensterangaben() const
{
    Fensterangaben a = Tagesfenster::fensterangaben();
    a.art = art_;
    return a;
}

void FehlFenster::fehlEintragen()
{
    streifen_->setImage(TavoImageView::bildFuerMaske(Einstellungen::instanz().lies(praef::fehlZeiten)));
}

// Rebuilds list and table together. Sorting the table on its own would break the match between row
// and `liste_` index that editing and dragging depend on.
void FehlFenster::neuListen()
{
    liste_.clear();
    for (Fehl* f : schule()->fehleAnDatum(datum()))
        if (f->art() == art_)
            liste_.push_back(f);
    // Stable, so that several absences of one element keep the order in which the school returned
    // them.
    std::stable_sort(liste_.begin(), liste_.end(),
                     [](const Fehl* a, const Fehl* b) { return a->planelement()->nr() < b->planelement()->nr(); });
    fuelltGerade_ = true;
    tabelle_->setRowCount(static_cast<int>(liste_.size()));
    const bool mitKursfarbe = Einstellungen::instanz().lies(praef::fehlKursfarbe);
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        const Fehl* f = liste_[i];
        const int z = static_cast<int>(i);
        auto* kuerzel = new QTableWidgetItem(f->planelement()->kuerzel());
        // Name, picture and last day lose the editable flag; the reason item keeps the default
        // flags and is the one cell typed into directly.
        kuerzel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        kuerzel->setForeground(f->planelement()->fehlFarbe());
        const QPixmap streifen = QPixmap::fromImage(Vertretungsbilder::fehlBild(*f, mitKursfarbe));
        auto* bild = new QTableWidgetItem(QIcon(streifen), QString());
        bild->setFlags(Qt::ItemIsEnabled);
        auto* bis = new QTableWidgetItem(QLocale(QLocale::German, QLocale::Germany).toString(f->fehltBis(), QLocale::ShortFormat));
        bis->setFlags(Qt::ItemIsEnabled);
        tabelle_->setItem(z, kuerzelSpalte, kuerzel);
        tabelle_->setItem(z, stundenSpalte, bild);
        tabelle_->setItem(z, grundSpalte, new QTableWidgetItem(f->grund()));
        tabelle_->setItem(z, bisSpalte, bis);
        tabelle_->setRowHeight(z, 26);
    }
    fuelltGerade_ = false;
}

// The period under x, with 4 pixels of margin before the first: x = 30 gives 26 / 13 + 1 = 3. The
// clamp turns the margin and a drag beyond either end into period 1 or 16, so x = 300 gives 16.
int FehlFenster::stundeBei(double x)
{
    return std::clamp(static_cast<int>((x - 4) / 13) + 1, 1, 16);
}

void FehlFenster::drueckeStunden(int zeile, double x, Qt::KeyboardModifiers tasten)
{
    if (zeile < 0 || zeile >= static_cast<int>(liste_.size()))
        return;
    Fehl* f = liste_[static_cast<std::size_t>(zeile)];
    // Alt is tested first and wins over the other keys: it opens the sheet for this absence
    // instead of starting a drag.
    if (tasten & Qt::AltModifier) {
        Fehlstundenblatt blatt(schule(), f, this);
        if (blatt.exec() == QDialog::Accepted)
            blatt.uebernimm();
        return;
    }
    // Shift clears all periods, Ctrl sets all 16 bits; with both held, Shift decides. Neither
    // starts a drag, so the later release finds nothing pressed.
    if (tasten & (Qt::ShiftModifier | Qt::ControlModifier)) {
        vertretungsaktion::fehlzeitSetzen(f, tasten & Qt::ShiftModifier ? 0 : 0xFFFF);
        return;
    }
    // Kept until lasseLos. The frame is drawn at once, so a plain click shows it too.
    gedrueckt_ = f;
    zeile_ = zeile;
    startX_ = x;
    startStunde_ = stundeBei(x);
    ziehe(x);
}

// The frame runs along the row's bottom edge from where the press was to the pointer, held within
// the period column.
void FehlFenster::ziehe(double x)
{
    // A refill during the drag may have left fewer rows than the remembered one.
    if (!gedrueckt_ || zeile_ >= tabelle_->rowCount())
        return;
    const int links = tabelle_->columnViewportPosition(stundenSpalte);
    const int breite = tabelle_->columnWidth(stundenSpalte);
    // With the column at 100 and 214 wide, an x of -5 lands on 100 and an x of 500 on 313, the
    // column's last pixel.
    const auto inSpalte = [&](double wert) { return links + std::clamp(static_cast<int>(wert), 0, breite - 1); };
    const int unten = tabelle_->rowViewportPosition(zeile_) + tabelle_->rowHeight(zeile_) - 1;
    // The last argument tells the frame whether the period first pressed is already set in the
    // mask.
    rahmen_->zeige(inSpalte(startX_), inSpalte(x), unten, (gedrueckt_->maske() & Fehlbearbeitung::bit(startStunde_)) != 0);
}

void FehlFenster::lasseLos(double x)
{
    // The drag state is cleared before anything else, so it is over even when the record has gone
    // in the meantime and nothing is changed. A click in period 3 passes 3, 3, 3 to the action; a
    // drag from 3 to 6 passes 3, 3, 6.
    Fehl* f = gedrueckt_;
    gedrueckt_ = nullptr;
    rahmen_->verberge();
    if (!f || !f->isLive())
        return;
    vertretungsaktion::fehlzeitBereich(f, startStunde_, startStunde_, stundeBei(x));
}

// True consumes the event; false leaves it to the table, which is how selecting rows and editing
// the reason keep working.
bool FehlFenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != tabelle_->viewport())
        return Dokumentfenster::eventFilter(objekt, ereignis);
    const auto* maus = dynamic_cast<QMouseEvent*>(ereignis);
    if (!maus)
        return false;
    const QPointF p = maus->position();
    const int spalte = tabelle_->columnAt(static_cast<int>(p.x()));
    // Relative to the period column, and so negative or beyond its width when a drag leaves it;
    // ziehe and stundeBei clamp it.
    const double x = p.x() - tabelle_->columnViewportPosition(stundenSpalte);
    // Must come before the button test: a move event reports no button of its own and would be
    // turned away there.
    if (ereignis->type() == QEvent::MouseMove && gedrueckt_) {
        ziehe(x);
        return true;
    }
    if (maus->button() != Qt::LeftButton)
        return false;
    if (ereignis->type() == QEvent::MouseButtonPress) {
        const int zeile = tabelle_->rowAt(static_cast<int>(p.y()));
        // Below the last row rowAt gives -1, which must not reach `liste_` as an index.
        if (zeile < 0)
            return false;
        if (spalte == stundenSpalte) {
            drueckeStunden(zeile, x, maus->modifiers());
            return true;
        }
        if (spalte == bisSpalte) {
            FehltBisBlatt blatt(liste_[static_cast<std::size_t>(zeile)], this);
            if (blatt.exec() == QDialog::Accepted)
                blatt.uebernimm();
            return true;
        }
    } else if (ereignis->type() == QEvent::MouseButtonRelease && gedrueckt_) {
        // Ends the drag wherever the pointer is by now, even over another column or outside the
        // rows.
        lasseLos(x);
        return true;
    }
    return false;
}

void FehlFenster::waehleElemente()
{
    const std::vector<Element*> angebot = art_ == 1   ? elementeNachNr(schule()->lehrer())
                                          : art_ == 2 ? elementeNachNr(schule()->klassen())
                                                      : elementeNachNr(schule()->raeume());
    // The elements already absent that day are handed to the chooser along with the offer, so the
    // result is the full new selection and not just the additions.
    std::vector<Element*> vorhanden;
    for (Planelement* e : Fehlbearbeitung::fehlende(schule(), datum(), art_))
        vorhanden.push_back(e);
    KuerzelWahlController wahl(schule(), angebot, vorhanden, this);
    if (wahl.exec() != QDialog::Accepted)
        return;
    std::vector<Planelement*> gewaehlt;
    for (Element* e : wahl.gewaehlteElemente())
        gewaehlt.push_back(static_cast<Planelement*>(e));
    // The stored preset goes along as the period mask for new absences.
    vertretungsaktion::fehlendeWaehlen(schule(), datum(), art_, gewaehlt, Einstellungen::instanz().lies(praef::fehlZeiten));
}
