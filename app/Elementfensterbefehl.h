#pragma once

#include "ModelFwd.h"

#include <vector>

class QRect;
class QWidget;

// Opens the windows of chosen elements: the one element's window comes to the front, several are
// laid out over the screen. Serves the Elemente menu's entries and the main window's element
// buttons, both by column (`Elementplatz::spalte`): which window of an element that is, the
// window kinds' rows tell.
class Elementfensterbefehl {
public:
    // Asks for elements of that kind in a sheet on the main window (several while Ctrl is held)
    // and shows their windows of that column.
    static void neuesElementFenster(int elementArt, int spalte, Schule* schule, QWidget* hauptFenster);

    // Whether a window kind of that column for that element kind is built, so that its entry can
    // be offered.
    static bool verfuegbar(int elementArt, int spalte);

    // No element: nothing; one: its window, brought to the front; several: their windows in the
    // order of their numbers, laid out over the screen. Elements without a window in that column
    // (the plan of a subject) get none.
    static void zeige(const std::vector<Element*>& elemente, int spalte);

    // The windows in the order given, in rows and columns of the first one's size over the
    // screen; missing ones (null) keep no place.
    static void kachele(const std::vector<QWidget*>& fenster);

    // The height of a window's title bar as the platform draws it.
    static double titelleistenHoehe(const QWidget* fenster);
    // The screen area free for windows.
    static QRect sichtbarerBereich();
};
