#pragma once

#include "Context.h"
#include "ModelFwd.h"

#include <QString>
#include <QWidget>

// One pane of the settings window. It reads the school and the preferences, calls the rules and
// draws; every change of the school is one undo step.
class Einstellungsseite : public QWidget {
    Q_OBJECT
public:
    Einstellungsseite(Schule* schule, QWidget* parent);

    // What the pane sets up each time it is shown.
    virtual void zeige() { aktualisiere(); }
    // Shows the school anew after a change from anywhere.
    void aktualisiere();

protected:
    virtual void lade() = 0;
    Schule* schule() const { return schule_; }
    store::Context& context() const;
    // False while the pane fills its controls, so that their signals change nothing.
    bool bedient() const { return !laedt_; }

    template <class F>
    void aendere(const QString& name, F&& f)
    {
        store::Context::Action a(context(), name);
        f();
    }

private:
    Schule* schule_;
    bool laedt_ = false;
};
