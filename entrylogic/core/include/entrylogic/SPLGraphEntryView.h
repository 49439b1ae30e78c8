#pragma once

#include <basetools/NumVal2Str.h>
#include <basetools/Str2NumVal.h>

#include <string>
#include <vector>

// The host's SPL distribution window: the level over the audience areas at single frequencies, as
// an animation over frequency and averaged over a band, with the settings all three share.
class SPLGraphEntryView : public Str2NumVal, public NumVal2Str {
public:
    // Entries of the centre-frequency vector the window reads; the first four are the slots.
    static constexpr int freqEntriesNo = 12;

    SPLGraphEntryView();
    virtual ~SPLGraphEntryView();

    void showNormalGraph();
    void showAnimatedGraph();
    void showAverageGraph();
    // One flag per audience area (speaker group) in the venue's order; missing flags count as false.
    void setPlaneList(std::vector<bool> flags);
    void setSpeakerList(std::vector<bool> flags);
    void setMaxDbIndex(int index);
    void setMinDbIndex(int index);
    void setResolution(std::string text);
    void setDefaultResolution();
    // Slots outside 0 to 3 change nothing.
    void setFreqIndex(int slot, int index);
    void setSmoothingIndex(int index);
    void showGraph();
    void clearGraph();
    void showFreq(int slot);
    void setMinFreqIndex(int index);
    void setMaxFreqIndex(int index);
    void setFreqDistIndex(int index);
    void calcAnim();
    void goToFrame(int frame);
    void clearAnimation();
    // The host plays an animation itself, through goToFrame.
    void animRew() {}
    void animStop() {}
    void animPlay() {}
    void animPause() {}
    void animFwd() {}
    void setMinAvrFreq(int index);
    void setMaxAvrFreq(int index);
    void setAvrCCurve(int code);
    // 2D projects only; nothing in 3D, where the distributions have no 2D graph.
    void reorderPlanesSpl(int first, int second, int third);
    void reorderPlanesAverageSpl(int plane);
    void calculateAverageSpl();
    void clearAverageSpl();
    void refreshGraphs();

    // Each touches nothing in a project of the other kind. The normal graph's plane order comes as a
    // copy of its three plane indexes, since the graph goes with its distribution.
    void getSpl2DParams(std::string& resolution, int& maxDbIndex, int& minDbIndex, std::vector<int>& freqIndices,
                        int& shownSlot, int& smoothingIndex, int& animMinFreq, int& animMaxFreq, int& animFreqDist,
                        int& avrMinFreq, int& avrMaxFreq, int& avrCurve, std::vector<int>& averagePlaneOrder,
                        std::vector<int>& planeOrder);
    void getSpl3DParams(std::vector<bool>& planeList, std::vector<bool>& calculable, std::vector<bool>& speakerList,
                        std::string& resolution, int& maxDbIndex, int& minDbIndex, std::vector<int>& freqIndices,
                        int& shownSlot, int& smoothingIndex, int& animMinFreq, int& animMaxFreq, int& animFreqDist,
                        int& avrMinFreq, int& avrMaxFreq, int& avrCurve);
    void updateTrackBarPos(int& frame, std::string& label);
    void updateFrameCount(int& count);
};
