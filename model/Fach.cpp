#include "Records.h"

STORE_ENTITY(Fach, Element, FACH_PROPERTIES)
