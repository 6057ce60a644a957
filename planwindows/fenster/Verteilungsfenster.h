#pragma once

#include "Dokumentfenster.h"

#include <vector>

class QButtonGroup;
class QTableWidget;

// How the lessons of every teacher, class or room spread over the week: one row per element, one
// small picture per day showing, period by period, free, blocked, lesson, coupled or fixed, for
// the first or the second eight periods. The pictures follow every change of the plans.
class Verteilungsfenster : public Dokumentfenster {
    Q_OBJECT
public:
    explicit Verteilungsfenster(Schule* schule, QWidget* parent = nullptr);

    // 1 teachers, 2 classes, 5 rooms.
    int art() const { return art_; }
    void setzeArt(int art);
    bool vormittag() const;
    void setzeVormittag(bool vormittag);
    QTableWidget* tabelle() const { return tabelle_; }
    const std::vector<Planelement*>& elemente() const { return elemente_; }

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    void baueZeilen();
    void zeichneBilder();
    void zeichneZeile(std::size_t zeile);

    int art_ = 1;
    std::vector<Planelement*> elemente_;
    QButtonGroup* arten_;
    QButtonGroup* haelften_;
    QTableWidget* tabelle_;
};
