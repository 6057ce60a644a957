#include "Datenaustauschregistrierung.h"

#include "Austauschformate.h"

void registriereDatenaustausch()
{
    // In the order of the Export submenu's entries.
    registriereVerwaltungsexporte();
    registriereAustauschformate();
}
