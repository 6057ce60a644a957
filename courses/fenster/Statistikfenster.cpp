/*
 * Builds read-only tables of load figures, one row per element of a kind and one column per entry
 * in a list of column descriptions. The descriptions carry functions that turn an element or the
 * whole school into text, so model and window hold no knowledge of single figures. The model asks
 * those functions whenever a cell is drawn, and the window asks them for the totals. Kinds that
 * have a print get a strip under the table, with one label per column and a button in place of the
 * last. After a change the model is refreshed first, then the totals are read again.
 */
#include "Statistikfenster.h"

#include "Change.h"
#include "Elementfenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "NachNr.h"
#include "Records.h"
#include "Transformerregister.h"
#include "WertTransformer.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace fk = fensterkennung;

namespace {

// The transformer is fetched at each call rather than kept, so the text follows whatever the
// registry holds at that moment. The figure is narrowed to float on the way.
QString wert(double w) { return Transformerregister::instanz().wertTransformer()->text(static_cast<float>(w)); }
QString zahl(int n) { return QString::number(n); }

// Names and the last column read from the left, figures from the right.
Qt::Alignment ausrichtung(int spalte, int spalten)
{
    // With six columns, 0 and 5 go left and 1 to 4 go right. Cells and totals both use this rule,
    // so a total lines up with the figures above it.
    return spalte == 0 || spalte + 1 == spalten ? Qt::AlignLeft : Qt::AlignRight;
}

// These two casts are unchecked. They hold because sollSpalten is used just for kinds 1 and 2 and
// fachSpalten just for kind 4; a column list paired with another elementArt would read the wrong
// type.
const Sollelement& soll(const Element& e) { return static_cast<const Sollelement&>(e); }
const Fach& fach(const Element& e) { return static_cast<const Fach&>(e); }

// The nullptr makes an empty function, which summenLesen takes as "no total for this column".
Statistikspalte kuerzel() { return {QStringLiteral("Kürzel"), [](const Element& e) { return e.kuerzel(); }, nullptr}; }
Statistikspalte info() { return {QStringLiteral("Info"), [](const Element& e) { return e.info(); }, nullptr}; }

// Teachers and classes share these columns and differ just in the school's totals, which come in
// as member function pointers. The lambdas copy the pointers, so they stay valid after this
// function has returned.
std::vector<Statistikspalte> sollSpalten(double (Schule::*geteilt)() const, double (Schule::*ist)() const,
                                         double (Schule::*rest)() const, int (Schule::*std)() const)
{
    return {kuerzel(),
            {QStringLiteral("Soll"), [](const Element& e) { return wert(soll(e).aktuellerGeteilterWert()); },
             [geteilt](const Schule& s) { return wert((s.*geteilt)()); }},
            {QStringLiteral("Ist"), [](const Element& e) { return wert(soll(e).istWert()); },
             [ist](const Schule& s) { return wert((s.*ist)()); }},
            {QStringLiteral("Rest"), [](const Element& e) { return wert(soll(e).restWert()); },
             [rest](const Schule& s) { return wert((s.*rest)()); }},
            {QStringLiteral("Stunden"), [](const Element& e) { return zahl(soll(e).istStunden()); },
             [std](const Schule& s) { return zahl((s.*std)()); }},
            info()};
}

std::vector<Statistikspalte> fachSpalten()
{
    return {kuerzel(),
            {QStringLiteral("Lehrer"), [](const Element& e) { return zahl(fach(e).lehrerZahl()); },
             [](const Schule& s) { return zahl(s.fachLehrerZahl()); }},
            {QStringLiteral("Lehrerstunden"), [](const Element& e) { return zahl(fach(e).lehrerStunden()); },
             [](const Schule& s) { return zahl(s.fachLehrerStunden()); }},
            {QStringLiteral("Lehrerwert"), [](const Element& e) { return wert(fach(e).lehrerWert()); },
             [](const Schule& s) { return wert(s.fachLehrerWert()); }},
            {QStringLiteral("Klassenstunden"), [](const Element& e) { return zahl(fach(e).klassenStunden()); },
             [](const Schule& s) { return zahl(s.fachKlassenStunden()); }},
            {QStringLiteral("Klassenwert"), [](const Element& e) { return wert(fach(e).klassenWert()); },
             [](const Schule& s) { return wert(s.fachKlassenWert()); }},
            info()};
}

// Counts the element's courses. It has no total, and the kinds that use it get no totals strip.
Statistikspalte kursZahl()
{
    return {QStringLiteral("Kurse"), [](const Element& e) { return zahl(static_cast<int>(e.alleKurse().size())); }, nullptr};
}

// Gives the elements in nr order, widened to Element* so that one model serves every kind. The
// numbers are those of elementArt; 6 and any unknown number end in the default and yield the
// tables.
std::vector<Element*> elementeDerArt(const Schule& s, int art)
{
    const auto als = [](auto v) { return std::vector<Element*>(v.begin(), v.end()); };
    switch (art) {
    case 1: return als(nachNr(s.lehrer()));
    case 2: return als(nachNr(s.klassen()));
    case 3: return als(nachNr(s.kopplungen()));
    case 4: return als(nachNr(s.faecher()));
    case 5: return als(nachNr(s.raeume()));
    default: return als(nachNr(s.uvs()));
    }
}

} // namespace

