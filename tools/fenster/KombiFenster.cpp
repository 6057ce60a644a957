/*
 * Shows couplings in a grid of rows and columns and edits them by click, double click and drag,
 * each acting according to the mode chosen in the head bar. raster_ holds the contents and counts
 * the conflicts; gitter_ displays them, asking this window for images and cursors and reporting
 * gestures back. Edits go to raster_ first, then fuelle fits the grid to the stored size and
 * repaints. Changes of the stored size wait for a timer, because a smaller grid can cost records.
 * Changes in the data arrive through aktualisiere, which treats an undo or redo differently from
 * an ordinary action.
 */
#include "KombiFenster.h"

#include "Bildzeichner.h"
#include "Einstellungen.h"
#include "Elementfenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Hilfeseiten.h"
#include "KombiLoesBogen.h"
#include "KuerzelMit.h"
#include "Kursbilder.h"
#include "NachNr.h"
#include "Praeferenzbindung.h"
#include "Records.h"
#include "Schulfenster.h"
#include "Schriften.h"
#include "Stundengrenze.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// References, not copies: the constructor takes the address of these names and so observes the
// keys themselves.
constexpr const auto& zeilenSchluessel = praef::kombiZeilen;
constexpr const auto& spaltenSchluessel = praef::kombiSpalten;
constexpr const auto& faecherSchluessel = praef::kombiFaecher;

// Whatever is stored, the result lies between 1 and the maximum: 0 becomes 1, and a value above
// the limit becomes the limit. The grid therefore always has at least one cell.
int groesse(const ZahlSchluessel& schluessel, int maximum)
{
    return std::clamp(Einstellungen::instanz().lies(schluessel), 1, maximum);
}

// Made anew on each call, so that a changed plan font counts from the next drawing on.
Bildstil bildstil(const Schule* schule)
{
    return Bildstil::fuer(schule, Schriften::schrift(schule->planSchrift()));
}

// Draws both the column titles and the conflict counts: one line of text, 5 pixels from the left
// and centred in the height for the current font.
QImage kopfBild(QSize groesse, const QString& text, const QColor& farbe, const Schule* schule)
{
    const Bildstil stil = bildstil(schule);
    QImage bild = Bildzeichner::bild(groesse, Bildzeichner::kopfGrund());
    QPainter painter(&bild);
    Bildzeichner(painter, groesse.height())
        .text(5, Bildzeichner::mittigeZeile(groesse.height(), stil.schrift), text, stil.schrift, farbe);
    return bild;
}

} // namespace

