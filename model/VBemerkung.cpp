/*
 * Hands the property list of VBemerkung to the store's entity macro.
 */
#include "Records.h"

STORE_ENTITY(VBemerkung, store::Record, VBEMERKUNG_PROPERTIES)
