/*
 * Creates the one registry on first use and keeps it until exit.
 */
#include "Austauschregister.h"

Austauschregister& Austauschregister::instanz()
{
    static Austauschregister register_;
    return register_;
}
