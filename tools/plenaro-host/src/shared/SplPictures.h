#pragma once
// What the SPL commands share: their pictures and the colour scale fitted to their levels.

#include <modelcore/SplLevels.h>

#include <basetools/TableRow.h>

#include <ostream>
#include <string>
#include <vector>

class SpeakerGroup;
class Texture;

namespace splhost {

// A result texture as a picture, each texel enlarged to a block so that the picture is about 512
// pixels along its longer side.
void saveTexturePng(Texture* texture, const std::string& file);
// The row of a scale table whose value is the largest at or below dB (fromBelow), or the smallest at
// or above it; -1 when there is none.
int tableRow(const TableRow* table, int rows, double dB, bool fromBelow);
// The colour-scale rows that frame levels from quietest to loudest.
void fitScale(double quietest, double loudest, int& minRow, int& maxRow);
// Sets the project's colour-scale rows to those that frame the levels where they differ; true then (the
// textures take their colours when they are made, so the caller draws them again).
bool fitScaleToLevels(const std::vector<SplLevels>& levels);
std::string joinPath(const std::string& dir, const std::string& name);
// The group of number `number` (from 1; 0 for the selected one, else the first) of the open
// project, selected; std::runtime_error naming what is missing when there is no such group or no
// audience area.
SpeakerGroup& chooseGroup(int number);

// One area of an SPL report: numbered from 1, its levels and the picture written of it, if any.
struct AreaLine {
    int index;
    std::string name;
    SplLevels levels;
    std::string png;
};
// The end of a report: in JSON the colour scale, the areas and the graph's picture with the closing brace;
// in text the colour scale line (with the project's own scale when fitted), the areas and the graph.
struct ReportTail {
    double minDb, maxDb;
    bool fitted;
    double projectMinDb, projectMaxDb;
    const std::vector<AreaLine>& areas;
    const std::string& graphPng;
};
void writeTailJson(std::ostream& out, const ReportTail& tail);
void writeTailText(std::ostream& out, const ReportTail& tail);

} // namespace splhost
