#pragma once

#include "Kurssortierung.h"
#include "ModelFwd.h"
#include "Statistikzeitraum.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace store {
class ChangeSet;
}

// The rows of a course list: one course per row, the columns of the window's layout by their
// identifiers. It starts in nr order; a header click sorts by the column and gives the shown
// courses the numbers 1 to n in the new order. The rows are sorted again by the last sort only
// when the plan version or the set of courses changes.
class Deputatsmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    // The courses listed, filter applied, in nr order.
    using Quelle = std::function<std::vector<Kurs*>()>;

    Deputatsmodell(Schule& schule, std::vector<int> spalten, Quelle quelle, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    Kurs* kurs(int zeile) const;
    const std::vector<Kurs*>& kurse() const { return kurse_; }
    int spalte(int column) const { return spalten_[static_cast<std::size_t>(column)]; }
    static bool bearbeitbar(int spalte);
    static QString titel(int spalte);

    // A header click; false for a column that does not sort.
    bool klick(int column);
    // Reads the courses again; redraws only the rows of changed courses when the rows stay the
    // same courses in the same version, without sorting them again.
    void aktualisiere(const store::ChangeSet& aenderungen);
    void neuLaden();
    // Drops the rows of courses about to be deleted.
    void lasseLos(const std::vector<Kurs*>& kurse);

private:
    void ordne(std::vector<Kurs*>& kurse) const;
    QString text(const Kurs& kurs, int spalte) const;
    bool zeileGeaendert(const Kurs& kurs, const store::ChangeSet& aenderungen) const;

    Schule& schule_;
    std::vector<int> spalten_;
    Quelle quelle_;
    std::vector<Kurs*> kurse_;
    Kurssortierung sortierung_;
    int sortSpalte_ = -1; // -1: by nr
    bool aufsteigend_ = true;
    std::optional<Statistikzeitraum> zeitraum_;
};
