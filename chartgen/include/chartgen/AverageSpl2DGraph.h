#pragma once

#include <chartgen/LevelDistanceAxes.h>

#include <libxml/tree.h>

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

class GraphTexture;
class TBitmap;

// The band-averaged SPL graph of a 2D project: the level over distance along the section, one
// curve for each of the three audience areas a 2D project has, with the coverage start and stop of
// the venue's first speaker group and its input level; it shows the current result or one of three
// memories (A, B, C).
class AverageSpl2DGraph : public LevelDistanceAxes {
public:
    // One area's result: one pair per 1 m step from the graph's minimum distance, whether the area
    // has a point at that step and the level there (dB; 0 where it has none).
    using AreaLevels = std::vector<std::pair<bool, double>>;

    static constexpr int areasNo = 3;
    static constexpr int memoriesNo = 3;
    // Either side of a picture at most; a larger canvas is clamped to it.
    static constexpr int maxSide = 4096;
    // Steps of one area's result that a project file may hold.
    static constexpr std::size_t maxStepsPerArea = 200000;

    AverageSpl2DGraph();

    // The picture's width and height in pixels and the resolution its text is set at (dots per
    // inch), so that the text keeps one size in the venue whatever the section's span. Each value is
    // clamped to 1 .. maxSide.
    void setCanvasSize(int width, int height, int textDpi);
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getTextDpi() const { return textDpi; }
    // The level grid's spacing and the distance grid's (m, the venue grid's); a spacing that is not a
    // positive finite number keeps the present one.
    void setAmplDistance(double dB);
    void setDistDistance(double metres);
    double getDistDistance() const { return distDistance; }
    // Where the coverage starts and stops on the distance axis, and the areas those points lie on
    // (-1 for none): the marks stand on those areas' curves.
    void setCovInfo(double start, double stop, int startArea, int stopArea);
    double getCovStart() const { return covStart; }
    double getCovStop() const { return covStop; }
    int getCovStartArea() const { return covStartArea; }
    int getCovStopArea() const { return covStopArea; }
    // The input level of the group whose coverage is marked, dB.
    void setInputLevel(double dB);
    double getInputLevel() const { return inputLevel; }
    // The colour (0x00BBGGRR) of an area's curve in the next current result; other areas are ignored.
    void setAreaColor(int area, unsigned int color);

    // The current result: the three areas' rows and the colour-scale rows (SPLMinDbTable,
    // SPLMaxDbTable) the calculation was made with.
    void setCurrentAverageSpl(const AreaLevels& area0, const AreaLevels& area1, const AreaLevels& area2, int minRow,
                              int maxRow);
    void unsetCurrentAverageSpl();
    bool hasCurrent() const { return results[0].set; }
    // An area's row of the current result (empty for an area that does not exist).
    const AreaLevels& currentLevels(int area) const;

    // What the picture shows: the current result, or memory 0 .. 2 (other numbers are ignored).
    void showCurrent();
    void showMem(int memory);
    // -1 the current result, else the memory shown.
    int shownMemory() const { return shown - 1; }
    void copyCurrentToMemory1();
    void copyCurrentToMemory2();
    void copyCurrentToMemory3();
    void clearMemory(int memory);
    bool memoryHasData(int memory) const;

    // Moves area `area`'s curve to `position` of the drawing order (0 drawn first); -1 draws it last,
    // over the others. Numbers that name no area or place are ignored.
    void reorderPlaneGraphs(int area, int position);
    // Area numbers in drawing order.
    const std::array<int, areasNo>& drawingOrder() const { return order; }

    // The colour-scale rows the shown result was made with; -1 when it is not set.
    int getShownGraphMinAmp() const;
    int getShownGraphMaxAmp() const;

    // Whether the shown result has a level to draw on a usable distance axis.
    bool hasPicture() const;
    // The shown result drawn into a new texture of the scene's texture list, which the caller
    // deletes (through the GraphTexture); null when there is no picture. The margins left and right
    // of the plot each stand for 3 m beyond the distance axis. Throws ChartgenE without a scene.
    GraphTexture* createTextures();
    // Draws the shown result onto the bitmap, which is sized to the canvas first.
    void draw(TBitmap* bitmap) const;
    // Pixels left and right of the plot.
    int marginPixels() const;
    // Column of a distance and row (from the top) of a level in the picture, whole pixels.
    int xOfDistance(double metres) const;
    int yOfLevel(double dB) const;

    // Writes the graph as one child "AverageSpl2DGraph" of `parent`.
    void writeToXmlNode(xmlNode* parent) const;
    // Reads what writeToXmlNode wrote: `node` is that parent or the element itself. A missing element
    // or attribute or an unreadable number throws XmlPropE, a value out of range, a repeated or
    // unknown part or an oversized list ProjectLoadE, each naming it; the graph then stays as it was.
    void readFromXmlNode(xmlNode* node);

private:
    // The plot's first and last row, and the row of a level, not kept to them.
    std::pair<int, int> plotRows() const;
    double levelRow(double dB) const;
    struct Result {
        bool set = false;
        std::array<AreaLevels, areasNo> areas;
        std::array<unsigned int, areasNo> colors{};
        int minRow = -1;
        int maxRow = -1;
        bool hasLevels() const;
    };

    const Result& shownResult() const { return results[static_cast<std::size_t>(shown)]; }
    void copyCurrentToMemory(int memory);

    int width = 1200;
    int height = 300;
    int textDpi = 96;
    double distDistance = 10.0;
    double covStart = 5.0;
    double covStop = 90.0;
    int covStartArea = -1;
    int covStopArea = -1;
    double inputLevel = 0.0;
    std::array<unsigned int, areasNo> nextColors{0x0000FF, 0x00A000, 0xFF0000};
    // 0 the current result, 1 .. 3 memories A .. C.
    std::array<Result, 1 + memoriesNo> results;
    int shown = 0;
    std::array<int, areasNo> order{0, 1, 2};
};
