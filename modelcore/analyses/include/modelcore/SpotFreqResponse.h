#pragma once

#include <orbscene/Entity.h>

#include <libxml/tree.h>

#include <vector>

class AdvancedObject;
class poly2d;
class poly3d;
class vertex;

// The spot frequency response: up to six analysis points placed in the venue, each shown by a
// marker in the scene, and the settings of their frequency-response graph. The curves themselves
// come with the acoustic engine and the graph renderer; until then there are none to show.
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
    ~SpotFreqResponse() override = default;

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

    // No curves exist yet: there is nothing to calculate, store or clear.
    bool hasData() const { return false; }
    void clearCurrent();
    void storeGraphInMem(const int m);
    void clearMem(const int m);
    void refreshFreqRespWin();

    int getSmoothing() const { return smoothingIndex; }
    void setSmoothing(int index) { smoothingIndex = index; }
    void setMinAmpl(int k);
    void setMaxAmpl(int k);
    void setAmplDistance(int k);
    int getMinAmpl() const { return minAmplIndex; }
    int getMaxAmpl() const { return maxAmplIndex; }
    int getAmplDistance() const { return amplDistIndex; }
    void setMinAvrFreq(const int index) { minAvrFreqIndex = index; }
    int getMinAvrFreq() const { return minAvrFreqIndex; }
    void setMaxAvrFreq(const int index) { maxAvrFreqIndex = index; }
    int getMaxAvrFreq() const { return maxAvrFreqIndex; }
    void setAvrCurve(bool on) { avrCurve = on; }
    bool getAvrCurve() const { return avrCurve; }

    // "SpotFreqResponse", owned by the caller; null when an attribute can not be written.
    xmlNode* createXmlNode();
    void loadFromXml(xmlNode* node);

private:
    SFRAnalysisPoint* point(int i) const;
};
