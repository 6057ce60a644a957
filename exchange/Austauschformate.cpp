/*
 * Hands the one register instance a shared, immutable object per format, both imports first,
 * because registration order decides the menu order.
 */
#include "Austauschformate.h"

#include "Austauschregister.h"
#include "KvlFormat.h"
#include "SchulNetzFormat.h"

void registriereAustauschformate()
{
    Austauschregister& r = Austauschregister::instanz();
    r.registriere(std::make_shared<const KvlImport>());
    r.registriere(std::make_shared<const SchulNetzImport>());
    r.registriere(std::make_shared<const KvlExport>());
    r.registriere(std::make_shared<const SchulNetzExport>());
}
