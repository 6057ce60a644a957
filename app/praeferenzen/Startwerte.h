#pragma once

#include <QDate>

class Einstellungen;
struct Praeferenz;

// The launch defaults: each declared preference's start value is written only while its launch
// condition holds for what is stored; otherwise the stored value stays, even where it makes no
// sense elsewhere (reads check it against the declaration).
class Startwerte {
public:
    static bool greift(const Praeferenz& p, const Einstellungen& einstellungen);
    static void schreibe(Einstellungen& einstellungen, const QDate& heute);
};
