#include "Records.h"

STORE_ABSTRACT_ENTITY(Element, store::Record, ELEMENT_PROPERTIES)
