#pragma once

#include <chartgen/PolarPatternGraph.h>

#include <orbscene/Entity.h>

#include <libxml/tree.h>

#include <vector>

class AdvancedObject;
class CoordSystem;
class SpeakerArray;
class poly2d;
class poly3d;
struct PolarPattenData;

// How a speaker group radiates around one point, in its horizontal (own X-Y) and vertical (own X-Z)
// plane, on a circle of calcDistance at 181 angles from -90 to +90 degrees off its X axis: four
// single-frequency curves per plane with three memories, or an animation over frequency of one plane,
// shown in the venue as a picture standing in the plane at the pattern's origin.
class PolarPattern : public Entity {
public:
    // The owning array or stack; not owned.
    SpeakerArray* speakerArray = nullptr;
    // The frame the pattern hangs in (the group's tilt frame); getX, getZ and getTheta are in it.
    CoordSystem* parentCoordSystem = nullptr;
    bool normalGraphVisible = true;
    PolarPatternGraph::PPTextures* verticalTextures = nullptr;
    PolarPatternGraph::PPTextures* horizontalTextures = nullptr;
    AdvancedObject* verticalObject = nullptr;
    AdvancedObject* horizontalObject = nullptr;
    poly3d* horizontalPoly3d = nullptr;
    poly2d* horizontalFrontFace = nullptr;
    poly2d* horizontalRearFace = nullptr;
    poly3d* verticalPoly3d = nullptr;
    poly2d* verticalFrontFace = nullptr;
    poly2d* verticalRearFace = nullptr;
    PolarPatternGraph* horizontalGraph = nullptr;
    PolarPatternGraph* verticalGraph = nullptr;
    // Row of ISO3CenterFreqTable of each frequency slot; 0 = slot unused.
    int centreFreqIndexes[4] = {14, 17, 20, 23};
    // Metres.
    double calcDistance = 10.0;
    int ampMinIndex = 5;
    int ampMaxIndex = 3;
    int ampLinesDistIndex = 2;
    int angLinesDistIndex = 3;
    int smoothingIndex = 1;
    bool autoCalculateDistance = false;
    int canvasSize[2] = {390, 600};
    int freqDistIndex = 1;
    int minFreqIndex = 1;
    int maxFreqIndex = 26;
    std::vector<PolarPatternGraph::PPTextures*> verticalFrames;
    std::vector<PolarPatternGraph::PPTextures*> horizontalFrames;
    int currentFrame = 0;
    bool normalize = false;

    PolarPattern(SpeakerArray* array, CoordSystem* parentCoordSystem);
    ~PolarPattern() override;

    void init();

    double getX();
    double getZ();
    // Both at once, each as getX and getZ give it.
    void getXZ(double& x, double& z);
    void setX(double x);
    void setZ(double z);
    // Degrees: the angle between the pattern's and the parent's Z axes, negative when the pattern's X
    // axis is more than 90 degrees from the parent's Z axis.
    double getTheta();
    void setTheta(double t);
    void calcDistToNearestPlan();

    // Setters ignore a slot outside 0..3, a row outside its table and a distance that is not a
    // positive finite number.
    double getCalcDistance() const { return calcDistance; }
    void setCalcDistance(double d);
    int getAmpMin() const { return ampMinIndex; }
    void setAmpMin(int row);
    int getAmpMax() const { return ampMaxIndex; }
    void setAmpMax(int row);
    int getAmpLinesDist() const { return ampLinesDistIndex; }
    void setAmpLinesDist(int row);
    int getAngLinesDist() const { return angLinesDistIndex; }
    void setAngLinesDist(int row);
    int getCenterFreq(const int slot) const;
    void setCenterFreq(const int slot, int row);
    int getSmoothing() const { return smoothingIndex; }
    void setSmoothing(int row);
    bool getAutoCalculateDistance() const { return autoCalculateDistance; }
    void setAutoCalculateDistance(bool on) { autoCalculateDistance = on; }
    bool getNormalize() const { return normalize; }
    void setNormalize(bool on) { normalize = on; }
    int getMinFreq() const { return minFreqIndex; }
    void setMinFreq(const int row);
    int getMaxFreq() const { return maxFreqIndex; }
    void setMaxFreq(const int row);
    int getFreqDist() const { return freqDistIndex; }
    void setFreqDist(const int row);

    void showNormalGraph();
    void showAnimationGraph();
    bool normalGraphISVisible() const { return normalGraphVisible; }
    // The four slots of one plane; the caller clears that plane's curves and re-centres first.
    void drawHorizontal();
    void drawVertical();
    void clearCurrentHorizontalGraph();
    void clearCurrentVerticalGraph();
    void refreshGraphs();
    bool hasData() const;
    void drawVerticalBG() {}
    void drawHorisontalBG() {}

    void storeGraphInMemory(const int i);
    void clearMemory(const int i);

    void calculateVeritcalAnim();
    void clacualteHorizontalAnim();
    int getAnimationSize() const;
    void goToFrame(const int n);
    int getCurrentFrame() const { return currentFrame; }
    // The current frame's row of Plenaro36CenterFreqTable; -1 when there is no such frame.
    int getCurrentFrameFreq() const;
    void clearAnimation();
    void playAnimation() {}
    void pauseAmimation() {}

    void clearVerticalObjects();
    void clearHorizontalObjects();
    void displayTextureVPP(PolarPatternGraph::PPTextures* t);
    void displayTextureHPP(PolarPatternGraph::PPTextures* t);
    void initPolarPatternData(PolarPattenData& data);
    void calculateModulesDataVPP(PolarPattenData& data);
    void calculateModulesDataHPP(PolarPattenData& data);
    void setControllerSysFunction(PolarPattenData& data);

    // "PolarPattern" with the vertical, then the horizontal graph's element; null when it cannot be
    // written. The caller owns it.
    xmlNode* createXmlNode();
    // Reads the two graph elements (first child vertical, next horizontal; a missing one leaves its
    // graph as it is). Throws ProjectLoadE for an element that is not a "PolarPattern".
    void loadFromXml(xmlNode* node);

private:
    void drawPlane(bool horizontal);
    void calculateAnimation(bool horizontal);
    void calculateModulesData(PolarPattenData& data, bool horizontal);
    void displayTexture(PolarPatternGraph::PPTextures* t, bool horizontal);
    void applyGraphSettings(PolarPatternGraph& g) const;
    void clearObjects(bool horizontal);
    // One engine call with the reference rule: every frequency its own reference with normalize,
    // else the first's; `reference` keeps the first's level.
    void calculateWithReference(PolarPattenData& data, bool first, double& reference);
};
