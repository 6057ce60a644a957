#pragma once

#include "Model.h"

#include <cstdint>

// The most plan versions a school may have.
constexpr int hoechstePlanversionen = 100;

// The record kinds of a school document, the version of its file format, and the ranges of the
// numbers a file may hold: days, periods and the number of versions as the plans know them, and
// counts and loads small enough that no sum of them can overflow.
const store::Model& datenmodell();
