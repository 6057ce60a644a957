#pragma once

#include "Dokumentfenster.h"
#include "Kandidaten.h"

#include <QPointer>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class VertretungenFenster;

// Settles one substitution: the candidate teachers or rooms with their day strips and counters,
// the day plan of the substitute (or of the absent teacher, or of the class), and the record's
// own fields, links and stepping to the day's other substitutions.
class VertretungsWahlFenster : public Dokumentfenster {
    Q_OBJECT
public:
    VertretungsWahlFenster(Vertretung* vertretung, QWidget* parent = nullptr);

    Vertretung* vertretung() const { return v_; }
    const std::vector<Planelement*>& kandidaten() const { return kandidaten_; }
    QTableWidget* kandidatenTabelle() const { return kandidatenTabelle_; }
    QTableWidget* planTabelle() const { return plan_; }

    // A candidate row becomes the substitute; a refusal is asked of the planner.
    void nimmKandidat(int zeile);
    void setzeFrei(bool frei);
    void setzeAngerechnet(bool angerechnet);
    // Opens the window of the next (1) or previous (-1) valid substitution of the day in place of
    // this one: through the rows of the day window it was opened from, as that window shows them,
    // else through the day's valid substitutions in the day windows' last sort order.
    void schritt(int richtung);
    void setzeTagesfenster(VertretungenFenster* fenster);
    // Opens the window of the substitution linked as `zu` (true) or `von` in place of this one.
    void folgeVerknuepfung(bool zu);
    // Appends a predefined remark to the teachers' (true) or the pupils' remark, after a blank.
    void fuegeBemerkungAn(bool fuerLehrer, const QString& bemerkung);
    // The school's predefined remarks, in their order.
    QStringList vorgegebeneBemerkungen() const;
    // The four weeks around the substitution, each school day with the substitute's own lessons
    // he may give up; the substitution's own day is checked. The caller owns the menu.
    QMenu* erzeugeStattMenue();
    // Asks the planner; true for "Ja". Tests answer in its place.
    std::function<bool(const QString& meldung, const QString& frage)> rueckfrage;

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    void aufbauen();
    void kandidatenListe();
    void planZeichnen();
    void felder();
    Kandidaten::Einstellung einstellung() const;
    void waehleElement(int art);
    QPushButton* bemerkungsKnopf(QWidget* eltern, bool fuerLehrer);
    void wieAmMenue();
    void verlegenMenue(int zeile);
    void planMenue(const QPoint& punkt);
    std::vector<Setzung*> planSetzungen(int stunde) const;
    bool frage(const QString& meldung, const QString& info);

    Vertretung* v_;
    QPointer<VertretungenFenster> tagesfenster_;
    // The teacher or class whose day the plan pane shows.
    const Planelement* element_ = nullptr;
    std::vector<Planelement*> kandidaten_;
    QTableWidget* kandidatenTabelle_ = nullptr;
    QTableWidget* plan_ = nullptr;
    QButtonGroup* art_ = nullptr;
    QCheckBox* freie_ = nullptr;
    QCheckBox* rand_ = nullptr;
    QComboBox* anzeige_ = nullptr;
    QComboBox* zaehler_ = nullptr;
    QCheckBox* lehrerPlan_ = nullptr;
    QLabel* zeile_ = nullptr;
    QLabel* planInfo_ = nullptr;
    QLabel* lehrerText_ = nullptr;
    QLabel* raumText_ = nullptr;
    QLabel* fachText_ = nullptr;
    QCheckBox* frei_ = nullptr;
    QCheckBox* angerechnet_ = nullptr;
    QLineEdit* lehrerInfo_ = nullptr;
    QLineEdit* klassenInfo_ = nullptr;
    QPushButton* statt_ = nullptr;
    QPushButton* zu_ = nullptr;
    QPushButton* von_ = nullptr;
};
