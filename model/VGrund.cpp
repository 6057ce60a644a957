/*
 * Hands the property list of VGrund to the store's entity macro.
 */
#include "Records.h"

STORE_ENTITY(VGrund, store::Record, VGRUND_PROPERTIES)
