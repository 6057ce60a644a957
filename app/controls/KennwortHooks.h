#pragma once

#include <QString>

#include <functional>

// What the password sheet does to the world outside it after a wrong password. Tests replace
// these, so that they neither beep nor speak nor end the test process.
struct KennwortHooks {
    std::function<void()> piep;
    // Speaks the text; false where no voice is installed.
    std::function<bool(const QString&)> sprich;
    // Ends the program after the given delay.
    std::function<void(int ms)> beendeNach;

    static KennwortHooks standard();
};
