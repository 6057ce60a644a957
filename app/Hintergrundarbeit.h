#pragma once

#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>

// Work that reads nothing of the school (it was handed plain values) runs on a thread of its own,
// while the window's thread waits for it in an event loop that takes no input from the user: the
// windows repaint, and once it lasts, a progress window over all windows counts how far it is.
// What the work throws is thrown again here, on the window's thread.
namespace Hintergrundarbeit {

// Shown from this long on; a short piece of work ends before anything flickers.
constexpr int anzeigeNachMs = 100;

void fuehreAus(const QString& text, const std::function<void()>& arbeit, const std::atomic<std::size_t>& stand,
               std::size_t maximum);

} // namespace Hintergrundarbeit
