#include "Records.h"

STORE_ENTITY(Lehrer, Sollelement, LEHRER_PROPERTIES)
