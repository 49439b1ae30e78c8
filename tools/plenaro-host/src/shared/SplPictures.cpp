#include "SplPictures.h"

#include "reports/LevelsReport.h"
#include "reports/ReportText.h"

#include <basetools/GraphTables.h>
#include <canvas/TBitmap.h>
#include <chartgen/TexturePicture.h>
#include <modelcore/AudAreas.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>
#include <orbscene/Texture.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

// What the SPL commands share (SplPictures.h).
namespace splhost {

// A result texture as a picture, each texel enlarged to a block so that the picture is about 512
// pixels along its longer side.
void saveTexturePng(Texture* texture, const std::string& file)
{
    int w = 0, h = 0;
    char* pixels = nullptr;
    if (texture == nullptr || texture->getTextureDataParms(&w, &h, &pixels) != 0 || w <= 0 || h <= 0)
        throw std::runtime_error("the result of " + file + " has no picture");
    TBitmap bitmap;
    chartgen::textureToBitmap(*texture, bitmap, std::max(1, 512 / std::max(w, h)));
    bitmap.SaveToPngFile(file);
}

// The row of a scale table whose value is the largest at or below dB (fromBelow), or the smallest at
// or above it; -1 when there is none.
int tableRow(const TableRow* table, int rows, double dB, bool fromBelow)
{
    int best = -1;
    for (int row = 0; row < rows; ++row) {
        const double v = table[row].value;
        if (fromBelow ? v <= dB && (best < 0 || v > table[best].value) : v >= dB && (best < 0 || v < table[best].value))
            best = row;
    }
    return best;
}

// The colour-scale rows that frame levels from quietest to loudest: the upper end the smallest at or
// above the loudest (the largest there is otherwise), the lower end the largest at or below the
// quietest but no more than 40 dB under the upper end (the smallest there is otherwise).
void fitScale(double quietest, double loudest, int& minRow, int& maxRow)
{
    maxRow = tableRow(SPLMaxDbTable, SPLMaxDbTableLength, loudest, false);
    if (maxRow < 0)
        maxRow = tableRow(SPLMaxDbTable, SPLMaxDbTableLength, HUGE_VAL, true);
    const double upper = SPLMaxDbTable[maxRow].value;
    const double lower = std::min(std::max(quietest, upper - 40.0), upper - 1e-9);
    minRow = tableRow(SPLMinDbTable, SPLMinDbTableLength, lower, true);
    if (minRow < 0)
        minRow = tableRow(SPLMinDbTable, SPLMinDbTableLength, -HUGE_VAL, false);
}

bool fitScaleToLevels(const std::vector<SplLevels>& levels)
{
    SplDistributions& spl = *venue->splDistributions;
    double quietest = HUGE_VAL, loudest = -HUGE_VAL;
    for (const SplLevels& l : levels)
        if (l.points > 0) {
            quietest = std::min(quietest, l.minDb);
            loudest = std::max(loudest, l.maxDb);
        }
    int minRow = spl.getMinAmpl(), maxRow = spl.getMaxAmpl();
    if (loudest >= quietest)
        fitScale(quietest, loudest, minRow, maxRow);
    if (minRow == spl.getMinAmpl() && maxRow == spl.getMaxAmpl())
        return false;
    spl.setMinAmpl(minRow);
    spl.setMaxAmpl(maxRow);
    return true;
}

void writeTailJson(std::ostream& out, const ReportTail& tail)
{
    out << ",\n  \"colourScale\": {\"minDb\": " << report::jsonNumber(tail.minDb)
        << ", \"maxDb\": " << report::jsonNumber(tail.maxDb) << ", \"fitted\": " << (tail.fitted ? "true" : "false")
        << "},\n  \"areas\": [";
    for (std::size_t i = 0; i < tail.areas.size(); ++i) {
        const AreaLine& a = tail.areas[i];
        out << (i > 0 ? ",\n    " : "\n    ") << "{\"index\": " << a.index << ", \"name\": " << report::jsonString(a.name)
            << ", " << report::levelsJson(a.levels);
        if (!a.png.empty())
            out << ", \"png\": " << report::jsonString(a.png);
        out << "}";
    }
    out << (tail.areas.empty() ? "]" : "\n  ]");
    if (!tail.graphPng.empty())
        out << ",\n  \"graphPng\": " << report::jsonString(tail.graphPng);
    out << "\n}\n";
}

void writeTailText(std::ostream& out, const ReportTail& tail)
{
    out << "colour scale: " << report::number(tail.minDb) << " .. " << report::number(tail.maxDb) << " dB";
    if (tail.fitted)
        out << " (fitted to the levels; the project's: " << report::number(tail.projectMinDb) << " .. "
            << report::number(tail.projectMaxDb) << " dB)";
    out << "\nareas: " << tail.areas.size() << '\n';
    for (const AreaLine& a : tail.areas) {
        out << "  " << a.index << ". \"" << a.name << "\": " << report::levelsText(a.levels) << '\n';
        if (!a.png.empty())
            out << "     texture: " << a.png << '\n';
    }
    if (!tail.graphPng.empty())
        out << "graph: " << tail.graphPng << '\n';
}

std::string joinPath(const std::string& dir, const std::string& name)
{
    return (std::filesystem::path(dir) / name).string();
}

SpeakerGroup& chooseGroup(int number)
{
    if (venue->audAreas == nullptr || venue->audAreas->size() == 0)
        throw std::runtime_error("the project has no audience area to lay a plane over");
    Speakers& speakers = *venue->speakers;
    if (speakers.size() == 0)
        throw std::runtime_error("the project has no speaker group");
    int index = number - 1;
    if (number == 0)
        index = std::max(0, speakers.getSelectedIndex());
    if (index >= speakers.size())
        throw std::runtime_error("there is no speaker group " + std::to_string(number) + " (the project has " +
                                 std::to_string(speakers.size()) + ")");
    speakers.select(index);
    return *speakers.at(index);
}

} // namespace splhost

