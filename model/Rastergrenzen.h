#pragma once

#include "Zelle.h"

// Days and periods read from the preferences or a document are brought into the week grid before
// they size or index anything: a damaged file or a hand-edited preference must not reach past it.
namespace rastergrenzen {

constexpr int wenigsteTage = 5;
constexpr int meisteTage = zelle::tage;
constexpr int wenigsteStunden = 1;
constexpr int meisteStunden = zelle::stunden;

// The school's `maximaleTage`, 5 to 7.
constexpr int tage(int maximaleTage)
{
    return maximaleTage < wenigsteTage ? wenigsteTage : maximaleTage > meisteTage ? meisteTage : maximaleTage;
}

// The preference `planStdProTag`, 1 to 16.
constexpr int stunden(int planStdProTag)
{
    return planStdProTag < wenigsteStunden ? wenigsteStunden
           : planStdProTag > meisteStunden ? meisteStunden
                                           : planStdProTag;
}

} // namespace rastergrenzen
