#pragma once

#include "Context.h"
#include "Elementloeschung.h"
#include "ModelFwd.h"

#include <QAbstractTableModel>

#include <vector>

// The list of the abbreviation management: the elements of one kind in order of `nr`, with
// their abbreviation and info, reordered by dragging rows. A drag carries the dragged row
// numbers under a private type together with the list it came from; a drop is taken only from
// this very list, only between rows, and only with row numbers that are all distinct rows of the
// list as it stands. Every edit is one undo step; the list follows every change of the school.
class Kuerzelliste : public QAbstractTableModel {
    Q_OBJECT
public:
    static const QString zeilenTyp;
    enum Spalte { KuerzelSpalte = 0, InfoSpalte = 1 };

    explicit Kuerzelliste(Schule& schule, QObject* parent = nullptr);

    // The kind listed: a row of the kind choice, 0 teachers to 5 tables.
    void setArt(int zeile);
    int art() const { return art_; }
    const std::vector<Element*>& elemente() const { return elemente_; }
    Element* element(int zeile) const;
    int zeileVon(const Element* element) const;

    // "Neues Kürzel einfügen": a new element with its kind's defaults in the first row.
    Element* neu();
    // "Kürzel löschen": the elements of the given rows, asking for each one with placed lessons.
    int loesche(const std::vector<int>& zeilen, const elementloeschung::Frage& frage);
    // "Kürzel sortieren": alphabetical order by abbreviation.
    void sortiere();
    // "Kürzelreihenfolge ändern": moves the rows to the gap before row `ziel`; false when refused.
    bool verschiebe(const std::vector<int>& zeilen, int ziel);
    // The abbreviation to warn about while `getippt` is typed into the row (-1: no row edited).
    QString doppeltesKuerzel(const QString& getippt, int zeile) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    void neuLaden();
    // The rows a drop carries and where they go; empty when the drop is not taken.
    std::vector<int> gezogeneZeilen(const QMimeData* data, Qt::DropAction action, int& ziel,
                                    const QModelIndex& parent) const;

    Schule& schule_;
    // Names this list in its drags, so that no other list, here or in another program, drops into it.
    QByteArray kennung_;
    int art_ = 0;
    std::vector<Element*> elemente_;
    store::Context::Subscription abo_;
};
