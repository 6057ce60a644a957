#include "Records.h"

STORE_ENTITY(Automatik, store::Record, AUTOMATIK_PROPERTIES)