const std::vector<Statistikart>& Statistikart::alle()
{
    // Built once, at the first call, and kept until the program ends. Windows and models hold
    // references into this list, so it must not be copied per call or changed later. The two
    // numbers in an entry are elementArt and druckArt, in that order.
    static const std::vector<Statistikart> arten{
        {fk::statistikLe, QStringLiteral("UV-Statistik für Lehrer"), 1, 1,
         sollSpalten(&Schule::lehrerGeteilterWert, &Schule::lehrerIstWert, &Schule::lehrerRestWert, &Schule::lehrerIstStd)},
        {fk::statistikKl, QStringLiteral("UV-Statistik für Klassen"), 2, 2,
         sollSpalten(&Schule::klassenGeteilterWert, &Schule::klassenIstWert, &Schule::klassenRestWert,
                     &Schule::klassenIstStd)},
        {fk::statistikKo, QStringLiteral("UV-Statistik für Kopplungen"), 3, 0, {kuerzel(), kursZahl(), info()}},
        {fk::statistikFa, QStringLiteral("UV-Statistik für Fächer"), 4, 4, fachSpalten()},
        {fk::statistikRa, QStringLiteral("UV-Statistik für Räume"), 5, 0, {kuerzel(), kursZahl(), info()}},
        {fk::statistikUV, QStringLiteral("Statistik für UV-Tabellen"), 6, 0,
         {kuerzel(),
          {QStringLiteral("Art"),
           [](const Element& e) {
               // The cast is valid because this column stands in the entry with elementArt 6,
               // whose rows are tables.
               return static_cast<const UV&>(e).fachorientiert() ? QStringLiteral("Kl/Fa") : QStringLiteral("Le/Kl");
           },
           nullptr},
          info()}},
    };
    return arten;
}

// The result points into the static list; the caller doesn't own it and may keep it.
const Statistikart* Statistikart::zu(const QString& kennung)
{
    for (const Statistikart& a : alle())
        if (a.kennung == kennung)
            return &a;
    return nullptr;
}

