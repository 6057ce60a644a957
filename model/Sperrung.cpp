#include "Records.h"

STORE_ENTITY(Sperrung, store::Record, SPERRUNG_PROPERTIES)
