/*
 * Table model over the school's elements of one kind, with abbreviation and info as columns. Edits
 * go to the records inside a named action and do not touch the cached row list. The subscription
 * to the context then calls neuLaden, which brings the rows up to date, whichever window made the
 * change. Dragged rows travel as a small binary message that mimeData writes and gezogeneZeilen
 * reads and checks.
 */
#include "Kuerzelliste.h"

#include "Elementanlage.h"
#include "Elementarten.h"
#include "Kuerzelordnung.h"
#include "Records.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QUuid>

#include <algorithm>

const QString Kuerzelliste::zeilenTyp = QStringLiteral("application/x-tavo-kuerzelzeilen");

// A fresh identifier for each list object lets a drop recognise rows dragged from another list.
Kuerzelliste::Kuerzelliste(Schule& schule, QObject* parent)
    : QAbstractTableModel(parent), schule_(schule), kennung_(QUuid::createUuid().toRfc4122())
{
    // The edit methods below rely on this to refresh the view, as they never reload the rows
    // themselves.
    abo_ = schule.context()->subscribe([this](const store::ChangeSet& changes) {
        if (changes.touches(Element::entity()))
            neuLaden();
    });
    neuLaden();
}

void Kuerzelliste::setArt(int zeile)
{
    // Taking the row from the table entry turns a row out of range into 0.
    art_ = elementarten::zurZeile(zeile).zeile;
    neuLaden();
}

