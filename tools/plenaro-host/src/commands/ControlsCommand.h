#pragma once

#include "HostRun.h"
#include "shared/CommandLine.h"

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

// What `controls` is asked to do.
struct ControlsOptions {
    std::string in;          // the entity tree drawn in the OpenGL panel
    int width = 640;         // the frame's size
    int height = 480;
    bool extended = false;   // the tool box opened
    bool type = false;       // typing `text` and Enter after the first paint
    std::string text;
    std::string screenshot;  // empty: run until the window is closed
};


// Reads `controls [IN.xml] [--size WxH] [--extended] [--type TEXT] [--screenshot OUT.png]` (words[0] is the
// command); IN.xml defaults to the samples' box.xml. CommandLineError otherwise.
ControlsOptions parseControlsArgs(const std::vector<std::string>& words);

// Shows the window of the controls: a tool box titled "View" over its four panels, the bottom one
// an OpenGL panel showing the tree's frame. Prints each submitted text and each error box's
// message to out. Returns 0 when done, 1 (with a message on err) when there is no display; throws
// std::runtime_error when the tree cannot be drawn or the screenshot cannot be written.
int runControls(const ControlsOptions& options, const HostRun& host);
