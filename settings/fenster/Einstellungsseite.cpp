/*
 * Gives the settings pages their school and context, and raises a flag around lade() so that
 * handlers asking bedient() can ignore signals caused by filling the controls.
 */
#include "Einstellungsseite.h"

#include "Schule.h"

Einstellungsseite::Einstellungsseite(Schule* schule, QWidget* parent)
    : QWidget(parent)
    , schule_(schule)
{
}

store::Context& Einstellungsseite::context() const
{
    return *schule_->context();
}

void Einstellungsseite::aktualisiere()
{
    laedt_ = true;
    lade();
    laedt_ = false;
}
