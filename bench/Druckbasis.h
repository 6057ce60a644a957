#pragma once

#include "Druckgrundlage.h"

class Schule;

// What every print of the large school starts from: its name, no header text, the print font.
Druckgrundlage grundlage(const Schule& schule);
