#include "Records.h"

STORE_ENTITY(Stunde, store::Record, STUNDE_PROPERTIES)
