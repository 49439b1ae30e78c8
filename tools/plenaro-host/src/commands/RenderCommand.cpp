#include "RenderCommand.h"

#include "shared/CommandArgs.h"
#include "shared/ShownFrame.h"
#include "shared/TreeFrame.h"

#include <cstdio>

RenderRequest parseRenderArgs(const std::vector<std::string>& words)
{
    const std::string usage = "render takes an input file, an output file and optionally --size WxH";
    std::vector<std::string> files;
    std::string size;
    bool sized = false;
    args::read(words, args::withUsage(usage,
                                      {args::value("--size",
                                                   [&](const std::string& v) {
                                                       size = v;
                                                       sized = true;
                                                   })},
                                      files));
    if (files.size() != 2)
        throw CommandLineError(usage);
    RenderRequest request{.in = files[0], .out = files[1]};
    if (sized)
        args::size(size, request.width, request.height);
    return request;
}

int runRender(const std::string& in, const std::string& out, int width, int height)
{
    TreeFrame tree(in, width, height);
    tree.draw();
    writeShownFrame(tree.window(), out);
    std::printf("problems: %d\nwrote %s (%dx%d)\n", tree.problems(), out.c_str(), tree.window().shownWidth(),
                tree.window().shownHeight());
    return 0;
}
