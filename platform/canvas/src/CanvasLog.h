#pragma once

#include <canvas/CanvasLog.h>

#include <atomic>
#include <cstddef>

class TCanvas;

// The hooks the canvases call while a CanvasLogging lives.
namespace canvas::logging {

extern std::atomic<bool> on;

inline bool active()
{
    return on.load(std::memory_order_relaxed);
}

// A call of `canvas` on its bitmap of width x height.
void add(const TCanvas* canvas, int width, int height, LoggedOp op);
// A copy of `source`'s bitmap (its `from` rectangle) onto `to` of `canvas`.
void addCopy(const TCanvas* canvas, int width, int height, CanvasOp op, const TCanvas* source, const TRect& from,
             const TRect& to);
// `canvas` cut a text to a width (fittedText).
void addCut(const TCanvas* canvas, int width, int height, CutText cut);
// A font measured or laid out `bytes` of text.
void measured(std::size_t bytes);
// The canvas is going away; its logs stay.
void forget(const TCanvas* canvas);

}  // namespace canvas::logging
