/*
 * Ties Kombi to the record store through its property list.
 */
#include "Records.h"

STORE_ENTITY(Kombi, store::Record, KOMBI_PROPERTIES)
