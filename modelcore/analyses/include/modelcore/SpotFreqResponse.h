#pragma once

#include <acoucalc/SpotFrequencyData.h>

#include <orbscene/Entity.h>

#include <libxml/tree.h>

#include <vector>

class AdvancedObject;
class SpotFreqResponseGraph;
class TBitmap;
class poly2d;
class poly3d;
class vertex;

// The spot frequency response: the level over frequency (50 Hz to 20 kHz) and the band-averaged
// level at up to six analysis points placed in the venue, each shown by a marker in the scene, from
// the speaker groups selected for it; its graph holds the curves and their memories.
class SpotFreqResponse : public Entity {
public:
    // One analysis point with its marker: two crossing lines facing the viewer and a drop line.
    class SFRAnalysisPoint : public Entity {
    public:
        // Venue coordinates, metres; z is the height.
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        bool enabled = false;
        // The point follows the audience's ear-height plane.
        bool locked = true;
        AdvancedObject* crossObject = nullptr;
        poly3d* crossBody = nullptr;
        poly2d* crossLineA = nullptr;
        poly2d* crossLineB = nullptr;
        vertex* crossCorners[4] = {};
        AdvancedObject* dropObject = nullptr;
        poly3d* dropBody = nullptr;
        poly2d* dropLine = nullptr;
        vertex* dropTop = nullptr;
        vertex* dropBottom = nullptr;

        // color: 0x00BBGGRR.
        explicit SFRAnalysisPoint(unsigned int color);
        ~SFRAnalysisPoint() override = default;

        void updateMarker();
        xmlNode* createXmlNode();
        void loadFromXml(xmlNode* node);
    };

    static constexpr int pointsNo = 6;

    // The record handed to the engine, reused for every point.
    SpotFrequencyData frequencyData;
    // Owned; the frequency-response view reads its bitmap.
    SpotFreqResponseGraph* sfrGraph = nullptr;
    // Indexes in the venue's Speakers of the groups selected for the response, ascending.
    std::vector<int> spkArraysIndexList;
    // Sub-entities of the response.
    SFRAnalysisPoint* analysisPoints[pointsNo] = {};
    int smoothingIndex = 0;
    int amplDistIndex = 1;
    int minAmplIndex = 4;
    int maxAmplIndex = 0;
    int scrPointX = 0;
    int scrPointY = 0;
    // Band-averaged level of each point from the last calculation, dB.
    double pointAvrSpl[pointsNo] = {};
    int minAvrFreqIndex = 5;
    int maxAvrFreqIndex = 30;
    bool avrCurve = true;

    SpotFreqResponse();
    ~SpotFreqResponse() override;

    // Every point to the origin (y 2.0 in a 2D project), disabled.
    void init(bool is2D);
    void clearAllData();

    void setAnalysePointEnabled(const int i, bool on);
    void setAnalysePointX(const int i, double x);
    void setAnalysePointY(const int i, double y);
    void setAnalysePointZ(const int i, double z);
    void setAnalysePointLocked(const int i, bool on);
    void unsetAnalysePoint(const int i);
    double getAnalysePointX(const int i) const;
    double getAnalysePointY(const int i) const;
    double getAnalysePointZ(const int i) const;
    bool getAnalysePointEnabled(const int i) const;
    bool getAnalysePointLocked(const int i) const;
    void setDefaultAnalysisPoints();
    void recalcLockedPoints();
    // Drops point i onto the highest ear-height plane below it.
    void recalculateZCoordinate(int i);
    double getAvrSpl(const int i) const;

    void refreshSpkArraysIndexList();
    std::vector<bool> getSpkArrayList();
    void setSpkArrayList(std::vector<bool>& chosen);

    // Calculates every enabled point; nothing at all while no group is selected.
    void drawGraph();
    void calcAnglesToSpeakers(int i);
    void setControllerSysFunction(SpotFrequencyData& data);
    bool hasData() const;
    void clearCurrent();
    void storeGraphInMem(const int m);
    void clearMem(const int m);
    void setMemShowing(const int, const bool) {}
    bool getMemShowing(const int) const { return false; }
    void transform2dPointTo3d() {}
    void refreshFreqRespWin();

    // Setters ignore a row outside their table.
    int getSmoothing() const { return smoothingIndex; }
    void setSmoothing(int index);
    void setMinAmpl(int k);
    void setMaxAmpl(int k);
    void setAmplDistance(int k);
    int getMinAmpl() const { return minAmplIndex; }
    int getMaxAmpl() const { return maxAmplIndex; }
    int getAmplDistance() const { return amplDistIndex; }
    void setMinAvrFreq(const int index);
    int getMinAvrFreq() const { return minAvrFreqIndex; }
    void setMaxAvrFreq(const int index);
    int getMaxAvrFreq() const { return maxAvrFreqIndex; }
    void setAvrCurve(bool on) { avrCurve = on; }
    bool getAvrCurve() const { return avrCurve; }
    double getMinFreq() const;
    double getMaxFreq() const;
    void setMinFreq(double hz);
    void setMaxFreq(double hz);
    void setGraphEdgesByValues(double minFreq, double maxFreq, double minAmpl, double maxAmpl);
    void setGraphEdgesByPixels(int x1, int y1, int x2, int y2);
    void zoomIn();
    void zoomOut();
    void dezoom();
    void setGraphWinSize(int width, int height);
    void copyGraphToPrnBmp(TBitmap* bitmap);

    // "SpotFreqResponse", owned by the caller, with the six points and then the graph's element; null
    // when an attribute can not be written.
    xmlNode* createXmlNode();
    void loadFromXml(xmlNode* node);

private:
    SFRAnalysisPoint* point(int i) const;
};
