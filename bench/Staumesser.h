#pragma once

#include <QElapsedTimer>
#include <QTimer>

// The longest time the event loop of the GUI thread went without a turn while it runs: a timer
// ticks every 2 ms, and each tick measures the gap since the one before. What a planner meets as
// a frozen window.
class Staumesser {
public:
    Staumesser()
    {
        takt_.setInterval(2);
        QObject::connect(&takt_, &QTimer::timeout, [this] {
            laengster_ = std::max(laengster_, static_cast<double>(uhr_.nsecsElapsed()) / 1e6);
            uhr_.start();
        });
        uhr_.start();
        takt_.start();
    }
    // The longest gap so far, the current one included, in milliseconds.
    double laengsterMs() const { return std::max(laengster_, static_cast<double>(uhr_.nsecsElapsed()) / 1e6); }

private:
    QTimer takt_;
    QElapsedTimer uhr_;
    double laengster_ = 0;
};
