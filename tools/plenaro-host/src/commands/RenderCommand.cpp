/*
 * Renders an entity-tree file to a PNG. The parser collects two file names and an optional size,
 * and the runner builds a TreeFrame from them, draws it and saves what its window shows.
 */
#include "RenderCommand.h"

#include "shared/CommandArgs.h"
#include "shared/ShownFrame.h"
#include "shared/TreeFrame.h"

#include <ostream>

RenderRequest parseRenderArgs(const std::vector<std::string>& words)
{
    std::vector<std::string> files;
    std::string size;
    // Records that --size was given at all, so even an empty value reaches args::size instead of
    // silently leaving the default 640x480.
    bool sized = false;
    args::read(words, args::withWords({args::value("--size",
                                                   [&](const std::string& v) {
                                                       size = v;
                                                       sized = true;
                                                   })},
                                      files));
    args::files("render", files, 2, "an input file and an output file");
    RenderRequest request{.in = files[0], .out = files[1]};
    if (sized)
        args::size(size, request.width, request.height);
    return request;
}

int runRender(const RenderRequest& request, const HostRun& host)
{
    TreeFrame tree(request.in, request.width, request.height);
    tree.draw();
    writeShownFrame(tree.window(), request.out);
    // Reports the window's shown size, which is what was drawn, rather than repeating the
    // requested one.
    host.out << "problems: " << tree.problems() << "\nwrote " << request.out << " (" << tree.window().shownWidth() << "x"
             << tree.window().shownHeight() << ")\n";
    return 0;
}
