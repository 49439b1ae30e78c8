/*
 * Draws one controller of a patch configuration onto a page bitmap, cuts the block out into a PNG,
 * and prints the outcome as JSON or as text. The report struct links the two halves: drawing fills
 * it, and the printers tell from an empty `png` that no file was made. Drawing works on the global
 * `venue`, and the JSON printer reads the project name from it again, so the project has to stay
 * open until then.
 */
#include "ControllerBlock.h"

#include "reports/ReportText.h"

#include <canvas/TBitmap.h>
#include <hardcopy/PageGeometry.h>
#include <hardcopy/PrintPage.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <stdexcept>

namespace {

// The low byte is red, so 0x0000FF is red and 0xFF0000 is blue. A colour outside these four gives
// a null pointer, which the JSON shows as null beside the raw number.
const char* discName(TColor colour)
{
    switch (colour) {
    case 0xFF0000: return "blue";
    case 0x008000: return "green";
    case 0x0000FF: return "red";
    case clWhite: return "white";
    default: return nullptr;
    }
}

void printRows(const std::vector<hardcopy::PrintedRow>& rows, std::ostream& out)
{
    using report::jsonString;
    out << '[';
    for (std::size_t i = 0; i < rows.size(); ++i)
        out << (i ? ", " : "") << "{\"label\": " << jsonString(rows[i].label) << ", \"value\": "
            << jsonString(rows[i].value) << '}';
    out << ']';
}

} // namespace

ControllerBlockReport controllerBlock(int patchConfNo, int controllerNo, const std::string& outPng)
{
    // With no venue or no configurations the count is 0, so every number is refused below before
    // the collection is touched.
    const int confs = venue && venue->patchConfs ? venue->patchConfs->size() : 0;
    if (patchConfNo < 1 || patchConfNo > confs)
        throw std::runtime_error("there is no patch configuration " + std::to_string(patchConfNo) +
                                 " (the project has " + std::to_string(confs) + ")");
    PatchConf* conf = venue->patchConfs->at(patchConfNo - 1);
    // This check has to precede the `controllerNo - 1` index further down.
    if (controllerNo < 1 || controllerNo > conf->getCtrlNo())
        throw std::runtime_error("patch configuration " + std::to_string(patchConfNo) + " has no controller " +
                                 std::to_string(controllerNo) + " (it has " + std::to_string(conf->getCtrlNo()) + ")");

    ControllerBlockReport report;
    report.patchConf = patchConfNo;
    report.controller = controllerNo;
    report.patchConfClass = conf->getClassType();
    // The page geometry is set up before the page bitmap is prepared and drawn on.
    setupPageGeometry();
    TBitmap page;
    PrintPageGeneric::preparePageBitmap(page);
    report.block = hardcopy::drawControllerBlock(page, conf->controllers[controllerNo - 1], controllerNo);
    // Clamped to the page so the copy never reads outside it: a block 799 wide gives 800 columns,
    // or 600 on a page only 600 wide.
    const int w = std::min(report.block.width + 1, page.Width());
    const int h = std::min(report.block.height + 1, page.Height());
    // Returning here leaves `png` empty and creates no file, while the configuration's number and
    // class are already filled in for the printers.
    if (report.block.classType.empty() || w <= 0 || h <= 0)
        return report;
    // The frame's right and bottom lines lie on the block's width and height: one pixel more.
    TBitmap block;
    block.SetSize(w, h);
    block.SetPixelFormat(page.PixelFormat());
    block.Canvas->CopyRect(TRect(0, 0, w, h), page.Canvas, TRect(0, 0, w, h));
    block.SaveToPngFile(outPng);
    // Set only after the save has returned, so a name in `png` means the file was written.
    report.png = outPng;
    return report;
}

void printControllerBlockJson(const ControllerBlockReport& report, std::ostream& out)
{
    using report::jsonString;
    // Width and height below are the block's own measures; the PNG can be one pixel larger each
    // way, or smaller where the page cut it.
    const hardcopy::PrintedControllerBlock& b = report.block;
    // The configuration as print's "selected" names one, the block's own class beside it.
    out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"patchConf\": {\"index\": "
        << report.patchConf << ", \"classType\": " << jsonString(report.patchConfClass) << "},\n  \"controller\": "
        << report.controller << ",\n  \"classType\": "
        << jsonString(b.classType) << ",\n  \"width\": " << b.width << ",\n  \"height\": " << b.height
        << ",\n  \"title\": " << jsonString(b.title) << ",\n  \"channels\": [";
    for (std::size_t i = 0; i < b.channels.size(); ++i) {
        const hardcopy::PrintedChannelBlock& c = b.channels[i];
        const char* disc = discName(c.discColour);
        // The separator goes before each channel except the first, so no trailing comma is left;
        // rows and filters use the same pattern.
        out << (i ? "," : "") << "\n    {\"title\": " << jsonString(c.title) << ", \"rows\": ";
        printRows(c.rows, out);
        out << ", \"discColour\": " << c.discColour << ", \"disc\": " << (disc ? jsonString(disc) : "null")
            << ", \"filters\": [";
        for (std::size_t f = 0; f < c.filters.size(); ++f) {
            out << (f ? ", " : "") << "{\"title\": " << jsonString(c.filters[f].title) << ", \"rows\": ";
            printRows(c.filters[f].rows, out);
            out << '}';
        }
        out << "]}";
    }
    // An empty channel list closes on the same line as "[]"; otherwise the bracket gets a line of
    // its own.
    out << (b.channels.empty() ? "]" : "\n  ]") << ",\n  \"png\": " << (report.png.empty() ? "null" : jsonString(report.png))
        << "\n}\n";
}

void printControllerBlockText(const ControllerBlockReport& report, std::ostream& out)
{
    // Tested first because without a PNG there is no file name to report.
    if (report.png.empty()) {
        out << "patch configuration " << report.patchConf << " (" << report.patchConfClass
            << ") has no controller block: nothing printed\n";
        return;
    }
    out << "wrote " << report.png << " (" << report.block.width << "x" << report.block.height << "): "
        << report.block.title << ", " << report.block.channels.size() << " channels\n";
}
