/*
 * Presents courses as a flat, editable table. The rows are the Kurs pointers that quelle_
 * delivers; the columns are a chosen selection of fixed column numbers from 0 to 15, and spalte()
 * turns a view's column into such a number before text, editing or sorting looks at it. Edits go
 * out through kursbearbeitung, and the model announces changed cells only when aktualisiere is
 * handed the change set. The order picked by klick is kept and applied again whenever the rows are
 * reloaded.
 */
#include "Deputatsmodell.h"

#include "Change.h"
#include "Kursbearbeitung.h"
#include "NachNr.h"
#include "Records.h"
#include "Transformerregister.h"
#include "WertTransformer.h"

#include <QColor>

#include <algorithm>

namespace {

QString wert(double w) { return Transformerregister::instanz().wertTransformer()->text(w); }

// The shown element first, with a mark when there are more.
template <class T>
QString gezeigt(const T* angezeigt, std::size_t anzahl)
{
    if (!angezeigt)
        return {};
    // With three teachers and "Abc" shown, the cell reads "Abc +2"; with one it is just "Abc".
    return anzahl > 1 ? angezeigt->kuerzel() + QStringLiteral(" +") + QString::number(anzahl - 1) : angezeigt->kuerzel();
}

// Maps the columns that hold a plain whole-number setting of the course. An empty result means
// "not such a column", which bearbeitbar, text and setData use as their test.
std::optional<kursbearbeitung::Kursangabe> angabeDerSpalte(int spalte)
{
    using kursbearbeitung::Kursangabe;
    switch (spalte) {
    case 11: return Kursangabe::Faktor;
    case 12: return Kursangabe::StundenProTag;
    case 13: return Kursangabe::Einzelstunden;
    case 14: return Kursangabe::Tabelle;
    default: return std::nullopt;
    }
}

} // namespace

Deputatsmodell::Deputatsmodell(Schule& schule, std::vector<int> spalten, Quelle quelle, QObject* parent)
    : QAbstractTableModel(parent), schule_(schule), spalten_(std::move(spalten)), quelle_(std::move(quelle))
{
    // Calls `quelle` at once, so it must be ready to deliver when the model is constructed.
    neuLaden();
}

int Deputatsmodell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kurse_.size());
}

int Deputatsmodell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(spalten_.size());
}

// Null for a row out of range, including the -1 of an invalid index; data and setData rely on that
// instead of checking the index themselves.
Kurs* Deputatsmodell::kurs(int zeile) const
{
    return zeile >= 0 && zeile < rowCount() ? kurse_[static_cast<std::size_t>(zeile)] : nullptr;
}

// Columns 3 and 9 have branches of their own in setData; a further editable column needs one there
// as well.
bool Deputatsmodell::bearbeitbar(int spalte) { return spalte == 3 || spalte == 9 || angabeDerSpalte(spalte); }

QString Deputatsmodell::titel(int spalte)
{
    // The position in this array is the column number used throughout the model, so reordering the
    // titles would mislabel the columns. The bound 16 below has to grow with the array.
    static const char* const titel[] = {"%",      "",     "Farbe",   "Std",     "Lehrer", "Fach",
                                        "Klasse", "Kopplung", "Raum", "Info",    "Wert",   "Faktor",
                                        "Std/Tag", "Einzel",  "Tabelle", "Statistik"};
    return spalte >= 0 && spalte < 16 ? QString::fromUtf8(titel[spalte]) : QString();
}

