#pragma once

class Druck;
class QPrinter;

// A print onto a printer, the one output that needs the widget libraries: the pages the printer's
// own page range names (its dialog sets it), else every page, through `Druckausgabe`.
namespace druckerausgabe {
// False when the printer cannot be painted on.
bool drucke(Druck& druck, QPrinter& drucker);
} // namespace druckerausgabe
