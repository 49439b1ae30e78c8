#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <canvas/TColor.h>

#include <string>
#include <vector>

class SpotFreqResponse;

// The frequency-response graph of the analysis points, drawn by the graph renderer at the page's
// resolution on a bitmap of the block's size and copied onto the page.
class SfrPrnWdg : public PrintingWdgBase {
public:
    SfrPrnWdg();
    ~SfrPrnWdg() override;

    // The graph of the venue's spot frequency response in the block's rectangle; nothing for a
    // rectangle without width or height or a venue without a response.
    void draw() override;
};

// One analysis point in the legend: a dot of the point's colour and its coordinates (X and Z in
// a 2D project, X, Y and Z in a 3D one), and under them a sample of its curve's line, whose dashes
// tell the point's curve where colours print as like greys.
class SfrLegendPlotPrnWdg : public PrintingWdgBase {
public:
    static constexpr const char* xText = "X:";
    static constexpr const char* yText = "Y:";
    static constexpr const char* zText = "Z:";

    SfrLegendPlotPrnWdg();
    ~SfrLegendPlotPrnWdg() override;

    void setColor(TColor colour);
    // The point whose dashes the sample shows (GraphsDashTable's row); none: a solid line.
    void setPoint(int point);
    void setCoordinates(std::string x, std::string y, std::string z);
    void measure();
    void draw() override;

    TColor getColor() const { return colour; }
    int getPoint() const { return point; }

private:
    TColor colour = clBlack;
    int point = -1;
    std::string xCoord;
    std::string yCoord;
    std::string zCoord;
};

// The legend band under the graph: the smoothing and, in a 2D project, the input level in a frame,
// then one marker per enabled analysis point side by side.
class SfrLegendPrnWdg : public PrintingWdgBase {
public:
    static constexpr const char* smoothingLabel = "Smoothing:";
    static constexpr const char* inputLevelLabel = "Input level:";
    static constexpr const char* dbuText = " dBu";

    SfrLegendPrnWdg();
    ~SfrLegendPrnWdg() override;

    // The texts of the response and one marker per enabled point, in the order of the points.
    void setBoSpotFreqResponse(SpotFreqResponse* response);
    void measure();
    void draw() override;

    const std::vector<SfrLegendPlotPrnWdg>& markers() const { return plotWdgs; }

private:
    std::vector<SfrLegendPlotPrnWdg> plotWdgs;
    std::string smoothingText;
    // Empty when no patch configuration is selected.
    std::string inputLevelText;
};
