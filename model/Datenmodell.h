#pragma once

#include "Model.h"

// The record kinds of a school document and the version of its file format.
const store::Model& datenmodell();