// Keeps just the row order as plain pointers and stores no figures. School and kind are held by
// reference and must outlive the model.
class Statistikmodell : public QAbstractTableModel {
public:
    Statistikmodell(const Schule& schule, const Statistikart& art, QObject* parent)
        : QAbstractTableModel(parent), schule_(schule), art_(art), elemente_(elementeDerArt(schule, art.elementArt))
    {
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : static_cast<int>(elemente_.size()); }
    int columnCount(const QModelIndex& p = {}) const override
    {
        return p.isValid() ? 0 : static_cast<int>(art_.spalten.size());
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        const Element* e = element(i.row());
        // An element can be deleted while its pointer still stands in the list, until aktualisiere
        // fetches the list again. Such a row stays blank instead of having its figures computed.
        if (!e || !e->isLive())
            return {};
        if (role == Qt::DisplayRole)
            return art_.spalten[static_cast<std::size_t>(i.column())].wert(*e);
        if (role == Qt::TextAlignmentRole)
            return QVariant(ausrichtung(i.column(), columnCount()) | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || s < 0 || s >= columnCount())
            return {};
        return art_.spalten[static_cast<std::size_t>(s)].titel;
    }
    Element* element(int zeile) const
    {
        // Rows out of range give null, so data and doppelklick can pass a row on unchecked and
        // test just the result.
        return zeile >= 0 && zeile < rowCount() ? elemente_[static_cast<std::size_t>(zeile)] : nullptr;
    }
    void aktualisiere()
    {
        std::vector<Element*> neu = elementeDerArt(schule_, art_.elementArt);
        // The lists are compared by pointer and order, so a new, deleted or renumbered element
        // leads to a reset. If they are equal, the figures alone may have changed, and a repaint
        // is enough; a reset would also drop the selection.
        if (neu != elemente_) {
            beginResetModel();
            elemente_ = std::move(neu);
            endResetModel();
        } else if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

private:
    const Schule& schule_;
    const Statistikart& art_;
    std::vector<Element*> elemente_;
};

// The school is dereferenced here and must not be null. The reference to art is kept too, so it
// has to come from a list that lives on, as alle() does.
Statistikfenster::Statistikfenster(Schule* schule, const Statistikart& art, QWidget* parent)
    : Dokumentfenster(schule, parent), art_(art)
{
    setzeTitel(art.titel);
    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    modell_ = new Statistikmodell(*schule, art, this);
    tabelle_ = new QTableView(mitte);
    tabelle_->setModel(modell_);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->verticalHeader()->hide();
    tabelle_->horizontalHeader()->setSectionsMovable(true);
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(tabelle_);
    connect(tabelle_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        doppelklick(i.row(), QApplication::keyboardModifiers() & Qt::AltModifier);
    });
    if (art.druckArt > 0) {
        summenLeiste_ = new QWidget(mitte);
        summenLeiste_->setFixedHeight(30);
        // summen_ gets exactly one entry per column, in the order of the descriptions.
        // positioniere and summenLesen rely on this when they use the same index for column, label
        // and description.
        for (std::size_t i = 0; i < art.spalten.size(); ++i) {
            if (i + 1 == art.spalten.size()) {
                auto* drucken = new QPushButton(QStringLiteral("Drucken"), summenLeiste_);
                // Decided once, when the window is built: a print window registered later doesn't
                // enable the button.
                drucken->setEnabled(Fensterfabrik::instanz().hatSchulfenster(fk::restDruck));
                connect(drucken, &QPushButton::clicked, this, [this] {
                    Fensterangaben angaben;
                    angaben.art = art_.druckArt;
                    if (QWidget* w = Fensterfabrik::instanz().schulfenster(fk::restDruck, this->schule(), angaben)) {
                        context().service<Fenstermenge>().anmelden(this->schule(), w, fk::restDruck);
                        w->show();
                    }
                });
                summen_.push_back(drucken);
            } else
                summen_.push_back(new QLabel(summenLeiste_));
        }
        layout->addWidget(summenLeiste_);
        // The labels lie in no layout, so each event that shifts a column has to place them again:
        // moving, resizing, a new header geometry and horizontal scrolling.
        connect(tabelle_->horizontalHeader(), &QHeaderView::sectionMoved, this, &Statistikfenster::positioniere);
        connect(tabelle_->horizontalHeader(), &QHeaderView::sectionResized, this, &Statistikfenster::positioniere);
        connect(tabelle_->horizontalHeader(), &QHeaderView::geometriesChanged, this, &Statistikfenster::positioniere);
        connect(tabelle_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Statistikfenster::positioniere);
        summenLesen();
    }
    setCentralWidget(mitte);
    // Six columns give a width of 120 * 6 + 60 = 780, three give 420.
    resize(120 * static_cast<int>(art.spalten.size()) + 60, 500);
    positioniere();
}

