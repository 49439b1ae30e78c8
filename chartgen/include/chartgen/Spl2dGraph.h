#pragma once

#include <chartgen/LevelDistanceAxes.h>

#include <canvas/TColor.h>
#include <canvas/TRect.h>

#include <libxml/tree.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class GraphTexture;
class TBitmap;

// The SPL graph of a 2D project: level over distance along the section, one curve per audience
// area, one panel per centre frequency, with the current result and three memories (A, B, C).
class Spl2dGraph : public LevelDistanceAxes {
public:
    // One area's levels along the section at one frequency.
    struct FuncDataElement {
        // One level (dB) per calculation point: the start, the midpoints of the steps, the end; NaN
        // where there is no level.
        std::vector<double> values;
        double startDist = 0.0;
        double endDist = 0.0;
        // The area's colour, 0x00BBGGRR.
        unsigned int color = 0;
        // Spacing of the calculation points, m.
        double step = 0.0;
    };

    // Frequency slots, and so panels, at most.
    static constexpr int slotsNo = 4;
    static constexpr int memoriesNo = 3;

    // Picture layout, pixels.
    static constexpr int pictureWidth = 1024;
    static constexpr int leftMarginPixels = 64;
    static constexpr int rightMarginPixels = 48;
    static constexpr int panelHeight = 120;
    static constexpr int panelGap = 16;
    static constexpr int topPixels = 8;
    static constexpr int bottomPixels = 24;

    Spl2dGraph();

    // Where a curve's levels lie from its start, as the calculation lays its points along an area
    // of that length at that spacing: the start, the midpoints of the steps, the end. Empty when
    // they describe no such row (a negative or non-finite length, a step that is not positive, more
    // than maxValuesPerCurve points).
    static std::vector<double> pointOffsets(double length, double step);

    // Spacing of the level grid lines, dB; ChartgenE for one that is not a positive number.
    void setAmplDistance(double dB);
    // The panels' labels, one per frequency slot in use (4, or 1 for an animation frame).
    void setFrequencies(const std::vector<std::string>& labels);
    const std::vector<std::string>& getFrequencies() const { return current.labels; }

    // Replaces the curves of slot 0 … 3; throws ChartgenE for another slot.
    void setCurrentData(int slot, const std::vector<FuncDataElement>& curves);
    const std::vector<FuncDataElement>& getCurrentData(int slot) const;
    // Takes the data given since the last refresh into the drawing (the curves' points).
    void refresh();
    void clearCurrent();
    // Something to draw: a level in the current curves as last refreshed, or in a shown memory.
    bool hasData() const;

    // The order in which the curves of the first three planes (curve 0, 1, 2 of every slot) are drawn,
    // the last over the others; the curves after them follow in their own order. An order that is no
    // arrangement of 0, 1 and 2 is ignored. The curves already taken in are laid out again.
    void setPlaneOrder(int first, int second, int third);
    const std::array<int, 3>& getPlaneOrder() const { return planeOrder; }

    // Memory 0 … 2 (A, B, C) drawn or not; other numbers are ignored.
    void showMemory(int memory, bool visible);
    bool isMemoryShown(int memory) const;
    bool memoryHasData(int memory) const;
    void copyCurrentToMemory1();
    void copyCurrentToMemory2();
    void copyCurrentToMemory3();
    void clearMemory(int memory);

    // Draws the graph into a texture of the scene's texture list. With `previous` given, that
    // graph texture is redrawn in place (its scene texture keeps its id) and returned; without,
    // a new one is returned, which the caller deletes. Throws ChartgenE when there is no scene.
    GraphTexture* createTextures(GraphTexture* previous);
    // Draws the graph onto the bitmap, which is sized to the picture first.
    void draw(TBitmap* bitmap) const;

    // Picture geometry of the present content, for callers that lay the picture out and for tests.
    // One panel per slot with curves (current, or a shown memory), in slot order; one when none has.
    int panelsNo() const;
    int pictureHeight() const;
    // Plot rectangle of panel p (0 the top one): its pixels x1 … x2-1, y1 … y2-1.
    TRect plotRect(int panel) const;
    // Column of a distance and row of a level in panel p, both rounded to whole pixels.
    int xOfDistance(double metres) const;
    int yOfLevel(int panel, double dB) const;

    // Writes the graph as one child "Spl2dGraph" of `parent`.
    void writeToXmlNode(xmlNode* parent) const;
    // Reads what writeToXmlNode wrote: `node` is that parent or the "Spl2dGraph" element itself.
    // A missing element or attribute or an unreadable number throws XmlPropE, a value out of range,
    // a repeated or unknown part or an oversized list ProjectLoadE, each naming it; the graph then
    // stays as it was.
    void readFromXmlNode(xmlNode* node);

    // Most levels in one curve and curves in one slot that a file may hold.
    static constexpr std::size_t maxValuesPerCurve = 1000000;
    static constexpr std::size_t maxCurvesPerSlot = 1024;

    // The current curves or one memory: labels and the curves of each slot.
    struct CurveSet {
        std::vector<std::string> labels;
        std::array<std::vector<FuncDataElement>, slotsNo> slots;
        bool hasLevels() const;
        int highestUsedSlot() const;
    };

private:
    // One unbroken run of a curve: distances and levels.
    struct Polyline {
        std::vector<double> dist;
        std::vector<double> level;
        unsigned int color = 0;
    };
    using SlotLines = std::array<std::vector<Polyline>, slotsNo>;

    SlotLines linesOf(const CurveSet& set) const;
    // The slots drawn, one panel each from the top: those with curves to show, at least one.
    std::vector<int> panelSlots() const;
    void drawPanel(TBitmap* bitmap, int panel, int slot) const;
    void drawLines(TBitmap* bitmap, int panel, const std::vector<Polyline>& lines, int dash, int width) const;
    void drawLegend(TBitmap* bitmap) const;
    void copyCurrentToMemory(int memory);

    std::array<int, 3> planeOrder{0, 1, 2};
    CurveSet current;
    std::array<CurveSet, memoriesNo> memories;
    std::array<bool, memoriesNo> memoryShown{};
    // The curves as drawn, rebuilt by refresh and by every change of a memory.
    SlotLines currentLines;
    std::array<SlotLines, memoriesNo> memoryLines;
};
