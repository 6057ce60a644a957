/*
 * Hands the property list of VBemAllg to the store's entity macro.
 */
#include "Records.h"

STORE_ENTITY(VBemAllg, store::Record, VBEMALLG_PROPERTIES)
