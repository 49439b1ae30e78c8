#pragma once

#include <orbscene/visual.h>

#include <memory>
#include <string>

// One camera view of the venue in the host's OpenGL window: a camera of the scene engine with a
// viewport of its own, kept as a distance, two angles and a point of interest. Types: 0 the
// isometric (perspective) view, 1 the side, 2 the stage and 3 the top view (orthographic), 4 the
// SPL colour-scale strip (2D only). Window points are pixels from the window's lower-left corner,
// y up. Operations that do not apply to the view's type are ignored, as is everything that needs
// the viewport before init has made one.
class VenueSubView : public visual {
public:
    // Dots per inch of the 2D overlays (arrows, colour bar, labels); the caller sets it before
    // every drawFrame (96 on screen, the printer's resolution on paper).
    int resolution = 96;
    // Whether the view has an area in the current arrangement; written by VenueMainView.
    bool visible = false;

    VenueSubView();
    ~VenueSubView() override;

    // Once, after the owner has appended the view to the scene engine's camera list and called
    // setup(): makes the viewport and sets the camera of the type.
    void init(int type);
    // Rebuilds the camera from the stored distance, angles and point of interest.
    void positionCamera();
    // The perspective view: looks at the centre of the box, keeps its angles, and stands back just
    // far enough for the whole box to lie inside its field whatever the viewport's shape; then
    // rebuilds the camera. A box that is not finite, or whose minimum lies above its maximum,
    // changes nothing; so does every other type.
    void fitToBox(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax);
    // Orthographic views: the square size shrinks by step (never to 0 or below: such a step is
    // refused); the perspective view: the camera moves step closer.
    void zoom(double step);
    // Adds the two angles (degrees) to phi and theta and rebuilds the camera.
    void rotate(double dPhi, double dTheta);
    // Moves the camera in its own plane; the point of interest follows.
    void move(double dx, double dy);
    // The viewport's rectangle: lower-left corner, width and height.
    void setSize(int x, int y, int width, int height);
    // Orthographic views: the square size (a value that is not positive and finite is refused);
    // the perspective view: the distance. The camera is rebuilt by positionCamera.
    void setZoomFactor(double& f);
    // Orthographic views: the square size; every other type: the distance.
    double& getZoomFactor();
    void setTheta(double theta);
    void setPhi(double phi);
    void setPointOfIntX(double x);
    void setPointOfIntY(double y);
    void setPointOfIntZ(double z);
    double getTheta() const { return theta; }
    double getPhi() const { return phi; }
    double getPointOfIntX() const { return pointOfIntX; }
    double getPointOfIntY() const { return pointOfIntY; }
    double getPointOfIntZ() const { return pointOfIntZ; }
    double getDistance() const { return distance; }
    int getType() const { return type; }

    // A window point made relative to the viewport.
    void transformToLocalCoord(int* x, int* y);
    // The point lies in the visible viewport, edges included.
    bool isItInArea(int x, int y);
    // View-plane coordinates of a window point, scaled by the orthographic square size.
    void getViewOrbsceneCoord(int x, int y, double& vx, double& vy);
    // The nearest point of the venue's audience faces on the ray through the window point, along
    // the eye axis: 0 with the point written, 1 with nothing written (no face under the point, or
    // an output missing). The perspective view picks along the same parallel rays.
    int getIntersectionWithPlanAtXY(int x, int y, double* hx, double* hy, double* hz);
    // The two axis arrows and their labels in the lower-left corner of the viewport.
    void drawCoordSysArrows(std::string horizontal, std::string vertical);
    // The view's frame into the current OpenGL context: the viewport's passes, then the scene (or
    // for the colour scale the SPL colour bar and its dB labels). The perspective view's 45 degrees
    // span the narrower side of its viewport: a tall one (a quadrant of a portrait page) widens the
    // vertical field rather than narrowing the view across.
    void drawFrame();

    // Degrees of the perspective view's field across the narrower side of its viewport.
    static constexpr int fieldOfView = 45;
    // The vertical field, in degrees, that gives fieldOfView across the narrower side of a
    // viewport of width x height pixels (fieldOfView itself for a rectangle without area).
    static double verticalFieldFor(int width, int height);

    // The colour bar's pixels (RGBA, rows from the bottom up) as the last colour-scale frame left
    // them; null before the first one.
    const unsigned char* getColorBarPixels() const { return colorBarPixels.get(); }
    int getColorBarRows() const { return colorBarRows; }
    int getColorBarColumns() const { return colorBarColumns; }

private:
    bool isCamera() const { return type >= 0 && type <= 3; }
    bool isOrthographic() const { return type >= 1 && type <= 3; }
    void drawColorScale();

    double distance = 100.0;
    double theta = 90.0;
    double phi = 0.0;
    double pointOfIntX = 0.0;
    double pointOfIntY = 0.0;
    double pointOfIntZ = 0.0;
    // Not a view type until init.
    int type = -1;
    std::unique_ptr<unsigned char[]> colorBarPixels;
    int colorBarRows = 0;
    int colorBarColumns = 0;
};
