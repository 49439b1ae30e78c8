#pragma once
// What the SPL commands share: their pictures and the colour scale fitted to their levels.

#include <basetools/TableRow.h>

#include <string>
#include <vector>

class Texture;
struct SplLevels;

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

} // namespace splhost
