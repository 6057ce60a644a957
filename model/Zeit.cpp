#include "Records.h"

STORE_ENTITY(Zeit, store::Record, ZEIT_PROPERTIES)
