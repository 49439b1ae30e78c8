/*
 * Draws the sheet of rigging parts and saves it as a PNG file. The arguments are first read into a
 * request: the file, a resolution within the sheet's limits, and feet instead of metres if asked
 * for. The sheet draws into a context, whose bitmap is then saved before a short summary goes to
 * the caller's stream.
 */
#include "RiggingPartsCommand.h"
#include "CommandArgs.h"
#include "RiggingPartsSheet.h"
#include "UnitsFor.h"

#include <glyphdraw/ShapeBaseContext.h>

#include <canvas/TBitmap.h>

RiggingPartsRequest parseRiggingPartsArgs(const std::vector<std::string>& a)
{
    RiggingPartsRequest r;
    bool haveOut = false;
    for (std::size_t i = 1; i < a.size(); ++i) {
        if (a[i] == "--dpi") {
            if (i + 1 >= a.size())
                throw CommandLineError("--dpi needs a resolution");
            r.dpi = args::integer("--dpi", a[++i], RiggingPartsSheet::minDpi, RiggingPartsSheet::maxDpi);
        } else if (a[i] == "--imperial") {
            r.imperial = true;
        } else if (a[i].rfind("--", 0) == 0 || haveOut) {
            // Reached by an unknown option or by a second file name.
            throw CommandLineError("rigging-parts does not take \"" + a[i] + "\"");
        } else {
            r.out = a[i];
            haveOut = true;
        }
    }
    if (!haveOut)
        throw CommandLineError("rigging-parts takes the PNG file to write");
    return r;
}

int runRiggingParts(const RiggingPartsRequest& request, std::ostream& out)
{
    RiggingPartsSheet sheet(request.dpi);
    ShapeBase::Context context;
    context.init();
    {
        // The block ends this object's life with the drawing, before the file is saved.
        UnitsFor units(!request.imperial);
        sheet.draw(context);
    }
    context.bitmap->SaveToPngFile(request.out);
    out << "panels: " << sheet.panelCount() << " (cabinet profiles, flying grids, lifting bars)\n"
        << "units: " << (request.imperial ? "feet" : "metres") << "\n"
        << "wrote " << request.out << " (" << sheet.width() << "x" << sheet.height() << ", " << request.dpi
        << " dpi)\n";
    return 0;
}
