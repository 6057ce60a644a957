#pragma once

#include "Dokumentfenster.h"
#include "Kurssortierung.h"

#include <QStyle>

#include <functional>

class Deputatsansicht;
class Deputatsmodell;
class Kursdialoge;
class QAction;
class QActionGroup;
class QToolBar;

// The frame of the two course lists (all courses, the courses of one element): the table with its
// three modes, the buttons for new and deleted courses and their placed lessons, placement and
// printing. Layout and filter are read from the preferences when the window is made and kept for
// its lifetime.
class Kurslistenfenster : public Dokumentfenster {
    Q_OBJECT
public:
    Deputatsansicht* ansicht() const { return ansicht_; }
    Deputatsmodell* modell() const { return modell_; }
    int layoutNummer() const { return layout_; }

    void neuerKurs();
    void kurseLoeschen();
    void setzungenLoeschen();
    // A manual or automatic placement window for the selected courses.
    void rechne(const QString& kennung);

protected:
    Kurslistenfenster(Schule* schule, QWidget* parent);
    // Builds the table once the subclass knows its courses.
    void baue();

    virtual std::vector<Kurs*> kurse() const = 0;
    // The element a new course and the course windows of this list belong to; none for all courses.
    virtual store::Record* element() const = 0;
    // The kind the print dialog starts on (6 all courses).
    virtual int druckArt() const = 0;
    virtual void nachAenderung() {}

    void aktualisiere(const store::ChangeSet& aenderungen) override;
    void keyPressEvent(QKeyEvent* event) override;

    QToolBar* werkzeuge() const { return werkzeuge_; }
    QAction* knopf(const QString& text, QStyle::StandardPixmap symbol, const std::function<void()>& aktion);
    Nullfilter filter_;

private:
    void knoepfeAnpassen();
    void oeffneKurs(Kurs* kurs);
    void drucke();

    Kursdialoge& dialoge_;
    int layout_;
    QToolBar* werkzeuge_ = nullptr;
    QActionGroup* modi_ = nullptr;
    Deputatsansicht* ansicht_ = nullptr;
    Deputatsmodell* modell_ = nullptr;
    std::vector<QAction*> auswahlKnoepfe_;
    store::Context::Subscription abgaenge_;
};
