#pragma once

#include <libxml/tree.h>

#include <array>
#include <string>
#include <vector>

class TBitmap;
class Texture;
struct PolarPattenData;

// The polar-pattern graph of one plane of a speaker group: up to four curves (one per frequency
// slot) of the level relative to a reference around the group from -90 to +90 degrees, and three
// memories of those four curves. Its pictures stand in the venue with the circle's centre on the
// pattern's origin, so they are drawn as the scene lays them: the centre on column centreColumn at
// half height, angle a at (centre + r cos a, half height + r sin a) in bitmap rows (positive angles
// downwards), r from the centre for minAmpl to radiusPixels for maxAmpl.
class PolarPatternGraph {
public:
    // The two pictures of one graph, for the two sides of the rectangle that shows it, and where
    // the circle lies in them. Deleting it gives both textures back to the scene's texture list.
    class PPTextures {
    public:
        Texture* frontTexture = nullptr;
        // The front picture mirrored left to right, for the rectangle's back face.
        Texture* backTexture = nullptr;
        // The pixel length that stands for the calculation circle's radius.
        int radiusPixels = 0;
        // The pixel column of the circle's centre.
        int centreColumn = 0;
        // Written by the pattern: the frame's row of Plenaro36CenterFreqTable.
        int frameFreqIndex = 0;

        PPTextures() = default;
        ~PPTextures();
        PPTextures(const PPTextures&) = delete;
        PPTextures& operator=(const PPTextures&) = delete;
    };

    // One calculated curve: what the graph keeps of a record.
    struct Curve {
        bool set = false;
        double frequency = 0.0;
        std::string label;
        std::string smoothingLabel;
        double referenceLevel = 0.0;
        // Level relative to the reference (dB) at angle k - 90, k = 0 .. 180.
        std::vector<double> relative;
        // Level in dB SPL at the same angles.
        std::vector<double> absolute;
    };
    using Slots = std::array<Curve, 4>;

    static constexpr int slotsNo = 4;
    static constexpr int memoriesNo = 3;
    static constexpr int anglesNo = 181;
    // Either side of a picture at most; a larger canvas is clamped to it.
    static constexpr int maxSide = 4096;

    // Memory i (0..2) is drawn in every polar-pattern graph.
    static bool memoryVisible[3];

    PolarPatternGraph() = default;

    // Slot 0..3 takes the record's frequency, labels, reference and the 181 results; other slots
    // are ignored.
    void setCurrentPatternData(int slot, PolarPattenData& data);
    void unsetCurrentPatternData(int slot);
    // A current curve or a memory holds a curve.
    bool hasData() const;
    // A current curve, or a curve in a memory that is shown.
    bool hasVisibleData() const;
    const Curve& currentCurve(int slot) const;
    const Curve& memoryCurve(int memory, int slot) const;

    // Spacing of the angle lines (degrees) and of the level circles (dB); a value that is not a
    // positive finite number keeps the present one.
    void setRadAngleDist(double degrees);
    void setCircAmpDist(double dB);
    // The levels at the centre and on the outer circle (dB relative); not finite keeps the present.
    void setMinAmpl(double dB);
    void setMaxAmpl(double dB);
    double getRadAngleDist() const { return angleDist; }
    double getCircAmpDist() const { return amplDist; }
    double getMinAmpl() const { return minAmpl; }
    double getMaxAmpl() const { return maxAmpl; }
    // Width and height of the pictures, each clamped to 1 .. maxSide.
    void setCanvasSize(int width, int height);
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int radiusPixels() const;
    int centreColumn() const;

    // The current curves and the shown memories drawn into two new textures of the scene's texture
    // list (front and mirrored back), which the caller deletes; position 0 the vertical plane, 1 the
    // horizontal (it names the picture). Throws ChartgenE without a scene.
    PPTextures* createTextures(int position);
    // The front picture drawn onto the bitmap, sized to the canvas first; mirrored draws the back.
    void draw(TBitmap* bitmap, int position, bool mirrored = false) const;

    void copyCurrentToMemory1() { copyCurrentToMemory(0); }
    void copyCurrentToMemory2() { copyCurrentToMemory(1); }
    void copyCurrentToMemory3() { copyCurrentToMemory(2); }
    void clearMemory1() { clearMemory(0); }
    void clearMemory2() { clearMemory(1); }
    void clearMemory3() { clearMemory(2); }

    // A new element "PolarPatternGraph" holding every set curve of the current result and the
    // memories; the caller owns it.
    xmlNode* createXmlNode() const;
    // Reads what createXmlNode wrote. A missing attribute or unreadable number throws XmlPropE, a
    // value out of range, a repeated curve or a wrong count ProjectLoadE, naming it; the graph then
    // stays as it was. The element's name is not compared.
    void loadFromXml(xmlNode* node);

private:
    void copyCurrentToMemory(int memory);
    void clearMemory(int memory);

    // 0 the current curves, 1 .. 3 the memories.
    std::array<Slots, 1 + memoriesNo> results;
    double angleDist = 15.0;
    double amplDist = 6.0;
    double minAmpl = -30.0;
    double maxAmpl = 0.0;
    int width = 390;
    int height = 600;
};
