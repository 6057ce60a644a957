#pragma once

// Makes "Manuelles Rechnen" openable: with the courses of the lessons selected in the plan window
// or overview the planner used last.
void registriereManuellfenster();
