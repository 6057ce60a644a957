#include "Records.h"

STORE_ENTITY(Klasse, Sollelement, KLASSE_PROPERTIES)
