#include "Records.h"

STORE_ENTITY(Vertretung, store::Record, VERTRETUNG_PROPERTIES)
