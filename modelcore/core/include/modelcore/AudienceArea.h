#pragma once

#include <modelcore/point2d.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/Entity.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>

#include <libxml/tree.h>

#include <string>
#include <vector>

class CAAPoint;

// A plane where listeners are: the base of the rectangular and the polygonal audience areas,
// with its look, its ear-height plane and the SPL results the analyses put on it.
class AudienceArea : public Entity {
public:
    // The two kinds of area by the number whichType() gives, which the presenters hand to the host as
    // it stands: a rectangle (SimpleAudArea) or a polygon (ComplexAudArea); the base is neither.
    enum class Kind { none = -1, simple = 0, complex = 1 };

    // One SPL result of the area: a colour map in the scene's texture list, the texture
    // coordinates of the area's corners and the colour-scale range it was made with.
    class SPLGraphTexture {
    public:
        // Owned; null while the result is unset.
        Texture* texture = nullptr;
        std::vector<point2d> points;
        std::string label;
        int maxAmpIndex = -1;
        int minAmpIndex = -1;
        // The label rendered as a texture, made on first use; owned.
        Texture* labelTexture = nullptr;

        SPLGraphTexture();
        SPLGraphTexture(const SPLGraphTexture& src);
        SPLGraphTexture(SPLGraphTexture&& src) noexcept;
        SPLGraphTexture& operator=(const SPLGraphTexture& src);
        SPLGraphTexture& operator=(SPLGraphTexture&& src) noexcept;
        ~SPLGraphTexture();

        void set(const SPLGraphTexture& src);
        // Takes ownership of t.
        void set(Texture* t, std::vector<point2d>& pts);
        void clear();
        bool isSet() const;
        Texture* getFreqLabelTexture();

        xmlNode* createXmlNode();
        void loadFromXml(xmlNode* node);
    };

    // One horizontal result bar drawn under a rectangle's section line in a 2D project.
    class Spl2DGraphBar : public poly3d {
    public:
        // Bar number 0-3, counted downwards from the section line.
        int index = 0;
        poly2d* barFace = nullptr;
        poly2d* labelFace = nullptr;
        // The separator line above bars 1-3.
        poly2d* lineFace = nullptr;
        vertex* topLeft = nullptr;
        vertex* topRight = nullptr;
        vertex* bottomRight = nullptr;
        vertex* bottomLeft = nullptr;
        vertex* lineLeft = nullptr;
        vertex* lineRight = nullptr;
        vertex* labelOuterTop = nullptr;
        vertex* labelOuterBottom = nullptr;
        // The area's body the bar is laid under; not owned.
        poly3d* areaBody = nullptr;
        // The label texture shown; not owned.
        Texture* labelTexture = nullptr;

        Spl2DGraphBar(int index, poly3d* areaBody);
        ~Spl2DGraphBar();

        void showSplGraph(SPLGraphTexture* t);
        void hideSplGraph();
        void showFreqLabel(Texture* label);
        void hideFreqLabel();
    };

    // Ear heights of the seated and standing ear-height planes, metres.
    static double standingEarHeight;
    static double sittingEarHeight;
    // Geometry of the 2D result bars, metres.
    static double splGraphOffset;
    static double splGraphDist;
    static double splGraphWidth;
    // What every area shows: the current result or memory visibleMemoryIndex, at slot visibleFreqIndex.
    static bool currentIsVisible;
    static int visibleMemoryIndex;
    static int visibleFreqIndex;

    poly3d* body = nullptr;
    poly2d* face = nullptr;
    AdvancedObject* sceneObject = nullptr;
    // body itself when the area is its own ear-height plane, a lifted copy otherwise, null when none.
    poly3d* earPlaneBody = nullptr;
    poly2d* earPlaneFace = nullptr;
    // 0 custom offset, 1 seated, 2 standing.
    int earPlaneType = 1;
    double earPlaneOffset = 0.0;
    bool noEarHightPlane = false;
    std::string xmlName;
    bool inSPLGraphList = true;
    bool enabled = true;
    double red = 0.0;
    double green = 0.0;
    double blue = 1.0;
    double transparency = 1.0;

    // Frames of the animated SPL distribution; owned.
    std::vector<SPLGraphTexture*> animFrames;
    bool showBarLabels = false;
    Spl2DGraphBar* bars[4] = {nullptr, nullptr, nullptr, nullptr};
    std::vector<SPLGraphTexture> currentSPL;
    std::vector<SPLGraphTexture> memorySPL1;
    std::vector<SPLGraphTexture> memorySPL2;
    std::vector<SPLGraphTexture> memorySPL3;
    std::vector<SPLGraphTexture>* memorySPL[3] = {&memorySPL1, &memorySPL2, &memorySPL3};
    SPLGraphTexture currentAvrSPL;
    SPLGraphTexture memoryAvrSPL1;
    SPLGraphTexture memoryAvrSPL2;
    SPLGraphTexture memoryAvrSPL3;
    SPLGraphTexture* memoryAvrSPL[3] = {&memoryAvrSPL1, &memoryAvrSPL2, &memoryAvrSPL3};

