#pragma once

#include "Dokumentfenster.h"

class Kursdialoge;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QGroupBox;
class Sperrungsmatrix;

// The window of one course ("Kurs …"): its teachers, subject, classes, coupling and rooms chosen
// in the choosers, its weekly lessons, its own blocking grid of the version being edited, colour,
// info and further numbers. The element it was opened for (a teacher, class, room, subject,
// coupling, another course or none) decides which courses next and previous step through.
class Kursfenster : public Dokumentfenster {
    Q_OBJECT
public:
    Kursfenster(Kurs* kurs, store::Record* element, QWidget* parent = nullptr);

    Kurs* kurs() const { return kurs_; }
    store::Record* element() const { return element_; }

    void lehrerWahl();
    void fachWahl();
    void klassenWahl();
    void raumWahl();
    void kopplungsWahl();
    void setzeStunden(int n);
    // Steps to the next or previous course in a new window; false when there is none to go to.
    bool naechster() { return schritt(1); }
    bool voriger() { return schritt(-1); }
    void setzungenLoeschen();
    // The manual or automatic placement window for this course; `aufruf` is the refusal's message.
    void rechne(const QString& titel, const QString& kennung, const QString& aufruf);
    void alleBeteiligtenAnzeigen();

    // The grid box's width for the school's days per week (188, 210 or 234 points); -1 keeps it.
    static int gitterBreite(int maximaleTage);

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    bool schritt(int richtung);
    void zeigeWerte();
    void farbeWaehlen();
    void drucke();
    QPushButton* wahlKnopf(const QString& titel, void (Kursfenster::*wahl)());

    Kurs* kurs_;
    store::Record* element_;
    Kursdialoge& dialoge_;
    QPushButton* lehrer_ = nullptr;
    QPushButton* fach_ = nullptr;
    QPushButton* klassen_ = nullptr;
    QPushButton* kopplung_ = nullptr;
    QPushButton* raeume_ = nullptr;
    QPushButton* farbe_ = nullptr;
    QSpinBox* stunden_ = nullptr;
    QLabel* wert_ = nullptr;
    QLineEdit* info_ = nullptr;
    QGroupBox* weitere_ = nullptr;
    std::vector<std::pair<int, QSpinBox*>> zahlen_;
    std::vector<std::pair<int, QCheckBox*>> schalter_;
    Sperrungsmatrix* matrix_ = nullptr;
    QWidget* gitterBox_ = nullptr;
    bool zeigt_ = false;
};
