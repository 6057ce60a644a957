#pragma once

class QPrinter;

// The one printer every print dialog shares: paper, orientation and margins chosen in one
// dialog's page setup hold for the next print of any.
class Druckeinrichtung {
public:
    static QPrinter& drucker();
};
