#include "Records.h"

STORE_ENTITY(UV, Element, UV_PROPERTIES)
