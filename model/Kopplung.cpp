#include "Records.h"

STORE_ENTITY(Kopplung, Element, KOPPLUNG_PROPERTIES)
