#include "Records.h"

STORE_ENTITY(Fehl, store::Record, FEHL_PROPERTIES)