// The grid starts at its stored size: reading the records into a smaller one would delete those
// outside it.
KombiFenster::KombiFenster(Schule* schule, QWidget* parent)
    : Dokumentfenster(schule, parent),
      raster_(std::make_unique<Kombiraster>(schule, groesse(zeilenSchluessel, Kombiraster::maxZeilen),
                                            groesse(spaltenSchluessel, Kombiraster::maxSpalten)))
{
    setzeTitel(QStringLiteral("Kombinationen von Kopplungen"));
    auto* inhalt = new QWidget(this);
    auto* layout = new QVBoxLayout(inhalt);
    layout->addWidget(kopfleiste());
    gitter_ = new KombiGitter(inhalt);
    auto* rollen = new QScrollArea(inhalt);
    // The scroll area takes ownership of the grid; gitter_ is only a pointer to it.
    rollen->setWidget(gitter_);
    layout->addWidget(rollen, 1);
    setCentralWidget(inhalt);

    // Null means cancelled or nothing chosen; klick treats both alike and enters nothing.
    auswahl_ = [this](const std::vector<Element*>& menge) -> Element* {
        KuerzelMit wahl(this->schule(), menge, nullptr, this);
        wahl.setWindowModality(Qt::WindowModal);
        return wahl.exec() == 1 ? wahl.gewaehltesElement() : nullptr;
    };
    // The grid asks for images, cursors and what may be dragged through these functions, so the
    // answers follow the contents and the mode at the moment of asking.
    gitter_->setBild([this](KombiGitter::Bereich b, int z, int s, QSize g) { return bild(b, z, s, g); });
    gitter_->setZeiger([this](KombiGitter::Bereich b) { return zeiger(modus(), b).cursor(); });
    // Only a filled cell that is not pinned can be dragged, and only in this mode.
    gitter_->setZiehbar([this](int z, int s) {
        return modus() == Schieben && raster_->zelle(z, s).kopplung && !raster_->zelle(z, s).fixiert;
    });
    connect(gitter_, &KombiGitter::geklickt, this, [this](KombiGitter::Stelle s, QPoint global, Qt::KeyboardModifiers t) {
        // The conflict column answers a plain click with a menu, so such a click never reaches
        // klick. The menu may be null when there is nothing to show; otherwise it is deleted once
        // exec returns.
        if (s.bereich == KombiGitter::Bereich::Konflikt) {
            if (auto m = menue(s, t & Qt::AltModifier))
                m->exec(global);
            return;
        }
        klick(s);
    });
    connect(gitter_, &KombiGitter::doppelGeklickt, this, &KombiFenster::doppelklick);
    connect(gitter_, &KombiGitter::kontextmenue, this, [this](KombiGitter::Stelle s, QPoint global, Qt::KeyboardModifiers t) {
        if (auto m = menue(s, t & Qt::AltModifier))
            m->exec(global);
    });
    connect(gitter_, &KombiGitter::gezogen, this, [this](int vz, int vs, int nz, int ns) {
        raster_->verschiebe(vz, vs, nz, ns);
        fuelle();
    });
    // Each start() restarts the running timer. Stepping from 8 to 7 to 6 within half a second each
    // time resizes the grid once, straight to 6.
    groessenTakt_.setSingleShot(true);
    groessenTakt_.setInterval(500);
    connect(&groessenTakt_, &QTimer::timeout, this, [this] {
        fuelle();
        passeGroesseAn();
    });
    // The size follows its fields and another window's change alike, after a pause, so that stepping
    // down through a size cuts no records the next step would keep.
    for (const ZahlSchluessel* schluessel : {&zeilenSchluessel, &spaltenSchluessel})
        Einstellungen::instanz().beobachte(this, *schluessel, [this] { groessenTakt_.start(); });
    // Needs no pause, since showing the subjects only changes the cell width and cuts no records.
    Einstellungen::instanz().beobachte(this, faecherSchluessel, [this] {
        fuelle();
        passeGroesseAn();
    });
    // The refresh hears the changes of several steps at once, named after the first: whether an
    // undo or redo was among them is heard here.
    widerrufe_ = context().subscribe([this](const store::ChangeSet& c) {
        // Stays set until aktualisiere takes it back, even if ordinary actions follow before that.
        if (c.origin() != store::ChangeSet::Origin::Action)
            widerrufen_ = true;
    });
    // fuelle comes first: the size hint used by passeGroesseAn depends on the cell sizes set
    // there.
    fuelle();
    passeGroesseAn();
}

void KombiFenster::passeGroesseAn()
{
    // The fixed amounts are added to the grid's own size, with a minimum width of 458: a grid 400
    // wide gives 440 and so 458, one 500 wide gives 540. Item 0 of the layout must be the head
    // bar, as its height is added, so nothing may be inserted before it.
    const QSize raster = gitter_->sizeHint();
    resize(std::max(458, raster.width() + 40), raster.height() + 94 + centralWidget()->layout()->itemAt(0)->sizeHint().height());
}

KombiFenster::~KombiFenster() = default;