QString Deputatsmodell::text(const Kurs& k, int spalte) const
{
    switch (spalte) {
    case 0: return QString::number(qRound(k.prozenteGesetzt())) + QStringLiteral(" %");
    case 1: return QStringLiteral("≡");
    case 3: return QString::number(k.aktuellerStundenWert());
    case 4: return gezeigt(k.angezeigterLehrer(), k.lehrer().size());
    case 5: return k.fach() ? k.fach()->kuerzel() : QString();
    case 6: return gezeigt(k.angezeigteKlasse(), k.klassen().size());
    case 7: return k.kopplung() ? k.kopplung()->kuerzel() : QString();
    case 8: return gezeigt(k.angezeigterRaum(), k.raeume().size());
    case 9: return k.info();
    case 10: return k.wertString();
    // zeitraum_ is filled only when column 15 is among the shown ones; without it the cell stays
    // empty.
    case 15: return zeitraum_ ? wert(static_cast<float>(zeitraum_->unterrichteteStunden(k))) : QString();
    default:
        if (const auto a = angabeDerSpalte(spalte))
            return QString::number(kursbearbeitung::angabe(k, *a));
        return {};
    }
}

QVariant Deputatsmodell::data(const QModelIndex& index, int role) const
{
    const Kurs* k = kurs(index.row());
    // A course that is no longer live can still have a row until the next refresh; its cells are
    // empty meanwhile.
    if (!k || !k->isLive())
        return {};
    const int s = spalte(index.column());
    switch (role) {
    case Qt::DisplayRole: return text(*k, s);
    case Qt::EditRole:
        if (s == 9)
            return k->info();
        // Numbers are handed over as int, not as text, so that Qt's standard delegate opens a spin
        // box for them.
        return bearbeitbar(s) ? QVariant(text(*k, s).toInt()) : QVariant();
    case Qt::BackgroundRole: return s == 2 ? QVariant(k->zellFarbe()) : QVariant();
    case Qt::ToolTipRole:
        switch (s) {
        case 4: return k->lehrerString();
        case 6: return k->klassenString();
        case 8: return k->raumString();
        default: return k->langZeile();
        }
    case Qt::TextAlignmentRole:
        return s == 9 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    default: return {};
    }
}

QVariant Deputatsmodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return titel(spalte(section));
}

Qt::ItemFlags Deputatsmodell::flags(const QModelIndex& index) const
{
    // The drop flag is given for the invalid index too, which lets a view accept a drop on the
    // empty area beside the rows.
    Qt::ItemFlags f = QAbstractTableModel::flags(index) | Qt::ItemIsDropEnabled;
    if (index.isValid() && bearbeitbar(spalte(index.column())))
        f |= Qt::ItemIsEditable;
    return f | Qt::ItemIsDragEnabled;
}

// True means the input was accepted, even if it equals the old value and nothing is written. Text
// that is no whole number is refused.
bool Deputatsmodell::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Kurs* k = kurs(index.row());
    if (!k || role != Qt::EditRole)
        return false;
    const int s = spalte(index.column());
    if (s == 9) {
        if (value.toString() != k->info())
            kursbearbeitung::setzeInfo(*k, value.toString());
        return true;
    }
    bool ok = false;
    const int zahl = value.toInt(&ok);
    if (!ok)
        return false;
    // The hours cannot go below minStunden(): with a minimum of 2, an entered 0 is stored as 2.
    if (s == 3)
        kursbearbeitung::setzeStundenzahl(*k, std::max(zahl, k->minStunden()), schule_.gleichzeitig());
    else if (const auto a = angabeDerSpalte(s); a && zahl != kursbearbeitung::angabe(*k, *a))
        kursbearbeitung::setzeAngabe(*k, *a, zahl);
    return true;
}

bool Deputatsmodell::klick(int column)
{
    const int s = spalte(column);
    const std::optional<bool> richtung = sortierung_.klick(s);
    // No direction means that this click does not sort; rows and numbering stay untouched.
    if (!richtung)
        return false;
    sortSpalte_ = s;
    aufsteigend_ = *richtung;
    beginResetModel();
    ordne(kurse_);
    endResetModel();
    // The numbers now follow the rows; the announcement of the renumbering leaves them in place.
    kursbearbeitung::nummeriere(kurse_);
    return true;
}

