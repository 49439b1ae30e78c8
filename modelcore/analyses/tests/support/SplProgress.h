#pragma once
// Relay slots of the analysis progress window and the SPL views that count their calls.

#include <acoucalc/DataProc.h>

#include <hookrelay/CallBacks.h>

#include <functional>
#include <utility>
#include <vector>

namespace spl_test {

// Calls of the analysis and SPL-view relay slots since the last watch() or reset().
struct Progress {
    static inline int shown = 0;
    static inline int hidden = 0;
    static inline int refreshFrame = 0;
    static inline int colorScale = 0;
    // The SPL and the vertical SPL graph frames told of a new frame count and of the visible frame.
    static inline int frameCount = 0;
    static inline int trackBar = 0;
    static inline int verticalFrameCount = 0;
    static inline int verticalTrackBar = 0;
    // (major, minor) of every division started, in order.
    static inline std::vector<std::pair<int, int>> divisions;
    // Called from the progress slot; a test may cancel from there as the host would.
    static inline std::function<void()> onProgress;

    static void reset()
    {
        shown = hidden = refreshFrame = colorScale = 0;
        frameCount = trackBar = verticalFrameCount = verticalTrackBar = 0;
        divisions.clear();
        onProgress = nullptr;
    }
    static bool open() { return shown > hidden; }

    // Puts the counting slots into the relay (which must exist) and resets the counts.
    static void watch()
    {
        AnalysisCallBacks& a = callBacks->analysisCallBacks;
        a.showAnalysisProgressWinSlot = [] { ++shown; };
        a.hideAnalysisProgressWinSlot = [] { ++hidden; };
        a.progressSlot = [](int) {
            const AnalysisCallBacks& now = callBacks->analysisCallBacks;
            divisions.emplace_back(now.activeMajorDiv, now.activeMinorDiv);
            if (onProgress)
                onProgress();
        };
        a.splGraphCallBacks.refreshFrameSlot1 = [] { ++refreshFrame; };
        a.splGraphCallBacks.updateFrameCountSlot1 = [] { ++frameCount; };
        a.splGraphCallBacks.updateTrackBarPosSlot1 = [] { ++trackBar; };
        a.vsplGraphCallBacks.updateFrameCountSlot1 = [] { ++verticalFrameCount; };
        a.vsplGraphCallBacks.updateTrackBarPosSlot1 = [] { ++verticalTrackBar; };
        callBacks->venueViewCallBacks.showColorScaleSlot = [] { ++colorScale; };
        reset();
    }
    // The host's cancel button, pressed when plane `major` starts.
    static void cancelAtPlane(int major)
    {
        onProgress = [major] {
            if (callBacks->analysisCallBacks.activeMajorDiv == major)
                dataProc->abortRequested = true;
        };
    }
};

} // namespace spl_test
