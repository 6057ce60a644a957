#pragma once

#include <QString>

namespace sprachausgabe {

// Speaks the text with the system's default voice and returns when it has been spoken, keeping
// the event loop turning meanwhile. Where no voice is installed it says nothing and returns false.
bool sprich(const QString& text);

} // namespace sprachausgabe
