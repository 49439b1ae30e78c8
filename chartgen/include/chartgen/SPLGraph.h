#pragma once

#include <chartgen/SplColorScale.h>

struct PlaneData;

// The maker of an area's SPL colour texture: the calculated levels of one plane, coloured between
// two amplitude limits.
class SPLGraph : public SplColorScale {
public:
    // Lower and upper end of the colour scale, dB.
    double minAmpl = 40.0;
    double maxAmpl = 130.0;

    void setAmpLimits(double min, double max);

    // Colours plane.splValues over the plane's grid (spanU, spanV, resolution: nU × nV cells, row
    // by row, U along a row; texture row 0 is the smallest V) into a new texture of the scene's
    // texture list and writes it into plane.texture; the texture held there before is left to its
    // owner. Cells without a level (NaN or infinite, or beyond the values given) show the no-data
    // colour. Throws ChartgenE when there is no scene or the grid fields describe no drawable grid.
    void makeTexture(PlaneData& plane);

    // Texels per grid cell along each side: odd, so that one texel lies on every cell centre.
    static int texelsPerCell(int cellsU, int cellsV);
    // Most cells along one side of a grid.
    static constexpr int maxCells = 4096;
};
