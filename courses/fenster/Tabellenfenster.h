#pragma once

#include "Dokumentfenster.h"

#include <QSize>

class Kursdialoge;
class QAction;
class QActionGroup;
class QTableView;
class Tabellenmodell;

// The window of one distribution table ("UV-Tabelle …"): by classes and subjects or by teachers and
// classes. Three modes: show (a double click opens a course), set (a click on a course's value
// chooses its weekly lessons, elsewhere the teachers, or in the teacher-class table the subject, of
// the cell's course or of a new one) and delete (a double click deletes the course, with Alt only
// its teachers or subject; the all-button does it for every course shown).
class Tabellenfenster : public Dokumentfenster {
    Q_OBJECT
public:
    explicit Tabellenfenster(UV* uv, QWidget* parent = nullptr);

    // Whether the table can be shown in this kind of window (a subject-class table needs classes,
    // a teacher-class table teachers).
    static bool zeigbar(const UV& uv);

    Tabellenmodell* modell() const { return modell_; }
    void setModus(int modus);

    // The clicks of the modes, `x` in grid coordinates; `alt` is the Alt (Option) key.
    void klick(int zeile, int spalte, double x);
    void doppelklick(int zeile, int spalte, bool alt);
    void alleLoeschen(bool alt);
    // The hours menu's choice for the course: i lessons per week in the version being edited.
    void stundenSetzen(Kurs& kurs, int stunden);
    void naechste() { schritt(1); }
    void vorige() { schritt(-1); }

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void passeGroesseAn();
    void zelleWaehlen(Kurs* kurs);
    void stundenMenue(Kurs& kurs, const QPoint& wo);
    void kontextMenue(const QPoint& wo);
    void schritt(int richtung);
    void kopfDoppelklick(Qt::Orientation richtung, int abschnitt);
    void alleKnopfTitel(bool alt);
    void setzeCursor(bool alt);

    UV* uv_;
    Kursdialoge& dialoge_;
    bool symbol_;
    Tabellenmodell* modell_ = nullptr;
    QTableView* raster_ = nullptr;
    QActionGroup* modi_ = nullptr;
    QActionGroup* anzeige_ = nullptr;
    QAction* alleKnopf_ = nullptr;
    int modus_ = 0;
    store::Context::Subscription abgaenge_;
};
