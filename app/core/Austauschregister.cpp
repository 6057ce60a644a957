/*
 * Hands out the one registry, made on first use, and empties its lists.
 */
#include "Austauschregister.h"

Austauschregister& Austauschregister::instanz()
{
    static Austauschregister register_;
    return register_;
}

void Austauschregister::vergissAlle()
{
    importe_.clear();
    exporte_.clear();
    fensterexporte_.clear();
}
