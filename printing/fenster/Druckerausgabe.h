#pragma once

#include <memory>

class Druck;
class Druckauftrag;
class QPrinter;

// A print onto a printer, the one output that needs the widget libraries: the pages the printer's
// own page range names (its dialog sets it), else every page, through `Druckauftrag`.
namespace druckerausgabe {
// The print paginated for the printer and begun; its pages are drawn by the caller.
std::unique_ptr<Druckauftrag> auftrag(Druck& druck, QPrinter& drucker);
} // namespace druckerausgabe
