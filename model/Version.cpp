/*
 * Hands the property list of Version to the store's entity macro.
 */
#include "Records.h"

STORE_ENTITY(Version, store::Record, VERSION_PROPERTIES)
