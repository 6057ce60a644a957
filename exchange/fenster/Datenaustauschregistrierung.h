#pragma once

// Makes the data exchange live in the program: every file format of the File menu's Import and
// Export entries with the windows they are set up in.
void registriereDatenaustausch();
