/*
 * Starts a print job with the printer's chosen page range, or with 1 to 0 for every page.
 */
#include "Druckerausgabe.h"

#include "Druckauftrag.h"

#include <QPrinter>

std::unique_ptr<Druckauftrag> druckerausgabe::auftrag(Druck& druck, QPrinter& drucker)
{
    const bool bereich = drucker.printRange() == QPrinter::PageRange;
    return std::make_unique<Druckauftrag>(druck, drucker, bereich ? drucker.fromPage() : 1, bereich ? drucker.toPage() : 0);
}
