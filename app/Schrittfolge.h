#pragma once

#include <functional>

// Work on the school that goes in short steps on the window's thread, as the automatic placement
// and the plan check do: a 0 ms timer drives it from an event loop of its own, a slice of a few
// milliseconds a turn, so that the windows repaint and a progress window moves between two. The
// user's input waits meanwhile, since nothing may change the school under the work. Returns once
// a step says there is no next one; what a step throws is thrown again here.
namespace Schrittfolge {

// Short enough that the windows answer at once.
constexpr int scheibeMs = 15;

void fuehreAus(const std::function<bool()>& schritt);

} // namespace Schrittfolge
