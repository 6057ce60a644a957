#pragma once

#include "Plangitterfenster.h"
#include "Planraster.h"

// The week plan of one teacher, class or room in the version being edited, where lessons are set,
// moved, swapped, fixed and deleted by hand. Days, periods and cell sizes are taken when it opens.
class Planfenster : public Plangitterfenster {
    Q_OBJECT
public:
    explicit Planfenster(Planelement* element, QWidget* parent = nullptr);

    Planelement* element() const { return raster_.element(); }
    const Planraster& raster() const { return raster_; }

    // Stepping through the elements of the kind by nr, wrapping; with `ohneRaum` (Alt, not in a
    // room's plan) to the next one that has a lesson without a room, if any other has.
    static Planelement* nachbar(const Planelement* element, bool vorwaerts, bool ohneRaum);
    // The classes of a teacher's courses, or the teachers of a class's courses, that are planned.
    static std::vector<Planelement*> beteiligte(const Planelement* element);

    void schritt(bool vorwaerts, Qt::KeyboardModifiers tasten);
    void alleBeteiligtenAnzeigen();

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    void baueLeiste();
    void passeGroesseAn();

    Planraster raster_;
    QToolBar* befehle_ = nullptr;
};
