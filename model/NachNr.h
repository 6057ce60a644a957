#pragma once

#include "RecordSet.h"

#include <algorithm>
#include <vector>

// Elements and courses in their order number, the order every list and every "first one" rule
// follows; equal numbers keep the order of creation, so that the same school always gives the
// same answer.
template <class T>
std::vector<T*> nachNr(std::vector<T*> records)
{
    std::sort(records.begin(), records.end(), [](const T* a, const T* b) {
        return a->nr() != b->nr() ? a->nr() < b->nr() : a->id() < b->id();
    });
    return records;
}

template <class T>
std::vector<T*> nachNr(const store::RecordSetView<T>& records)
{
    return nachNr(records.toVector());
}
