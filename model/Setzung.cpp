#include "Records.h"

STORE_ENTITY(Setzung, store::Record, SETZUNG_PROPERTIES)
