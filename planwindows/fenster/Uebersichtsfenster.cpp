/*
 * Shows the plans of one kind of element as columns of a single grid and keeps them in step with
 * the school. baueSpalten fills one Planraster per element, derives cell and head sizes from the
 * cell style, and hands the grid plain pointers while spalten_ owns the rasters. A change to the
 * set of elements rebuilds the columns; any other change refills and redraws just the columns it
 * touches. Mouse and key input stays with the base class.
 */
#include "Uebersichtsfenster.h"

#include "Bildzeichner.h"
#include "Druckknopf.h"
#include "Fensterkennung.h"
#include "PlanelementBild.h"
#include "Planelemente.h"
#include "Rastergrenzen.h"
#include "Records.h"
#include "Stundengrenze.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace {

QString artTitel(int art)
{
    return art == 1 ? QStringLiteral("Lehrer") : art == 2 ? QStringLiteral("Klassen") : QStringLiteral("Räume");
}


} // namespace

// A kind other than 1 or 2 becomes 5, so the title, the print command and planelemente always
// agree on one of three kinds.
Uebersichtsfenster::Uebersichtsfenster(Schule* schule, int art, QWidget* parent)
    : Plangitterfenster(schule, Plangitter::Form::uebersicht, parent), art_(art == 1 || art == 2 ? art : 5)
{
    setzeTitel(QStringLiteral("Übersicht für %1").arg(artTitel(art_)));
    namespace fk = fensterkennung;
    // The window id alone tells the print dialog the kind, so no Fensterangaben go with it.
    druckknopf(*leiste(), schule, art_ == 1 ? fk::leUebDruck : art_ == 2 ? fk::klUebDruck : fk::raUebDruck)
        ->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(gitter(), &Plangitter::kopfDoppelklick, this, [this](int spalte) {
        if (spalte >= 0 && static_cast<std::size_t>(spalte) < spalten_.size())
            planZeigen(spalten_[static_cast<std::size_t>(spalte)]->element());
    });
    // The columns come first: the cell and head sizes read below are set by this call.
    baueSpalten();
    // The whole grid, as far as the screen holds it.
    const QSize z = gitter()->zellGroesse(), k = gitter()->kopfGroesse();
    // Each cell takes one extra pixel for its grid line.
    QSize groesse(static_cast<int>(spalten_.size()) * (z.width() + 1) + k.width() + 40,
                  gitter()->zeilen() * (z.height() + 1) + k.height() + leiste()->sizeHint().height() + 40);
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(schirm->availableGeometry().size());
    resize(groesse);
}

Fensterangaben Uebersichtsfenster::fensterangaben() const
{
    Fensterangaben angaben;
    angaben.art = art_;
    return angaben;
}

void Uebersichtsfenster::baueSpalten()
{
    const int tage = rastergrenzen::tage(schule()->maximaleTage());
    const int stunden = stundengrenze::gezeigt(*schule());
    std::vector<std::unique_ptr<Planraster>> neu;
    std::vector<Planraster*> zeiger;
    for (Planelement* e : planelemente(schule(), art_)) {
        neu.push_back(std::make_unique<Planraster>(e, tage, stunden));
        neu.back()->fuelle();
        zeiger.push_back(neu.back().get());
    }

    const Zellstil stil = zellstil();
    const int n = stil.raumAnzeigen ? 3 : 2;
    const int tw = static_cast<int>(QFontMetricsF(stil.schrift).horizontalAdvance(QStringLiteral("[00] [00] ")));
    const int b = static_cast<int>(stil.spaltenBreite), h = static_cast<int>(stil.zeilenHoehe);
    // For example, with b = 40, tw = 50 and three texts, cells are max(120, 90) = 120 wide side by
    // side and 90 wide when stacked; 52 is the least width.
    const int cw = std::max(stil.untereinander ? b + tw : std::max(b * n, b + tw), 52);
    const int ch = std::max(stil.untereinander ? h * n : h, 21);
    // The element heads hold one line of the plan font.
    const QSize kopf(stil.untereinander ? 50 : 100, std::max(20, Bildzeichner::zeilenFeld(stil.schrift)));

    std::vector<QImage> koepfe;
    const Bildstil kopfStil = Bildstil::fuer(schule(), stil.schrift);
    for (const Planraster* r : zeiger)
        koepfe.push_back(PlanelementBild(*r->element()).peImage(QSize(cw, kopf.height()), kopfStil));
    QStringList zeilen;
    const QString form = stil.untereinander ? QStringLiteral("%1\n%2") : QStringLiteral("%1 %2");
    // Rows run day by day. With 8 periods, day 2 period 1 is row 8, counted from 0.
    for (int t = 1; t <= tage; ++t)
        for (int s = 1; s <= stunden; ++s)
            zeilen << form.arg(Schule::titelFuerTag(t), schule()->titelFuerStunde(s));

    // The grid takes the new pointers before spalten_ gives up the old rasters; the other way
    // round it would hold pointers to deleted ones for a moment.
    gitter()->setzeRaster(zeiger);
    spalten_ = std::move(neu);
    gitter()->setzeStil(stil, QSize(cw, ch), kopf);
    gitter()->setzeKoepfe({}, zeilen);
    gitter()->setzeKopfbilder(koepfe);
}


void Uebersichtsfenster::aktualisiere(const store::ChangeSet& aenderungen)
{
    std::vector<Planelement*> gezeigt;
    for (const std::unique_ptr<Planraster>& r : spalten_)
        gezeigt.push_back(r->element());
    if (planelementeGeaendert(aenderungen, art_, gezeigt)) {
        baueSpalten();
        return;
    }
    // The result of fuelle goes straight to the grid, which uses it to redraw that column.
    for (const std::unique_ptr<Planraster>& r : spalten_)
        if (r->betroffen(aenderungen))
            gitter()->zeichneNeu(r.get(), r->fuelle(&aenderungen));
}