    AudienceArea();
    ~AudienceArea() override;
    AudienceArea(const AudienceArea&) = delete;
    AudienceArea& operator=(const AudienceArea&) = delete;

    using Entity::createXmlNode;
    using Entity::loadFromXml;

    virtual void init();
    virtual void selectThis();
    virtual void unselectThis();
    virtual void setName(std::string& name);
    virtual std::string getName();
    virtual void setColor(unsigned int c);
    virtual unsigned int getColor();
    virtual void offsetBy(double dx, double dy, double dz) = 0;
    virtual void getColorOrbscene(double& r, double& g, double& b);
    virtual void highlight();
    virtual void unhighlight();
    virtual void setTransparency(double a);
    virtual void setEarHightPlaneOffset(int type, double offset);
    virtual void getEarHightPlaneOffset(int& type, double& offset);
    virtual double getEarHightPlaneOffset();
    virtual bool getNoEarHightPlane();
    virtual int whichType();
    // whichType() as its kind.
    Kind kind() { return static_cast<Kind>(whichType()); }
    virtual poly2d* earHeigthPlane();
    virtual void getPlaneBoudaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                   double& zMax);
    // Polygon operations; the base refuses them (RecoverableException).
    virtual CAAPoint* pointAt(int i);
    virtual int pointsSize();
    virtual void addPoint();
    virtual void removePoint();
    virtual void selectPoint(int i);
    virtual CAAPoint* selectedPoint();
    // Rectangle operations; the base refuses them (RecoverableException).
    virtual void setX(double v);
    virtual double getX();
    virtual void setY(double v);
    virtual double getY();
    virtual void setZ(double v);
    virtual double getZ();
    virtual void setHeight(double v);
    virtual double getHeight();
    virtual void setLength(double v);
    virtual double getLength();
    virtual void setRotAngle(double v);
    virtual double getRotAngle();
    virtual void setWidth(double v);
    virtual double getWidth();
    virtual xmlNode* createXmlNode();
    virtual void loadFromXml(xmlNode* node);

    void setEnabled(bool e);
    bool getEnabled();
    void setInSPLGraphList(bool v);
    bool getInSPLGraphList();
    double getAproxHeight();
    // Whether every corner, moved by (dx, dy, dz), lies within the distance range of the venue's origin:
    // the analyses derive the places they save (a graph's bounds, an analysis point) from the corners.
    bool cornersWithinDistanceLimit(double dx = 0.0, double dy = 0.0, double dz = 0.0);
    // "The audience area \"NAME\" would reach more than 100 km from the venue's origin."
    std::string beyondDistanceLimitText();
    void checkPlanes();
    void redrawEarHightPlane();

    // SPL results.
    void setCurrentSPL(int slot, Texture* t, std::vector<point2d>& pts, std::string& label, int minAmp, int maxAmp);
    void setCurrentAvrSPL(Texture* t, std::vector<point2d>& pts, int minAmp, int maxAmp);
    void copyCurrentToMemory1();
    void copyCurrentToMemory2();
    void copyCurrentToMemory3();
    void copyCurrentAvrToMemory1();
    void copyCurrentAvrToMemory2();
    void copyCurrentAvrToMemory3();
    void clearCurrentSPL();
    void clearMemmory(int m);
    void clearCurrentAvrSPL();
    void clearAvrMemmory(int m);
    void clearAllSPL();
    void clearAllAvrSPL();
    void clearIndexSPL(int slot);
    int getShownGraphMinAmp();
    int getShownGraphMaxAmp();
    void refreshSPLGraph();
    void showCurrentMultSPL(int f);
    void showMemMultSPL(int m, int f);
    void showCurrentAvrSPL();
    void showMemAvrSPL(int m);
    void showAnimFrame(int n);
    void showNoSPL();
    void show3DSPL(SPLGraphTexture* t);
    void showNo3DSPL();
    void show2DSPL(SPLGraphTexture* t, int bar, Texture* label);
    void showNo2DSPL();

protected:
    // Shows result set f of `results` in 3D, or its four single-frequency slots as 2D bars.
    void showMultSPL(std::vector<SPLGraphTexture>& results, int f);
    // Fails a call of a rectangle or polygon operation on an area of the other kind.
    [[noreturn]] void refuseWrongKind(const char* operation);
    // The base part of the element: attributes and the 20 result children.
    void writeBaseXml(xmlNode* node);
    void readBaseXml(xmlNode* node);
    void restoreOwnFace();
    // The result texture that a single-frequency or averaged display would show now, null when none.
    SPLGraphTexture* shownTexture(int graph);
    void deleteBars();
};
