#pragma once

#include "NachNr.h"
#include "Records.h"

#include <vector>

// Teachers, classes, subjects or rooms in their order, as the elements a chooser offers.
template <class T>
std::vector<Element*> elementeNachNr(const T& menge)
{
    const auto sortiert = nachNr(menge);
    return {sortiert.begin(), sortiert.end()};
}
