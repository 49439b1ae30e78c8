#pragma once

#include <modelcore/SplDistribution3DBase.h>

#include <orbscene/Entity.h>

#include <string>

class AdvancedObject;
class SpeakerGroup;
class SplDistributions;
class Texture;
class poly2d;
class poly3d;
class vertex;

// The SPL on the vertical plane through one speaker group along its aiming, clipped to the audience
// areas' extent plus a margin, with a label naming what it shows standing on its top edge; hangs in
// the group's tilt frame. The base of the single-frequency and the animated vertical SPL.
class VerticalSplDist : public SplDistribution3DBase, public Entity {
public:
    // The group the plane goes through; not owned.
    SpeakerGroup* spkGroup = nullptr;
    // The drawing: an object of this entity (null while nothing is drawn), its body, the faces (SPL
    // front and back, label front and back) and the corners used while they are built.
    AdvancedObject* planeObject = nullptr;
    poly3d* planeBody = nullptr;
    poly2d* faces[4] = {nullptr, nullptr, nullptr, nullptr};
    vertex* corners[4] = {nullptr, nullptr, nullptr, nullptr};

    explicit VerticalSplDist(SpeakerGroup* group);
    // Removes the drawing.
    ~VerticalSplDist() override;

    // The box the plane may span: the audience areas' box raised to the group's Z, widened by 10 m
    // on x and y and raised by 10 m; its floor stays.
    void getExtendedBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin, double& zMax);
    // The ends of the line through (x0, y0) along (dx, dy) on the extended box's sides: A ahead along
    // the direction, B behind. Returns how many ends were found (at most 2); with fewer the ends are
    // not all set and there is no plane.
    int boundaryIntersection(double x0, double y0, double dx, double dy, double& xA, double& yA, double& xB,
                             double& yB);
    // The ends of the group's section line; false when the line finds fewer than two.
    bool sectionEnds(double& xA, double& yA, double& xB, double& yB);
    // The plane's texture layout; planeCoordSystem must be the group's frame.
    void calculateTextureInfo(PlaneData& plane) override;
    // The plane's grid: rows from the floor up, each from half a step behind B towards A.
    void findCalculationPoints(PlaneData& plane) override;
    // Draws the plane with the SPL texture and the label on it; removes the drawing when either is
    // null or the group's line finds no plane.
    void displayTexture(Texture* splTexture, Texture* labelTexture);
    void clear();
    // A texture showing the text; the texture to replace (when not null) goes back to the scene first.
    Texture* makeLabelTexture(Texture* replace, const std::string& text);
    // Turns the plane object's frame upright again; nothing without a drawing.
    void align();

protected:
    // The venue's SPL manager (the distribution's owner; Entity has an owner of its own).
    SplDistributions* manager() const { return SplDistributionBase::owner; }
    // Whether the calculation may run for this plane: the group is the venue's selected one.
    bool groupIsSelected() const;
    // The group's frame copied as planeCoordSystem while the plane's layout and grid are made, then
    // the sources' angles; the points are dropped afterwards.
    void prepareVerticalPlane(PlaneData& plane);
};
