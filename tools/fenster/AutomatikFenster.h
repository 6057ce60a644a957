#pragma once

#include "Automatikauswahl.h"
#include "Dokumentfenster.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

// The automatic-placement window: the courses to choose from, narrowed by an element, the run's
// options, and the run itself on the selected courses.
class AutomatikFenster : public Dokumentfenster {
    Q_OBJECT
public:
    // Asks for one element of the set, the current one preselected; nothing when cancelled, a null
    // element for "ohne".
    using Auswahl = std::function<std::optional<Element*>(const std::vector<Element*>& menge, Element* vorwahl)>;
    // Runs the sheet over the courses and returns its code.
    using Lauf = std::function<int(class RechenBogen& bogen)>;

    AutomatikFenster(Schule* schule, std::vector<Kurs*> kurse, QWidget* parent = nullptr);

    const Automatikauswahl& auswahl() const { return auswahl_; }
    QTableWidget* liste() const { return liste_; }
    void setAuswahlDialog(Auswahl auswahl) { auswahlDialog_ = std::move(auswahl); }
    void setLauf(Lauf lauf) { lauf_ = std::move(lauf); }

    void waehleArt(int art);
    void schalteFilter(bool an);
    void waehleFilterElement();
    // The run over the selected courses, in list order.
    void rechne();

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    void fuelle();
    std::vector<Kurs*> gewaehlteKurse() const;
    QWidget* optionen(QWidget* eltern);

    Automatikauswahl auswahl_;
    std::vector<Kurs*> gezeigt_;
    Auswahl auswahlDialog_;
    Lauf lauf_;
    QComboBox* artWahl_ = nullptr;
    QCheckBox* filter_ = nullptr;
    QPushButton* filterKnopf_ = nullptr;
    QTableWidget* liste_ = nullptr;
    QPushButton* rechnen_ = nullptr;
};
