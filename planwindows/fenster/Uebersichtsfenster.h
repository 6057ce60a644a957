#pragma once

#include "Fensterzustand.h"
#include "Plangitterfenster.h"
#include "Planraster.h"

#include <memory>
#include <vector>

// The plans of all teachers, classes or rooms side by side, one column each, edited as in the
// plan window. The columns follow the school: an element added gains a column, a deleted one
// loses its own, while the window stays open.
class Uebersichtsfenster : public Plangitterfenster, public Fensterzustand {
    Q_OBJECT
public:
    // `art` 1 teachers, 2 classes, 5 rooms.
    Uebersichtsfenster(Schule* schule, int art, QWidget* parent = nullptr);

    int art() const { return art_; }
    Fensterangaben fensterangaben() const override;
    const std::vector<std::unique_ptr<Planraster>>& spalten() const { return spalten_; }

protected:
    void aktualisiere(const store::ChangeSet& aenderungen) override;

private:
    void baueSpalten();

    int art_;
    std::vector<std::unique_ptr<Planraster>> spalten_;
};