// A change that leaves the rows as they are (a typed abbreviation, an info) only redraws them, so
// that an edit going on in the list and its selection stay.
void Kuerzelliste::neuLaden()
{
    std::vector<Element*> neu = elementarten::elemente(schule_, art_);
    // Compares pointers and their order, not contents: a renamed element leaves the lists equal,
    // while an added, removed or moved one does not.
    if (neu == elemente_) {
        if (!elemente_.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    // The rows may change only between these two calls, because views discard their old indexes on
    // a reset.
    beginResetModel();
    elemente_ = std::move(neu);
    endResetModel();
}

Element* Kuerzelliste::element(int zeile) const
{
    // Null for a row outside the list, including the -1 of an invalid index. The callers test for
    // null instead of checking ranges.
    return zeile >= 0 && zeile < static_cast<int>(elemente_.size()) ? elemente_[static_cast<std::size_t>(zeile)]
                                                                     : nullptr;
}

int Kuerzelliste::zeileVon(const Element* element) const
{
    const auto it = std::find(elemente_.begin(), elemente_.end(), element);
    return it == elemente_.end() ? -1 : static_cast<int>(it - elemente_.begin());
}

Element* Kuerzelliste::neu()
{
    // The action is opened here because Elementanlage expects to run inside one.
    store::Context::Action aktion(*schule_.context(), QStringLiteral("Neues Kürzel einfügen"));
    return Elementanlage(schule_).neuesElement(art_);
}

int Kuerzelliste::loesche(const std::vector<int>& zeilen, const elementloeschung::Frage& frage)
{
    std::vector<Element*> auswahl;
    // Rows are turned into elements before any question is asked, since row numbers may shift
    // while elements are edited or deleted. Rows outside the list are dropped.
    for (int z : zeilen)
        if (Element* e = element(z))
            auswahl.push_back(e);
    if (auswahl.empty())
        return 0;
    return elementloeschung::loescheAuswahl(schule_, art_, auswahl, frage);
}

void Kuerzelliste::sortiere()
{
    store::Context::Action aktion(*schule_.context(), QStringLiteral("Kürzel sortieren"));
    // Sorting only assigns new numbers; the visible order follows when the change is reported.
    kuerzelordnung::nummeriere(kuerzelordnung::alphabetisch(elemente_));
}

bool Kuerzelliste::verschiebe(const std::vector<int>& zeilen, int ziel)
{
    const auto neu = kuerzelordnung::verschoben(elemente_, zeilen, ziel);
    // A refused move returns before the action opens, so it leaves no undo step.
    if (!neu)
        return false;
    store::Context::Action aktion(*schule_.context(), QStringLiteral("Kürzelreihenfolge ändern"));
    kuerzelordnung::nummeriere(*neu);
    return true;
}

QString Kuerzelliste::doppeltesKuerzel(const QString& getippt, int zeile) const
{
    // Compares within the listed kind only.
    return kuerzelordnung::doppeltesKuerzel(elemente_, getippt, element(zeile));
}

int Kuerzelliste::rowCount(const QModelIndex& parent) const
{
    // Qt also asks for the children of a cell; a flat table has none.
    return parent.isValid() ? 0 : static_cast<int>(elemente_.size());
}

int Kuerzelliste::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant Kuerzelliste::data(const QModelIndex& index, int role) const
{
    const Element* e = element(index.row());
    if (!e || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return index.column() == KuerzelSpalte ? e->kuerzel() : e->info();
}

bool Kuerzelliste::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Element* e = element(index.row());
    // An empty value is what a view writes to clear moved cells: never an edit of the user.
    if (!e || role != Qt::EditRole || !value.isValid())
        return false;
    const QString text = value.toString();
    const bool kuerzel = index.column() == KuerzelSpalte;
    // Unchanged text counts as accepted but opens no action, so leaving the editor without typing
    // adds no undo step.
    if (text == (kuerzel ? e->kuerzel() : e->info()))
        return true;
    store::Context::Action aktion(*schule_.context(), kuerzel ? QStringLiteral("Kürzel ändern")
                                                              : elementarten::zurZeile(art_).infoAenderung);
    if (kuerzel)
        e->setKuerzel(text);
    else
        e->setInfo(text);
    return true;
}

QVariant Kuerzelliste::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == KuerzelSpalte ? QStringLiteral("Kürzel") : QStringLiteral("Info");
}

Qt::ItemFlags Kuerzelliste::flags(const QModelIndex& index) const
{
    // The invalid index stands for the space between and below the rows. As only this accepts
    // drops, rows can be dropped between others but not onto one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

QStringList Kuerzelliste::mimeTypes() const
{
    return {zeilenTyp};
}

QMimeData* Kuerzelliste::mimeData(const QModelIndexList& indexes) const
{
    std::vector<qint32> zeilen;
    // A view passes one index per cell, so a fully selected row arrives twice. Selecting rows 2
    // and 4 in both columns gives four indexes but the rows {2, 4}.
    for (const QModelIndex& i : indexes)
        if (std::find(zeilen.begin(), zeilen.end(), i.row()) == zeilen.end())
            zeilen.push_back(i.row());
    QByteArray bytes;
    QDataStream aus(&bytes, QIODevice::WriteOnly);
    // gezogeneZeilen reads in exactly this order: identifier, kind, count, then the rows. The
    // casts to qint32 fix the width on both sides.
    aus << kennung_ << static_cast<qint32>(art_)
        << static_cast<qint32>(zeilen.size());
    for (qint32 z : zeilen)
        aus << z;
    // Ownership passes to the caller, as Qt expects of this method.
    auto* daten = new QMimeData;
    daten->setData(zeilenTyp, bytes);
    return daten;
}

// Returns the dragged rows, or an empty list for any drop that is refused. Both the drop preview
// and the drop itself use it, so they agree. ziel is changed in place when it has to be adjusted.
std::vector<int> Kuerzelliste::gezogeneZeilen(const QMimeData* data, Qt::DropAction action, int& ziel,
                                              const QModelIndex& parent) const
{
    // Onto a row is no place in the order; below the last row is its end.
    if (!data || action != Qt::MoveAction || parent.isValid() || !data->hasFormat(zeilenTyp))
        return {};
    // Qt passes -1 when the drop has no position between rows.
    if (ziel < 0)
        ziel = rowCount();
    QDataStream ein(data->data(zeilenTyp));
    QByteArray liste;
    qint32 art = -1, anzahl = 0;
    ein >> liste >> art >> anzahl;
    // The kind may have been switched since the drag began, so it is compared as well. Limiting
    // the count to the number of rows keeps a damaged message from driving a long loop.
    if (ein.status() != QDataStream::Ok || liste != kennung_ || art != art_ || anzahl < 1 ||
        anzahl > rowCount())
        return {};
    std::vector<int> zeilen;
    for (qint32 i = 0; i < anzahl; ++i) {
        qint32 z = -1;
        ein >> z;
        zeilen.push_back(z);
    }
    // The status is read again after the loop, because a message that ends early still yields
    // numbers.
    if (ein.status() != QDataStream::Ok || !kuerzelordnung::gueltigerZug(zeilen, ziel, rowCount()))
        return {};
    return zeilen;
}

bool Kuerzelliste::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent) const
{
    return !gezogeneZeilen(data, action, row, parent).empty();
}

bool Kuerzelliste::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                const QModelIndex& parent)
{
    const std::vector<int> zeilen = gezogeneZeilen(data, action, row, parent);
    // row was adjusted by the call above: a drop below a list of six rows comes in as -1 and is
    // moved to 6.
    return !zeilen.empty() && verschiebe(zeilen, row);
}
