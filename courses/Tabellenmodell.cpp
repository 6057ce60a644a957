/*
 * Presents the table grid to Qt views: cell and heading requests are answered with pictures drawn
 * on demand, and changes to the grid are turned into model signals. The grid itself lives in
 * tabelle_ and decides what is affected; this class either announces single cells and headings or
 * resets the whole model. Layout changes have to go through the methods here, since changing the
 * grid directly would leave attached views with outdated rows.
 */
#include "Tabellenmodell.h"

#include "Change.h"
#include "Kursbilder.h"
#include "Records.h"
#include "Schriften.h"

#include <QColor>
#include <QImage>
#include <QPalette>

namespace {
// The school's plan font, read anew for each picture: the planner may change it while the
// table is open.
Bildstil bildstil(const Schule* schule)
{
    return Bildstil::fuer(schule, Schriften::schrift(schule ? schule->planSchrift() : QString()));
}
} // namespace

Tabellenmodell::Tabellenmodell(UV& uv, QSize zelle, QObject* parent)
    : QAbstractTableModel(parent), tabelle_(uv), zelle_(zelle)
{
}

void Tabellenmodell::setMitKopplung(bool mitKopplung)
{
    // An unchanged setting causes no redraw.
    if (mitKopplung == mitKopplung_)
        return;
    mitKopplung_ = mitKopplung;
    // An empty table has no valid corner indexes to announce.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// A table has no child rows, so a valid parent yields 0; the same holds for columns.
int Tabellenmodell::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : tabelle_.zeilenSumme(); }

int Tabellenmodell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : tabelle_.spalten(); }

Kurs* Tabellenmodell::kurs(const QModelIndex& index) const
{
    // A course already deleted but still held by the grid is treated as an empty cell, so its data
    // is not read for tool tips or pictures. An index outside the grid also ends up as null.
    Kurs* k = tabelle_.zelle(index.row(), index.column()).kurs;
    return k && k->isLive() ? k : nullptr;
}

QVariant Tabellenmodell::data(const QModelIndex& index, int role) const
{
    const Kurs* k = kurs(index);
    if (role == Qt::ToolTipRole)
        return k ? k->langZeileMitRaum() : QVariant();
    if (role != bildRolle)
        return {};
    if (!k) {
        // One picture serves every empty cell of a size; copies of it share its pixels.
        if (leer_.size() != zelle_) {
            // Runs at the first empty cell, because leer_ starts as a null image whose size
            // differs from zelle_.
            leer_ = QImage(zelle_, QImage::Format_ARGB32_Premultiplied);
            QColor grund = QPalette().color(QPalette::Window);
            grund.setAlphaF(0.6f);
            leer_.fill(grund);
        }
        return leer_;
    }
    const bool italic = tabelle_.zelle(index.row(), index.column()).italic;
    const Bildstil stil = bildstil(k->schule());
    return tabelle_.fachorientiert() ? Kursbilder::uvImage(*k, zelle_, mitKopplung_, italic, stil)
                                     : Kursbilder::lkImage(*k, zelle_, mitKopplung_, italic, stil);
}

QImage Tabellenmodell::kopfBild(const Element* e) const
{
    if (!e || !e->isLive())
        return {};
    const Bildstil stil = bildstil(e->schule());
    // Whatever is not a Sollelement is cast to Fach without a further test. This relies on the
    // headings being just teachers, classes and subjects.
    if (e->is<Sollelement>())
        return Kursbilder::uvImage(*static_cast<const Sollelement*>(e), zelle_, stil);
    return Kursbilder::uvImage(*static_cast<const Fach*>(e), zelle_, stil);
}

QVariant Tabellenmodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    const Element* e = orientation == Qt::Vertical ? tabelle_.zeilenElement(section) : tabelle_.spaltenElement(section);
    switch (role) {
    case bildRolle: return kopfBild(e);
    case Qt::DisplayRole: return e ? e->kuerzel() : QString();
    // One point more than the cell in both directions, for the grid line, so headings line up with
    // the cells.
    case Qt::SizeHintRole: return QSize(zelle_.width() + 1, zelle_.height() + 1);
    default: return {};
    }
}

bool Tabellenmodell::aktualisiere(const store::ChangeSet& aenderungen)
{
    const Verteilungstabelle::Aenderung a = tabelle_.aktualisiere(aenderungen);
    // In this case the grid has reported the need but not rebuilt itself, so the rebuild must
    // happen here, inside a model reset.
    if (a.neuerAufbau) {
        baueNeu();
        return true;
    }
    for (const auto& [zeile, spalte] : a.zellen)
        emit dataChanged(index(zeile, spalte), index(zeile, spalte), {bildRolle});
    for (int zeile : a.zeilenKoepfe)
        emit headerDataChanged(Qt::Vertical, zeile, zeile);
    for (int spalte : a.spaltenKoepfe)
        emit headerDataChanged(Qt::Horizontal, spalte, spalte);
    return false;
}

void Tabellenmodell::baueNeu()
{
    // The reset has to begin before the grid changes, because row and column counts may differ
    // afterwards and views must drop their old indexes.
    beginResetModel();
    tabelle_.baueAuf();
    endResetModel();
}

void Tabellenmodell::zeileHinzufuegen(int zeile)
{
    // A new row shifts the rows below it and the grid is refilled, so the model is reset as a
    // whole.
    beginResetModel();
    tabelle_.zeileHinzufuegen(zeile);
    endResetModel();
}

void Tabellenmodell::lasseLos(const std::vector<Kurs*>& kurse)
{
    // The cells are already empty when the signals go out, so a view that repaints at once no
    // longer reaches the courses.
    for (const auto& [zeile, spalte] : tabelle_.lasseLos(kurse))
        emit dataChanged(index(zeile, spalte), index(zeile, spalte), {bildRolle});
}
