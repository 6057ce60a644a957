#pragma once

#include "Verteilungstabelle.h"

#include <QAbstractTableModel>
#include <QImage>
#include <QSize>

// A distribution table as an item model: the course cells with the model's pictures, the row and
// column headings with the elements' pictures. After a change it redraws only the cells and
// headings the change touched.
class Tabellenmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int bildRolle = Qt::UserRole + 1;

    Tabellenmodell(UV& uv, QSize zelle, QObject* parent = nullptr);

    Verteilungstabelle& tabelle() { return tabelle_; }
    const Verteilungstabelle& tabelle() const { return tabelle_; }
    QSize zelle() const { return zelle_; }
    // Teachers (subject-class) or subjects (teacher-class), else the couplings, in the cells.
    void setMitKopplung(bool mitKopplung);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    Kurs* kurs(const QModelIndex& index) const;
    // True when the whole table was laid out anew.
    bool aktualisiere(const store::ChangeSet& aenderungen);
    void baueNeu();
    void zeileHinzufuegen(int zeile);
    void lasseLos(const std::vector<Kurs*>& kurse);

private:
    QImage kopfBild(const Element* e) const;

    Verteilungstabelle tabelle_;
    QSize zelle_;
    mutable QImage leer_;
    bool mitKopplung_ = false;
};