// The table still tells its header and scroll changes while the widgets go; there is nothing left
// to place then.
Statistikfenster::~Statistikfenster()
{
    summenLeiste_ = nullptr;
}

void Statistikfenster::positioniere()
{
    // Null for the kinds without totals, and during destruction.
    if (!summenLeiste_)
        return;
    // Header and strip are not parent and child, so the header's left edge is converted by way of
    // the window, their common ancestor. To this comes the section's place in the viewport, which
    // already takes the scrolling into account: with sections 100 wide and scrolled by 40, section
    // 1 starts at 60. The index is the logical one, so a moved column keeps its own total.
    const QHeaderView* kopf = tabelle_->horizontalHeader();
    // Each total stands under its column as the column is shown: moved, resized or scrolled.
    const int ursprung = summenLeiste_->mapFrom(this, kopf->mapTo(this, QPoint(0, 0))).x();
    const int spalten = static_cast<int>(summen_.size());
    for (int spalte = 0; spalte < spalten; ++spalte) {
        QWidget* feld = summen_[static_cast<std::size_t>(spalte)];
        const int x = ursprung + kopf->sectionViewportPosition(spalte);
        // A label takes the width of its column and the height of the strip. The button is just
        // moved sideways and keeps its size.
        if (auto* text = qobject_cast<QLabel*>(feld)) {
            text->setAlignment(ausrichtung(spalte, spalten) | Qt::AlignVCenter);
            text->setGeometry(x, 0, kopf->sectionSize(spalte), summenLeiste_->height());
        } else {
            feld->move(x, feld->y());
        }
    }
}

void Statistikfenster::resizeEvent(QResizeEvent* ereignis)
{
    Dokumentfenster::resizeEvent(ereignis);
    positioniere();
}

void Statistikfenster::showEvent(QShowEvent* ereignis)
{
    // Section sizes and positions may not be final before the window is shown, so the placing done
    // in the constructor is repeated here.
    Dokumentfenster::showEvent(ereignis);
    positioniere();
}

void Statistikfenster::summenLesen()
{
    for (std::size_t i = 0; i < summen_.size(); ++i)
        if (auto* feld = qobject_cast<QLabel*>(summen_[i])) {
            const auto& summe = art_.spalten[i].summe;
            feld->setText(summe ? summe(*schule()) : (i == 0 ? QStringLiteral("Summe") : QString()));
        }
}

void Statistikfenster::aktualisiere(const store::ChangeSet&)
{
    modell_->aktualisiere();
    if (summenLeiste_)
        summenLesen();
}

void Statistikfenster::doppelklick(int zeile, bool alt)
{
    Element* e = modell_->element(zeile);
    if (!e)
        return;
    // Alt on a table row needs a choice of its own: tables by subject and tables by teacher open
    // in different windows. The pointer may still be null after the choice, in which case nothing
    // is brought to the front.
    QWidget* fenster = nullptr;
    if (!alt)
        fenster = Elementfenster::grdatFenster(e);
    else if (e->is<UV>())
        fenster = static_cast<UV*>(e)->fachorientiert() ? Elementfenster::uvFenster(e) : Elementfenster::lkFenster(e);
    else
        fenster = Elementfenster::depFenster(e);
    if (fenster) {
        fenster->raise();
        fenster->activateWindow();
    }
}
