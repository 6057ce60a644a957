#pragma once

#include <QElapsedTimer>

// Long work on the main thread draws its progress by hand, since the event loop waits; drawn at
// every step, the drawing cost more than the work. This lets it draw a few times a second.
class Zeichentakt {
public:
    // Whether to draw now: the first time, and then once the pause has passed.
    bool jetzt()
    {
        if (uhr_.isValid() && uhr_.elapsed() < pauseMs)
            return false;
        uhr_.restart();
        return true;
    }

private:
    static constexpr int pauseMs = 50;
    QElapsedTimer uhr_;
};