QWidget* KombiFenster::kopfleiste()
{
    auto* leiste = new QWidget(this);
    auto* layout = new QHBoxLayout(leiste);
    layout->setContentsMargins(0, 0, 0, 0);
    modi_ = new QButtonGroup(leiste);
    const QStringList namen = {QStringLiteral("Zeigen"), QStringLiteral("Setzen"), QStringLiteral("Schieben"),
                               QStringLiteral("Fixieren"), QStringLiteral("Löschen")};
    // The list index becomes the button's id, and modus() casts that id to Modus. The names must
    // therefore stand in the order of the enumeration, and the number keys and the help pages
    // count the same way.
    for (int i = 0; i < namen.size(); ++i) {
        auto* knopf = new QToolButton(leiste);
        knopf->setText(namen[i]);
        knopf->setCheckable(true);
        modi_->addButton(knopf, i);
        layout->addWidget(knopf);
    }
    modi_->button(Zeigen)->setChecked(true);
    // Sent only for the user's clicks; setModus checks a button from code and so has to renew the
    // cursor itself.
    connect(modi_, &QButtonGroup::idClicked, this, [this] { gitter_->zeigerErneuern(); });
    // The limits match those in groesse, so the field cannot ask for a size the grid would then
    // cut down.
    zeilen_ = praeferenzbindung::zahl(leiste, zeilenSchluessel, 1, Kombiraster::maxZeilen);
    spalten_ = praeferenzbindung::zahl(leiste, spaltenSchluessel, 1, Kombiraster::maxSpalten);
    faecher_ = praeferenzbindung::flag(leiste, faecherSchluessel, QStringLiteral("Fächer"));
    auto* loesen = new QPushButton(QStringLiteral("Lösen …"), leiste);
    auto* neu = new QPushButton(QStringLiteral("Neu berechnen"), leiste);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(QStringLiteral("Zeilen:"), leiste));
    layout->addWidget(zeilen_);
    layout->addWidget(new QLabel(QStringLiteral("Spalten:"), leiste));
    layout->addWidget(spalten_);
    layout->addWidget(faecher_);
    layout->addStretch();
    auto* info = new QPushButton(QStringLiteral("?"), leiste);
    info->setToolTip(QStringLiteral("Was ein Klick in jeder Bearbeitungsart tut"));
    auto* drucken = new QPushButton(QStringLiteral("Drucken …"), leiste);
    // Decided once while the bar is built, so the print window has to be registered before this
    // window opens.
    drucken->setEnabled(Fensterfabrik::instanz().hatSchulfenster(fensterkennung::kombiDruck));
    connect(drucken, &QPushButton::clicked, this, [this] { oeffneSchulfenster(schule(), fensterkennung::kombiDruck); });
    layout->addWidget(neu);
    layout->addWidget(loesen);
    layout->addWidget(drucken);
    layout->addWidget(info);
    connect(info, &QPushButton::clicked, this, [this, info] { hilfeZeigen(info); });
    connect(neu, &QPushButton::clicked, this, [this] { fuelle(); });
    connect(loesen, &QPushButton::clicked, this, &KombiFenster::loese);
    return leiste;
}

KombiFenster::Modus KombiFenster::modus() const
{
    // checkedId() is -1 when no button is checked; this then reads as 0, the first button.
    return static_cast<Modus>(std::max(0, modi_->checkedId()));
}

void KombiFenster::setModus(Modus modus)
{
    modi_->button(modus)->setChecked(true);
    gitter_->zeigerErneuern();
}

Zeiger KombiFenster::zeiger(Modus modus, KombiGitter::Bereich bereich)
{
    switch (bereich) {
    case KombiGitter::Bereich::Raster: return Zeiger::fuerKombination(modus, Zeiger::Kombispalte::raster);
    case KombiGitter::Bereich::Titel: return Zeiger::fuerKombination(modus, Zeiger::Kombispalte::titel);
    case KombiGitter::Bereich::Konflikt: return Zeiger::fuerKombination(modus, Zeiger::Kombispalte::konflikt);
    // Outside the grid's parts the mode plays no role, and the default pointer is returned.
    case KombiGitter::Bereich::Keiner: break;
    }
    return Zeiger{};
}

