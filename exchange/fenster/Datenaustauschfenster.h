#pragma once

// Makes the data exchange live in the program: every file format of the File menu's Import and
// Export entries with the start windows of the web and list exports, and the start windows of the
// three CSV exports for the other administration program.
void registriereDatenaustausch();
