#include "Records.h"

STORE_ABSTRACT_ENTITY(Sollelement, Planelement, SOLLELEMENT_PROPERTIES)