// The pages stand in the order of the mode buttons, because the current mode is passed along with
// them. A new mode needs its page at the same position.
void KombiFenster::hilfeZeigen(QWidget* knopf)
{
    hilfeseiten::zeige(
        {{QStringLiteral("Zeigen"),
          QStringLiteral("Doppelklick auf eine Kopplung: ihr Deputatsfenster.\nRechtsklick auf eine Kopplung: ihre "
                         "Kurse (Alt: mit Info).\nKlick in die Konfliktspalte: die Fächer der Zeile mit der Zahl "
                         "ihrer Kurse.")},
         {QStringLiteral("Setzen"),
          QStringLiteral("Klick auf ein Feld: eine Kopplung eintragen.\nKlick auf einen Spaltentitel: die "
                         "Kopplungen einer Klasse füllen die Spalte von oben.\nKlick in die Konfliktspalte: die "
                         "Lehrer, die in der Zeile doppelt wären; ohne solche Lehrer die Tage und Stunden, an denen "
                         "die offenen Kurse der Zeile gesetzt werden können.")},
         {QStringLiteral("Schieben"),
          QStringLiteral("Eine nicht fixierte Kopplung auf ein anderes Feld ziehen: sie wird dorthin verschoben; "
                         "eine Kopplung dort wird entfernt.")},
         {QStringLiteral("Fixieren"),
          QStringLiteral("Doppelklick auf eine Kopplung: fixieren oder lösen; die Lösungssuche lässt fixierte "
                         "Kopplungen stehen.\nDoppelklick auf einen Spaltentitel: die ganze Spalte.")},
         {QStringLiteral("Löschen"),
          QStringLiteral("Doppelklick auf eine Kopplung: aus dem Feld entfernen.\nDoppelklick auf einen "
                         "Spaltentitel: alle Kopplungen der Spalte.")}},
        modus(), knopf);
}

void KombiFenster::fuelle(Kombiraster::Draussen draussen)
{
    // `draussen` tells the grid what to do with records beyond the new size, which is why every
    // caller that follows an undo has to pass it.
    raster_->setGroesse(groesse(zeilenSchluessel, Kombiraster::maxZeilen),
                        groesse(spaltenSchluessel, Kombiraster::maxSpalten), draussen);
    // Columns that remain keep their switch and new ones start unpinned. Going from 6 columns to 4
    // and back to 6 leaves the last two switched off.
    spaltenFixiert_.resize(static_cast<std::size_t>(raster_->spalten()), false);
    // At least 73, and doubled when the subjects are shown: a plan width of 60 gives 73 or 146, a
    // width of 90 gives 90 or 180.
    const int breite = std::max(73, static_cast<int>(schule()->planBreite())) * (faecher_->isChecked() ? 2 : 1);
    // Every title, count and coupling wholly inside its cell, whatever the stored line height.
    const QFont schrift = bildstil(schule()).schrift;
    const int hoehe = std::max({21, static_cast<int>(schule()->planHoehe()), Bildzeichner::zeilenFeld(schrift)});
    const int konflikt = static_cast<int>(Schriften::stundenBreiteFuerFont(schrift));
    // The conflict column is as wide as the font needs, but at least 20.
    gitter_->setGroesse(raster_->zeilen(), raster_->spalten(), QSize(breite, hoehe), std::max(20, konflikt));
    // Asked for even if the size stayed the same, since the contents may have changed.
    gitter_->update();
}

QImage KombiFenster::bild(KombiGitter::Bereich bereich, int zeile, int spalte, QSize groesse) const
{
    switch (bereich) {
    case KombiGitter::Bereich::Titel:
        // Columns count from 0 inside and from 1 on the screen.
        return kopfBild(groesse, QStringLiteral("Spalte %1").arg(spalte + 1), Bildzeichner::textFarbe(), schule());
    case KombiGitter::Bereich::Konflikt: {
        const int n = raster_->konflikte(zeile);
        return kopfBild(groesse, QString::number(n), n > 0 ? Bildzeichner::rot() : Bildzeichner::textFarbe(), schule());
    }
    case KombiGitter::Bereich::Raster:
        if (const Kopplung* k = raster_->zelle(zeile, spalte).kopplung)
            return Kursbilder::kombiImage(*k, groesse, raster_->zelle(zeile, spalte).fixiert,
                                          Einstellungen::instanz().lies(faecherSchluessel), bildstil(schule()));
        // An empty cell still gets an image of its own, filled with a translucent white.
        return Bildzeichner::bild(groesse, Bildzeichner::weissDurchscheinend());
    case KombiGitter::Bereich::Keiner:
        break;
    }
    return {};
}

