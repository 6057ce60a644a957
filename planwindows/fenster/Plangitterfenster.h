#pragma once

#include "Blattdialog.h"
#include "Dokumentfenster.h"
#include "Menue.h"
#include "Plangitter.h"
#include "Planstand.h"

#include <functional>

class QButtonGroup;
class QToolBar;

// What the plan window and the overview share: the grid, the five edit modes with their keys "1"
// to "5", the class-or-coupling switch ("6", "7"), the cursors, and what a click, double click,
// context menu or drag does in each mode. Every edit goes through the catalogue of plan edits;
// the window only reads the model, asks, and draws.
class Plangitterfenster : public Dokumentfenster {
    Q_OBJECT
public:
    enum Modus { zeigen = 0, setzen = 1, schieben = 2, fixieren = 3, loeschen = 4 };

    Plangitterfenster(Schule* schule, Plangitter::Form form, QWidget* parent = nullptr);

    int modus() const;
    void setzeModus(int modus);
    bool zeigKopplung() const;
    Plangitter* gitter() const { return gitter_; }
    // The courses of the lessons in the selected cells, each once; the overview's by number, a
    // plan window's in the order of its selection.
    std::vector<Kurs*> kurseDerAuswahl() const;
    // "Manuelles Rechnen" with those courses; without one the planner is told to choose first.
    void manuellRechnen();

    // Tests answer the sheets and menus themselves.
    void setzeRueckfrage(Rueckfrage* frage) { frage_ = frage ? frage : &fensterFrage_; }
    using Menuewahl = std::function<const Menuepunkt*(const Menue&, QPoint)>;
    void setzeMenuewahl(Menuewahl wahl);

    // The input the grid forwards, by edit mode.
    void gedrueckt(const Plangitter::Ort& ort, Qt::KeyboardModifiers tasten, QPoint global);
    void doppelklick(const Plangitter::Ort& ort, Qt::KeyboardModifiers tasten);
    void kontextmenue(const Plangitter::Ort& ort, Qt::KeyboardModifiers tasten, QPoint global);
    void gezogen(const Plangitter::Ort& start, const Plangitter::Ort& ziel, Qt::KeyboardModifiers tasten);

protected:
    QToolBar* leiste() const { return leiste_; }
    // The symbol toolbars (preference `werkzeugDarstellung`), taken when the window opens.
    bool symbolleiste() const { return symbolleiste_; }
    bool uebersicht() const { return gitter_->form() == Plangitter::Form::uebersicht; }
    Planstand planstand() const;
    // The plan window of an element, found or opened and brought to the front.
    static void planZeigen(Planelement* element);
    // The cell style of the school and the preferences, and the cell size for `n` texts.
    Zellstil zellstil() const;

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void hilfeZeigen(QWidget* knopf);
    // The keys of an event, with Alt added while the toolbar's Alt switch is on: where the window
    // manager takes Alt with the mouse, the switch stands in for it.
    Qt::KeyboardModifiers tasten(Qt::KeyboardModifiers gedrueckt) const;
    void zeigerErneuern(Qt::KeyboardModifiers tasten);
    void setzmenue(const Plangitter::Ort& ort, bool mitKopplung, QPoint global);
    void raummenue(const Plangitter::Ort& ort, Qt::KeyboardModifiers tasten, QPoint global);
    void konfliktfreieQuellen(const Plangitter::Ort& ort, bool ohneRaum);
    void setzorteZeigen(const Menuepunkt& punkt, const Plangitter::Ort& ort, bool mitKopplung);
    void fuehreAus(const Menuepunkt& punkt, const Menue& menue, const Plangitter::Ort& ort, bool mitKopplung);
    std::vector<Setzung*> gezeigteSetzungen(const Planraster* nurRaster) const;

    bool symbolleiste_;
    Plangitter* gitter_;
    QToolBar* leiste_;
    QButtonGroup* modi_;
    QButtonGroup* klko_;
    QAction* wahltaste_;
    Fensterfrage fensterFrage_;
    Rueckfrage* frage_;
    Menuewahl menuewahl_;
    store::Context::Subscription loeschungen_;
};
