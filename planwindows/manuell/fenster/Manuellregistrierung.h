#pragma once

#include "ModelFwd.h"

#include <vector>

class Plangitterfenster;

// Makes "Manuelles Rechnen" openable: with the courses of the lessons selected in the plan window
// or overview the planner used last.
void registriereManuellfenster();

// Each course once; the overview's by number, a plan window's in the order of its selection.
std::vector<Kurs*> kurseDerAuswahl(const Plangitterfenster& fenster);
