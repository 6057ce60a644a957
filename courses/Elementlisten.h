#pragma once

#include "Element.h"

#include <vector>

// The choosers speak of elements; the edits of teachers, classes, rooms and subjects.
template <class T>
std::vector<Element*> alsElemente(const std::vector<T*>& v)
{
    return {v.begin(), v.end()};
}

template <class T>
std::vector<T*> alsArt(const std::vector<Element*>& v)
{
    std::vector<T*> r;
    r.reserve(v.size());
    for (Element* e : v)
        r.push_back(static_cast<T*>(e));
    return r;
}