void KombiFenster::klick(KombiGitter::Stelle s)
{
    if (modus() != Setzen)
        return;
    if (s.bereich == KombiGitter::Bereich::Raster) {
        const auto kopplungen = nachNr(schule()->kopplungen());
        // The cast holds because only couplings were offered to the dialog; the same goes for the
        // classes below. Whatever replaces auswahl_ must return an element of the set it was
        // given, or null.
        if (auto* k = static_cast<Kopplung*>(auswahl_({kopplungen.begin(), kopplungen.end()})))
            raster_->trageEin(s.zeile, s.spalte, k);
    } else if (s.bereich == KombiGitter::Bereich::Titel) {
        const auto klassen = nachNr(schule()->klassen());
        if (auto* k = static_cast<Klasse*>(auswahl_({klassen.begin(), klassen.end()})))
            raster_->fuelleSpalte(s.spalte, k);
    }
    fuelle();
}

void KombiFenster::doppelklick(KombiGitter::Stelle s)
{
    if (s.bereich == KombiGitter::Bereich::Raster) {
        Kopplung* k = raster_->zelle(s.zeile, s.spalte).kopplung;
        // An empty cell ends here in every mode, so the branches below can rely on a coupling.
        if (!k)
            return;
        if (modus() == Zeigen) {
            if (QWidget* fenster = Elementfenster::depFenster(k))
                fenster->raise();
        } else if (modus() == Fixieren) {
            raster_->schalteFixierung(s.zeile, s.spalte);
        } else if (modus() == Loeschen) {
            raster_->loesche(s.zeile, s.spalte);
        }
    } else if (s.bereich == KombiGitter::Bereich::Titel) {
        if (modus() == Fixieren) {
            // The column's switch decides, not the couplings' own flags.
            const auto i = static_cast<std::size_t>(s.spalte);
            // The switch is turned over before it is used. In a column where one coupling was
            // pinned by hand and the switch is off, the first double click pins the whole column
            // and the second frees it, including that coupling.
            spaltenFixiert_[i] = !spaltenFixiert_[i];
            raster_->fixiereSpalte(s.spalte, spaltenFixiert_[i]);
        } else if (modus() == Loeschen) {
            raster_->loescheSpalte(s.spalte);
        }
    }
    fuelle();
}

// Null means that no menu is to be opened, which both callers test for. The modes other than
// Zeigen and Setzen have none, and Setzen has one in the conflict column only.
std::unique_ptr<QMenu> KombiFenster::menue(KombiGitter::Stelle s, bool mitInfo)
{
    if (s.bereich == KombiGitter::Bereich::Raster && modus() == Zeigen)
        return zeigMenue(s.zeile, s.spalte, mitInfo);
    if (s.bereich != KombiGitter::Bereich::Konflikt)
        return nullptr;
    if (modus() == Zeigen) {
        auto menue = std::make_unique<QMenu>(QStringLiteral("Kombi Contextmenu"));
        for (const Kombiraster::Fachanzahl& f : raster_->faecher(s.zeile))
            menue->addAction(f.info());
        // A menu without entries is dropped here, so that no empty box pops up.
        return menue->isEmpty() ? nullptr : std::move(menue);
    }
    // Conflicts come first: the possible times are offered only once no teacher in the row is
    // doubled.
    if (modus() == Setzen)
        return raster_->konflikte(s.zeile) > 0 ? konfliktMenue(s.zeile) : stundenMenue(s.zeile);
    return nullptr;
}

std::unique_ptr<QMenu> KombiFenster::zeigMenue(int zeile, int spalte, bool mitInfo) const
{
    const Kopplung* k = raster_->zelle(zeile, spalte).kopplung;
    if (!k)
        return nullptr;
    auto menue = std::make_unique<QMenu>(QStringLiteral("Kombi Contextmenu"));
    // Alt only selects the longer text; which courses appear and in what order stays the same.
    for (const Kurs* kurs : nachNr(k->kurse()))
        menue->addAction(mitInfo ? kurs->langZeileMitInfo() : kurs->langZeile());
    return menue;
}

