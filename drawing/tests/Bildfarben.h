#pragma once

#include <QColor>

// A pixel as the picture tests tell it: opaque and plainly of one colour.
inline bool deckend(const QColor& c) { return c.alpha() > 200; }
inline bool schwarz(const QColor& c) { return deckend(c) && c.red() < 90 && c.green() < 90 && c.blue() < 90; }
inline bool rot(const QColor& c) { return deckend(c) && c.red() > 200 && c.green() < 90 && c.blue() < 90; }
