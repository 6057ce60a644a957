#pragma once

#include "Dokumentfenster.h"
#include "Planloeschung.h"

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class Sperrungsmatrix;

// Deleting plans: whose lessons go (all courses, or those of a range of teachers, classes,
// couplings, subjects or rooms), in which slots, and the start. Every slot starts marked.
class PlanLoeschFenster : public Dokumentfenster {
    Q_OBJECT
public:
    // Asks for one element of the set, the current one preselected; null when nothing was chosen.
    using Auswahl = std::function<Element*(const std::vector<Element*>& menge, Element* vorwahl)>;

    explicit PlanLoeschFenster(Schule* schule, QWidget* parent = nullptr);

    void waehleArt(int art);
    // The lower or upper bound; the other follows where the range would turn round.
    void waehleGrenze(bool unten, Element* element);
    void setAuswahl(Auswahl auswahl) { auswahl_ = std::move(auswahl); }
    Sperrungsmatrix* matrix() const { return matrix_; }
    // Deletes as the window stands, with the progress sheet; the number of lessons deleted.
    int loesche();

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    void grenzeWaehlen(bool unten);
    void zeigeGrenzen();
    Planloeschung::Auftrag auftrag() const;

    int art_ = Planloeschung::alleKurse;
    std::vector<Element*> elemente_;
    Element* erstes_ = nullptr;
    Element* letztes_ = nullptr;
    Auswahl auswahl_;
    QComboBox* artWahl_ = nullptr;
    QPushButton* von_ = nullptr;
    QPushButton* bis_ = nullptr;
    Sperrungsmatrix* matrix_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QLabel* info_ = nullptr;
};
