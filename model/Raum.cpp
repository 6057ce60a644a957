#include "Records.h"

STORE_ENTITY(Raum, Planelement, RAUM_PROPERTIES)
