#pragma once

#include "ModelFwd.h"

#include <QString>

class QWidget;

// The windows of one element, found among its open ones or opened: each returns the window, shown,
// or null where none can be opened (no maker registered, or a table without rows). Callers bring
// it to the front.
class Elementfenster {
public:
    static QWidget* grdatFenster(Element* element);
    static QWidget* depFenster(Element* element);
    static QWidget* uvFenster(Element* element);
    static QWidget* lkFenster(Element* element);
    static QWidget* planFenster(Planelement* element);

    // The element's window in that column of the Elemente menu and the main window's choice, by
    // the first window kind's row there that the element gets; null for elements without one.
    static QWidget* inSpalte(Element* element, int spalte);

    // Always a new window of that identifier, registered with the element and shown.
    static QWidget* oeffne(Element* element, const QString& kennung);

private:
    static QWidget* findeOderOeffne(Element* element, const QString& kennung);
};
