#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The paper sizes the printer offers.
enum class PaperSize { A3, A4, A5, Letter, Legal };
inline constexpr PaperSize paperSizes[] = {PaperSize::A3, PaperSize::A4, PaperSize::A5, PaperSize::Letter,
                                           PaperSize::Legal};

// How the user set up the printer: paper, orientation, copies, resolution, colour, where the job
// goes. Kept in the settings file's "Printer" element; the printer layer derives its device
// capabilities from it.
struct PrinterSettings {
    static constexpr int minCopies = 1;
    static constexpr int maxCopies = 99;
    static constexpr int minDpi = 150;
    static constexpr int maxDpi = 1200;
    // A destination longer than this is no queue name the print system accepts.
    static constexpr std::size_t maxDestinationBytes = 127;
    static constexpr const char* defaultOutputName = "Plenaro print job.pdf";

    PaperSize paper = PaperSize::A4;
    bool landscape = false;
    int copies = 1;
    int dpi = 600;
    bool colour = true;
    // Where a print job's PDF file goes; empty: defaultOutputName in the working folder.
    std::string outputFile;
    // The print queue that receives the job; empty: none, the file is the job.
    std::string destination;

    bool operator==(const PrinterSettings&) const = default;
};

namespace prefstore {

// "A3", "A4", "A5", "Letter", "Legal".
const char* paperName(PaperSize paper);

// Each reads the text of one setting as the settings file and the command line give it and
// throws PrefStoreE naming the setting and the values it takes when the text is none of them.
// Names are compared without regard to case.
PaperSize parsePaper(std::string_view text);
// "Portrait" or "Landscape"; true for landscape.
bool parseOrientation(std::string_view text);
// A whole number from minCopies to maxCopies.
int parseCopies(std::string_view text);
// A whole number of dots per inch from minDpi to maxDpi.
int parseResolution(std::string_view text);
// "Colour" or "Grey"; true for colour.
bool parseColourMode(std::string_view text);

// Throws PrefStoreE naming the first setting that is out of its range: copies, resolution, an
// output file with a NUL byte, a destination that is no queue name (control characters, space,
// '/', '\\', '?', '#', a leading '-', more than maxDestinationBytes).
void checkPrinterSettings(const PrinterSettings& printer);

} // namespace prefstore
