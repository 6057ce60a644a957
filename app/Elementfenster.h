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

    // The window that the main window's element buttons open for the window kind chosen there
    // (0 basic data, 1 loads or a table's own table, any other the week plan); null for elements
    // without such a window.
    static QWidget* nachFensterArt(Element* element, int fensterArt);

    // Always a new window of that identifier, registered with the element and shown.
    static QWidget* oeffne(Element* element, const QString& kennung);

private:
    static QWidget* findeOderOeffne(Element* element, const QString& kennung);
};
