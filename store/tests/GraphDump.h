#pragma once

#include <QString>

namespace store {
class Context;
}

// A text of every live record with all its fields, independent of memory addresses and set
// order, so that two graphs can be compared for equality.
QString graphDump(const store::Context& context);
