#pragma once

#include "Dokumentfenster.h"

#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;
class Statistikmodell;

// One column of a statistics table: its heading, the element's figure and, for teachers, classes
// and subjects, the school's total under it.
struct Statistikspalte {
    QString titel;
    std::function<QString(const Element&)> wert;
    std::function<QString(const Schule&)> summe;
};

// One kind of statistics window.
struct Statistikart {
    QString kennung;
    QString titel;
    int elementArt; // 1 teachers, 2 classes, 3 couplings, 4 subjects, 5 rooms, 6 tables
    int druckArt;   // the remaining-hours print of this kind; 0 none
    std::vector<Statistikspalte> spalten;

    // The six kinds, by window identifier; null for any other.
    static const Statistikart* zu(const QString& kennung);
    static const std::vector<Statistikart>& alle();
};

// All elements of one kind with their load figures, in nr order; for teachers, classes and subjects
// the school's totals stand under their columns, also when the columns are moved.
class Statistikfenster : public Dokumentfenster {
    Q_OBJECT
public:
    Statistikfenster(Schule* schule, const Statistikart& art, QWidget* parent = nullptr);
    ~Statistikfenster() override;

    QTableView* tabelle() const { return tabelle_; }
    const std::vector<QWidget*>& summenFelder() const { return summen_; }
    // A double click on a row: the element's basic-data window, with Alt its load window (a
    // table's own table window).
    void doppelklick(int zeile, bool alt);
    void positioniere();

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void summenLesen();

    const Statistikart& art_;
    Statistikmodell* modell_ = nullptr;
    QTableView* tabelle_ = nullptr;
    QWidget* summenLeiste_ = nullptr;
    std::vector<QWidget*> summen_;
};
