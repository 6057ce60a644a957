#include "Records.h"

STORE_ENTITY(Kurs, store::Record, KURS_PROPERTIES)
