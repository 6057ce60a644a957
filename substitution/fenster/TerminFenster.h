#pragma once

#include "Dokumentfenster.h"
#include "Terminsuche.h"

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TavoPicker;

// Finds the periods in which every chosen teacher is free, over at most 100 days.
class TerminFenster : public Dokumentfenster {
    Q_OBJECT
public:
    explicit TerminFenster(Schule* schule, QWidget* parent = nullptr);

    void setzeLehrer(const std::vector<Lehrer*>& lehrer);
    void setzeBereich(const QDate& von, const QDate& bis);
    void suche();
    const std::vector<Termin>& termine() const { return termine_; }
    QPushButton* suchenKnopf() const { return suchen_; }
    // What the print shows: the teachers, then each found period with its day.
    QString drucktext() const;
    void drucke();

protected:
    void aktualisiere(const store::ChangeSet&) override {}

private:
    void waehleLehrer();
    void knopf();

    std::vector<Lehrer*> lehrer_;
    std::vector<Termin> termine_;
    QLabel* lehrerText_ = nullptr;
    TavoPicker* von_ = nullptr;
    TavoPicker* bis_ = nullptr;
    QCheckBox* bereitschaften_ = nullptr;
    QCheckBox* sperrungen_ = nullptr;
    QCheckBox* freieTage_ = nullptr;
    QCheckBox* vertretungen_ = nullptr;
    QPushButton* suchen_ = nullptr;
    QTableWidget* tabelle_ = nullptr;
};
