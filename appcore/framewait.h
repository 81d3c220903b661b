#pragma once

// Runs work once a window has put on screen what the scene held when it was
// asked: long work on the GUI thread (an import read in one call) starts
// after its loading screen has been drawn, not after a guessed delay.

#include "appcore_global.h"

#include <functional>

class QObject;
class QQuickWindow;

namespace framewait {

// Calls `done` on `context`'s thread after the first frame of `window` that
// was synchronised after this call has been swapped to the screen; after
// limitMs at the latest, since a hidden or minimised window draws nothing.
// Exactly once, and never after `context` is gone.
APPCORE_EXPORT void afterNextFrame(QQuickWindow* window, QObject* context, std::function<void()> done, int limitMs);

} // namespace framewait
