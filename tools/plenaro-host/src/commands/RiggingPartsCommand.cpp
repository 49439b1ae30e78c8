/*
 * Turns the command line into a request and writes the sheet of rigging parts as a PNG. The sheet
 * lays out the panels, a drawing context supplies the bitmap they are painted on, and the unit
 * setting is switched just for the drawing.
 */
#include "RiggingPartsCommand.h"
#include "shared/CommandArgs.h"
#include "RiggingPartsSheet.h"

#include <glyphdraw/ShapeBaseContext.h>

#include <basetools/SiToImperialConst.h>

#include <canvas/TBitmap.h>

RiggingPartsRequest parseRiggingPartsArgs(const std::vector<std::string>& words)
{
    RiggingPartsRequest r;
    std::vector<std::string> out;
    args::read(words, {.options = {args::value(
                                       "--dpi",
                                       [&r](const std::string& v) {
                                           // Uses the limits that the sheet's constructor also
                                           // enforces, so a bad value is reported as a
                                           // command-line error first.
                                           r.dpi = args::integer("--dpi", v, RiggingPartsSheet::minDpi,
                                                                 RiggingPartsSheet::maxDpi);
                                       },
                                       "a resolution"),
                                   args::flag("--imperial", r.imperial)},
                       .unknown = args::Unknown::doubleDashed,
                       .word = args::into(out, 1),
                       .unknownOption = args::naming("rigging-parts does not take \"", "\"")});
    // The word reader is given a limit of one, so what remains to check is that the word is there.
    if (out.empty())
        throw CommandLineError("rigging-parts takes the PNG file to write");
    r.out = out[0];
    return r;
}

int runRiggingParts(const RiggingPartsRequest& request, const HostRun& host)
{
    RiggingPartsSheet sheet(request.dpi);
    ShapeBase::Context context;
    context.init();
    {
        // The flag asks for SI units, hence the negation. The braces end the switch as soon as the
        // sheet is drawn, even when drawing throws.
        SiUnitsFor units(!request.imperial);
        sheet.draw(context);
    }
    context.bitmap->SaveToPngFile(request.out);
    host.out << "panels: " << sheet.panelCount() << " (cabinet profiles, flying grids, lifting bars)\n"
        << "units: " << (request.imperial ? "feet" : "metres") << "\n"
        << "wrote " << request.out << " (" << sheet.width() << "x" << sheet.height() << ", " << request.dpi
        << " dpi)\n";
    return 0;
}
