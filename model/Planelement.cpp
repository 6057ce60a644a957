#include "Records.h"

STORE_ABSTRACT_ENTITY(Planelement, Element, PLANELEMENT_PROPERTIES)
