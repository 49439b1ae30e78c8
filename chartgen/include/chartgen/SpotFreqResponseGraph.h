#pragma once

#include <libxml/tree.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class TBitmap;
class TCanvas;
struct SpotFrequencyData;

// The spot-frequency-response graph: the level over frequency (logarithmic axis) at each of the six
// analysis points, in the points' colours, with three memories of the six curves; its visible region
// zooms in both axes. It draws into its own bitmap, which the frequency-response view shows, and
// onto any bitmap for printing.
class SpotFreqResponseGraph {
public:
    // One point's response: (Hz, dB) pairs in rising frequency.
    struct Curve {
        bool set = false;
        std::vector<std::pair<double, double>> values;
    };
    using Points = std::array<Curve, 6>;

    static constexpr int pointsNo = 6;
    static constexpr int memoriesNo = 3;
    // The frequency axis a new graph shows and that dezoom returns to, Hz.
    static constexpr double defaultMinFreq = 50.0;
    static constexpr double defaultMaxFreq = 20000.0;
    static constexpr int maxSide = 8192;
    // Values of one curve that a project file may hold.
    static constexpr std::size_t maxValues = 4096;

    // Memory i (0..2) is drawn in the spot-frequency-response graph.
    static bool memoryVisible[3];

    SpotFreqResponseGraph();
    ~SpotFreqResponseGraph();
    SpotFreqResponseGraph(const SpotFreqResponseGraph&) = delete;
    SpotFreqResponseGraph& operator=(const SpotFreqResponseGraph&) = delete;

    // Point 0..5 takes the record's response; other points are ignored.
    void setCurrentPointData(int point, SpotFrequencyData& data);
    void clear(int point);
    void clearCurrent();
    const Curve& currentCurve(int point) const;
    const Curve& memoryCurve(int memory, int point) const;
    // A current curve or a memory holds a curve.
    bool hasData() const;

    // Redraws the graph's own bitmap.
    void refresh();
    TBitmap& getBitmap() { return *bitmap; }

    // The visible region: frequencies (Hz, positive, low below high) and levels (dB, low below
    // high); values that do not make such a region are ignored.
    void setGraphEdgesByValues(double minFreq, double maxFreq, double minAmpl, double maxAmpl);
    // The region of a rectangle of canvas pixels (corners in any order); fewer than 2 pixels across
    // either way is ignored.
    void setGraphEdgesByPixels(int x1, int y1, int x2, int y2);
    // Half or twice the visible region about its centre (within the default region); dezoom shows the
    // default region again.
    void zoomIn();
    void zoomOut();
    void dezoom();
    double getMinFreq() const { return minFreq; }
    double getMaxFreq() const { return maxFreq; }
    void setMinFreq(double hz);
    void setMaxFreq(double hz);
    double getMinAmpl() const { return minAmpl; }
    double getMaxAmpl() const { return maxAmpl; }
    // The default level region, which also becomes the shown one.
    void setMinDefAmpl(double dB);
    void setMaxDefAmpl(double dB);
    double getMinDefAmpl() const { return minDefAmpl; }
    double getMaxDefAmpl() const { return maxDefAmpl; }
    // Spacing of the level lines; a value that is not a positive finite number keeps the present one.
    void setAmplDistance(double dB);
    double getAmplDistance() const { return amplDistance; }
    // Clamped to 1 .. maxSide each.
    void setCanvasSize(int width, int height);
    int getWidth() const { return width; }
    int getHeight() const { return height; }

    void copyCurrentToMemmory1() { copyCurrentToMemory(0); }
    void copyCurrentToMemmory2() { copyCurrentToMemory(1); }
    void copyCurrentToMemmory3() { copyCurrentToMemory(2); }
    void clearMemory1() { clearMemory(0); }
    void clearMemory2() { clearMemory(1); }
    void clearMemory3() { clearMemory(2); }

    // The graph drawn at the bitmap's own size (nothing on an empty bitmap).
    void drawOnPrnBmp(TBitmap* bitmap) const;
    // The plot's pixel column of a frequency and row of a level on a picture of w x h pixels.
    double xOfFreq(double hz, int w, int h) const;
    double yOfLevel(double dB, int w, int h) const;

    // A new element "SpotFreqResponseGraph": the axes and every set curve of the current result and
    // the memories; the caller owns it.
    xmlNode* createXmlNode() const;
    // Reads what createXmlNode wrote; XmlPropE for missing or unreadable content, ProjectLoadE for a
    // value out of range or a repeated curve, naming it; the graph then stays as it was.
    void loadFromXml(xmlNode* node);

private:
    struct Plot {
        int left, top, right, bottom;
    };
    Plot plotOf(int w, int h) const;
    // The row of a level, not kept to the visible region.
    double levelRow(double dB, int w, int h) const;
    void draw(TCanvas& canvas, int w, int h) const;
    void copyCurrentToMemory(int memory);
    void clearMemory(int memory);

    // 0 the current curves, 1 .. 3 the memories.
    std::array<Points, 1 + memoriesNo> results;
    std::unique_ptr<TBitmap> bitmap;
    double minFreq = defaultMinFreq;
    double maxFreq = defaultMaxFreq;
    double minDefAmpl = 80.0;
    double maxDefAmpl = 140.0;
    double minAmpl = 80.0;
    double maxAmpl = 140.0;
    double amplDistance = 5.0;
    int width = 800;
    int height = 400;
};
