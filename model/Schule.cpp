#include "Records.h"

STORE_ENTITY(Schule, store::Record, SCHULE_PROPERTIES)