void Deputatsmodell::ordne(std::vector<Kurs*>& kurse) const
{
    // While sortSpalte_ is negative, the order of quelle_ stands.
    if (sortSpalte_ >= 0)
        kurse = Kurssortierung::sortiere(std::move(kurse), sortSpalte_, aufsteigend_, zeitraum_ ? &*zeitraum_ : nullptr);
}

void Deputatsmodell::neuLaden()
{
    beginResetModel();
    // Must come before ordne, which may sort by the hours taught in this period.
    if (std::find(spalten_.begin(), spalten_.end(), 15) != spalten_.end())
        zeitraum_.emplace(schule_);
    kurse_ = quelle_();
    ordne(kurse_);
    endResetModel();
}

// A row also counts as changed when a record its cells are drawn from has changed, such as a
// teacher whose abbreviation it shows.
bool Deputatsmodell::zeileGeaendert(const Kurs& k, const store::ChangeSet& aenderungen) const
{
    if (aenderungen.changed(&k))
        return true;
    const auto geaendert = [&](const auto& menge) {
        return std::any_of(menge.begin(), menge.end(), [&](const store::Record* r) { return aenderungen.changed(r); });
    };
    return geaendert(k.stunden()) || geaendert(k.setzungen()) || geaendert(k.lehrer()) || geaendert(k.klassen())
           || geaendert(k.raeume()) || (k.fach() && aenderungen.changed(k.fach()))
           || (k.kopplung() && aenderungen.changed(k.kopplung()));
}

namespace {

// Compares the courses regardless of order, hence the copies, which can be sorted without
// disturbing the rows: A, B equals B, A.
bool gleicheKurse(std::vector<Kurs*> a, std::vector<Kurs*> b)
{
    if (a.size() != b.size())
        return false;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

} // namespace

void Deputatsmodell::aktualisiere(const store::ChangeSet& aenderungen)
{
    if (std::find(spalten_.begin(), spalten_.end(), 15) != spalten_.end())
        zeitraum_.emplace(schule_);
    // Edited values leave the rows where they are: a row moving away under the planner's hands
    // would lose his place. Only another plan version or another set of courses sorts again.
    std::vector<Kurs*> neu = quelle_();
    if (aenderungen.changed(&schule_, Schule::Key::aktuelleWoche) || !gleicheKurse(neu, kurse_)) {
        ordne(neu);
        // If sorting yields the same sequence there is no reset, so the view keeps its selection
        // and scroll position; the changed values are then announced below.
        if (neu != kurse_) {
            beginResetModel();
            kurse_ = std::move(neu);
            endResetModel();
            return;
        }
    }
    // Values of the version being edited, the number format and the period touch every row.
    if (rowCount() == 0)
        return;
    // At least one row exists here, so rowCount() - 1 is a valid row.
    if (aenderungen.changed(&schule_) || aenderungen.touches(Version::entity())) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    // One signal for all changed rows: a signal per row makes the view measure again per row.
    int erste = -1;
    int letzte = -1;
    for (int zeile = 0; zeile < rowCount(); ++zeile)
        if (zeileGeaendert(*kurse_[static_cast<std::size_t>(zeile)], aenderungen)) {
            erste = erste < 0 ? zeile : erste;
            letzte = zeile;
        }
    // The range spans from the first to the last changed row: changes in rows 2 and 7 announce 2
    // to 7, the unchanged ones between included.
    if (erste >= 0)
        emit dataChanged(index(erste, 0), index(letzte, columnCount() - 1));
}

// Takes the given courses out without asking quelle_ again. Only pointers are compared, no course
// is read, and the remaining rows keep their order.
void Deputatsmodell::lasseLos(const std::vector<Kurs*>& kurse)
{
    beginResetModel();
    std::erase_if(kurse_, [&](const Kurs* k) { return std::find(kurse.begin(), kurse.end(), k) != kurse.end(); });
    endResetModel();
}
