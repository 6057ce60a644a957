#pragma once

// Registers "Manuelles Rechnen" with its menu entry; it opens with the courses of the lessons
// selected in the plan window or overview the planner used last.
void registriereManuellfenster();
