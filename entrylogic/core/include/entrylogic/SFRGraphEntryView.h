#pragma once

#include <basetools/NumVal2Str.h>
#include <basetools/Str2NumVal.h>

#include <string>
#include <vector>

// The host's spot-frequency-response window: the six analysis points, the groups that take part,
// the graph's axes, averaging and zoom.
class SFRGraphEntryView : public Str2NumVal, public NumVal2Str {
public:
    static constexpr int pointsNo = 6;

    SFRGraphEntryView();
    virtual ~SFRGraphEntryView();

    // One flag per speaker group in the venue's order; missing flags count as false.
    void setSpeakerList(std::vector<bool> flags);
    void setDefaultAnalysisPoints();
    // Points outside 0 to 5 change nothing.
    void setDistEnabled(int point, bool on);
    void setDistX(int point, std::string text);
    void setDistY(int point, std::string text);
    void setDistZ(int point, std::string text);
    void setDistLock(int point);
    void peekDist(int) {}
    void setSmoothingIndex(int index);
    void drawGraph();
    void clearGraph();
    void setAmplDistIndex(int index);
    void setMinAmplIndex(int index);
    void setMaxAmplIndex(int index);
    void zoomIn();
    void zoomOut();
    void dezoom();
    // Arms the next drag in the graph as a zoom rectangle, or disarms it (ending a drag).
    void zoomArea();
    void setMinAvrFreq(int index);
    void setMaxAvrFreq(int index);
    void setAvrCCurve(bool on);

    // Each touches nothing in a project of the other kind; the point vectors come back with 6 entries.
    void getSfr2DParams(std::vector<std::string>& x, std::vector<std::string>& z, std::vector<bool>& enabled,
                        std::vector<bool>& locked, std::vector<std::string>& avrLevel, int& smoothingIndex,
                        int& amplDistIndex, int& minAmplIndex, int& maxAmplIndex);
    void getSfr3DParams(std::vector<std::string>& x, std::vector<std::string>& y, std::vector<std::string>& z,
                        std::vector<bool>& enabled, std::vector<bool>& locked, std::vector<std::string>& avrLevel,
                        int& smoothingIndex, int& amplDistIndex, int& minAmplIndex, int& maxAmplIndex,
                        std::vector<bool>& speakerList);
};
