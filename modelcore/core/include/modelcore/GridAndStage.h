#pragma once

#include <orbscene/Entity.h>

#include <basetools/DistanceLimit.h>

#include <string>
#include <vector>

class AdvancedObject;
class Texture;
class object;
class poly3d;

// The venue's floor grid: lines every few metres over the area the audience areas cover, the
// distance of every line written beside it (of every second, third ... line counted from the
// origin where the labels of every line would overlap, as feet do), the names of the axes and a
// vertical Z arrow at the origin. The stage operations draw nothing.
class GridAndStage : public Entity {
public:
    // Most line spacings in one direction: an extent that would need more gets a wider spacing
    // (next of 2, 5, 10, 20, 50, ...), so that no extent can make the grid endless.
    static constexpr int maxSpacingsPerDirection = 1000;
    // The extent is kept within +-maxExtent metres, the range of every distance the venue holds.
    static constexpr double maxExtent = distanceLimit;

    double xStart = 0.0;
    double xEnd = 100.0;
    double yStart = 0.0;
    double yEnd = 50.0;
    // Spacing of the lines that run along X (measured along Y), and of those along Y.
    double xLinesDist = 2.0;
    double yLinesDist = 2.0;
    double zArrowLength = 25.0;
    double zArrowHeadLength = 5.0;
    // Half width of the arrow head.
    double zArrowHeadWidth = 1.0;
    double lineRed = 0.0;
    double lineGreen = 0.7;
    double lineBlue = 0.7;
    double planeAlpha = 0.6;
    AdvancedObject* gridObject = nullptr;
    poly3d* gridBody = nullptr;
    Entity* xLabels = nullptr;
    Entity* yLabels = nullptr;
    Entity* axisNames = nullptr;
    bool xLabelsVisible = true;
    bool yLabelsVisible = true;
    bool axisNamesVisible = true;
    // The textures of every label drawn since the last clear; they live in the scene's texture list.
    std::vector<Texture*> labelTextures;
    // The largest half diagonal of a label drawn since the last clear, metres: a label turned
    // towards the camera stays within it of its centre.
    double labelReach = 0.0;

    GridAndStage() = default;
    ~GridAndStage() override;

    void init();
    // The extent that holds xMin..xMax by yMin..yMax and the origin, rounded outward to whole line
    // spacings; does not redraw. Values beyond +-maxExtent are taken as +-maxExtent, NaN as 0.
    void setGridDimensions(double xMin, double xMax, double yMin, double yMax);
    void drawLineGrid();
    // The alternative floor: one transparent filled plane over the extent, with the Z arrow.
    void drawPlaneGrid();
    void clearGrid();
    void drawStage() {}
    void clearStage() {}

    double getVenueXSize() const { return xEnd - xStart; }
    double getVenueYSize() const { return yEnd - yStart; }
    double getVenueXStart() const { return xStart; }
    double getVenueYStart() const { return yStart; }
    double getXLinesDist() const { return xLinesDist; }
    double getYLinesDist() const { return yLinesDist; }
    // The Z axis as drawn at the origin: its arrow from the floor up, as wide to each side as the
    // arrow's head, and its name with its reach above the point.
    struct ZAxisBox {
        double halfWidth;
        double top;
    };
    ZAxisBox zAxisBox() const;
    // The box that holds what the grid draws, whichever way it is looked at: the lines or plane,
    // the Z axis, and every label with its reach.
    void getDrawnBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                            double& zMax) const;

    // Shows or hides the distance labels along X and along Y, each only when its state changes.
    void visibleDim(bool showX, bool showY);
    void visibleAxesNames(bool show);

    void drawZAxisArrow();
    void drawLine(double x1, double y1, double z1, double x2, double y2, double z2);
    // A label showing text, centred at (x, y, z) in parent, turned towards the camera.
    void drawDistLabels(std::string text, double x, double y, double z, Entity* parent);
};
