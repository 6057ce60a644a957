#include "Druckerausgabe.h"

#include "Druckausgabe.h"

#include <QPrinter>

bool druckerausgabe::drucke(Druck& druck, QPrinter& drucker)
{
    const bool bereich = drucker.printRange() == QPrinter::PageRange;
    return Druckausgabe::drucke(druck, drucker, bereich ? drucker.fromPage() : 1, bereich ? drucker.toPage() : 0);
}
