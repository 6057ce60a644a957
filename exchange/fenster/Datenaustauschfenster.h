#pragma once

// Makes the data exchange live in the program: the formats of the File menu's Import and Export
// entries and the start windows of the three CSV exports for the other administration program.
void registriereDatenaustausch();
