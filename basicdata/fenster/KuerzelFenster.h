#pragma once

#include "Dokumentfenster.h"
#include "Fensterzustand.h"

class Kuerzelliste;
class QButtonGroup;
class QLabel;
class QPushButton;
class QTableView;

// The abbreviation management: the elements of one kind in their order, created, renamed,
// sorted, reordered by dragging rows, deleted, and the abbreviation lists printed. While an
// abbreviation is typed, one that another element already has is pointed out; it stays allowed.
class KuerzelFenster : public Dokumentfenster, public Fensterzustand {
    Q_OBJECT
public:
    KuerzelFenster(Schule* schule, int zeile, QWidget* parent = nullptr);

    Kuerzelliste* liste() const { return liste_; }
    QTableView* tabelle() const { return tabelle_; }
    QLabel* meldung() const { return meldung_; }
    void zeigeArt(int zeile);
    void neu();
    void loesche();
    void sortiere();
    // Warns about the abbreviation `getippt` would duplicate; hides the warning for none.
    void pruefe(const QString& getippt);

    Fensterangaben fensterangaben() const override;

private:
    void aktualisiere(const store::ChangeSet& aenderungen) override;
    void baueListe();
    void beginneBearbeitung();

    Kuerzelliste* liste_ = nullptr;
    QButtonGroup* arten_ = nullptr;
    QTableView* tabelle_ = nullptr;
    QPushButton* neu_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QLabel* meldung_ = nullptr;
};
