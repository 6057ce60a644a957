#pragma once

#include "ModelFwd.h"

#include <vector>

class QRect;
class QWidget;

// Opens the windows of chosen elements: the one element's window comes to the front, several are
// laid out over the screen. Serves the menu entries (tag = 10 x element kind + window kind) and
// the main window's element buttons.
class Elementfensterbefehl {
public:
    // Asks for the elements of the tag's kind in a sheet on the main window (several while Ctrl
    // is held) and shows their windows.
    static void neuesElementFenster(int tag, Schule* schule, QWidget* hauptFenster);
    // The same with the choice already made.
    static void neuesElementFenster(int tag, const std::vector<Element*>& elemente);

    // Whether the window kind that the tag leads to is built, so that its entry can be offered.
    static bool verfuegbar(int tag);

    // Element kind 1 to 6 of a tag; any kind beyond 5 means the distribution tables.
    static int elementArt(int tag);
    // Teachers, classes and rooms have a week plan; the other kinds do not.
    static bool hatPlan(int elementArt);
    // The tag's window on the scale of the main window's choice (0 basic data, 1 loads or a
    // table's own table, 2 week plan); elements without a plan show their loads instead.
    static int fensterArt(int tag);

    // No element: nothing; one: its window, brought to the front; several: their windows in the
    // order of their numbers, laid out over the screen. Elements without a window of that kind
    // (the plan of a subject) get none.
    static void zeige(const std::vector<Element*>& elemente, int fensterArt);

    // The windows in the order given, in rows and columns of the first one's size over the
    // screen; missing ones (null) keep no place.
    static void kachele(const std::vector<QWidget*>& fenster);

    // The height of a window's title bar as the platform draws it.
    static double titelleistenHoehe(const QWidget* fenster);
    // The screen area free for windows.
    static QRect sichtbarerBereich();
};