// menue() comes here only for rows whose conflict count is above zero, so there is no test for an
// empty list.
std::unique_ptr<QMenu> KombiFenster::konfliktMenue(int zeile)
{
    auto menue = std::make_unique<QMenu>(QStringLiteral("Kombi Contextmenu"));
    for (const Kombiraster::Konflikt& k : raster_->konfliktListe(zeile))
        menue->addAction(k.info());
    return menue;
}

// The days of the week, each with the periods at which every unplaced course of the row may go.
std::unique_ptr<QMenu> KombiFenster::stundenMenue(int zeile)
{
    const std::vector<Kurs*> kurse = raster_->offeneKurse(zeile);
    // Needed for more than tidiness: all_of is true for an empty range, so without this test every
    // period of every day would be offered for no course at all.
    if (kurse.empty())
        return nullptr;
    auto menue = std::make_unique<QMenu>(QStringLiteral("Kombi Tagemenu"));
    const std::vector<Zeit*> zeiten = nachNr(schule()->aktuelleZeiten());
    const int stunden = stundengrenze::gezeigt(*schule());
    // Kept from 1 up to the number of days the cells know, so the menu has at least one day.
    // dayName counts in the same way, with 1 for Monday.
    const int tage = std::clamp(schule()->maximaleTage(), 1, zelle::tage);
    for (int tag = 1; tag <= tage; ++tag) {
        QMenu* stundenmenue = menue->addMenu(QLocale(QLocale::German).dayName(tag));
        for (int stunde = 1; stunde <= stunden; ++stunde) {
            // One course that cannot go there is enough to leave the period out, since the entry
            // places all of them together.
            const bool ueberall = std::all_of(kurse.begin(), kurse.end(),
                                              [&](const Kurs* k) { return k->setzbarAnTag(tag, stunde, false); });
            if (!ueberall)
                continue;
            // The times count from 0 and the periods from 1. With six times, period 6 takes the
            // text of index 5, while period 7 has none and appears as "7".
            const QString titel = stunde <= static_cast<int>(zeiten.size())
                                      ? zeiten[static_cast<std::size_t>(stunde - 1)]->text()
                                      : QString::number(stunde);
            // The courses are captured by copy, as the local list is gone by the time an entry is
            // chosen.
            stundenmenue->addAction(titel, this, [this, kurse, tag, stunde] {
                Kombiraster::setzeKurse(schule(), kurse, tag, stunde);
                fuelle();
            });
        }
        // A day without a possible period stays in the menu but greyed out, so the days keep their
        // places.
        stundenmenue->setEnabled(!stundenmenue->isEmpty());
    }
    return menue;
}

void KombiFenster::loese()
{
    KombiLoesBogen bogen(*raster_, this);
    // The sheet works on the window's own raster_, not on a copy, so the grid behind it only has
    // to repaint to show each step. The connection ends with the sheet, which is local to this
    // method.
    connect(&bogen, &KombiLoesBogen::rasterGeaendert, gitter_, qOverload<>(&QWidget::update));
    bogen.exec();
    fuelle();
}

void KombiFenster::aktualisiere(const store::ChangeSet&)
{
    // Deleting here after an undo would be a new step that clears the redo and traps the undo.
    fuelle(std::exchange(widerrufen_, false) ? Kombiraster::Draussen::lassen : Kombiraster::Draussen::loeschen);
}

void KombiFenster::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('5')) {
        // The distance from '1' is the mode: '3' gives 2, the third button. The key is used up
        // here and not passed on.
        setModus(static_cast<Modus>(text[0].unicode() - u'1'));
        return;
    }
    // Any other single character renews the cursor and then goes on to the base class like the
    // remaining keys.
    if (text.size() == 1)
        gitter_->zeigerErneuern();
    Dokumentfenster::keyPressEvent(event);
}
