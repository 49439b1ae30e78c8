#pragma once

#include <basetools/NumVal2Str.h>
#include <basetools/Str2NumVal.h>

#include <string>
#include <vector>

// The host's polar-pattern window: the vertical and horizontal polar patterns of the selected
// speaker group at up to four frequencies, and their animation over frequency.
class PolarPatternEntryView : public Str2NumVal, public NumVal2Str {
public:
    PolarPatternEntryView();
    virtual ~PolarPatternEntryView();

    // Each refuses while no speaker group is selected.
    void showNormalGraph();
    void showAnimatedGraph();
    void setCalcDist(std::string text);
    void setMaxDbIndex(int index);
    void setMinDbIndex(int index);
    void setAmplDistIndex(int index);
    void setAngleDistIndex(int index);
    void setFreq1Index(int index);
    void setFreq2Index(int index);
    void setFreq3Index(int index);
    void setFreq4Index(int index);
    void setSmoothingIndex(int index);
    void showVerticalGraph();
    void showHorizontalGraph();
    void clearVerticalGraph();
    void clearHorizontalGraph();
    void setMaxFreqIndex(int index);
    void setMinFreqIndex(int index);
    void setFreqDistIndex(int index);
    void setNormalize(bool on);
    void goToFrame(int frame);
    void calcVerticalAnim();
    void calcHorizontalAnim();
    void clearAnimations();
    void animRew() {}
    void animStop() {}
    void animPlay() {}
    void animPause() {}
    void animFwd() {}

    // These touch nothing while no group is selected.
    void getPolarPatternParams(std::string& calcDist, int& maxDbIndex, int& minDbIndex, int& amplDistIndex,
                               int& angleDistIndex, bool& normalize, bool& normalShown, std::vector<int>& freqIndices,
                               int& smoothingIndex, int& maxFreqIndex, int& minFreqIndex, int& freqDistIndex);
    void getTrackBarPos(int& frame, std::string& label);
    void getFrameCount(int& count);

private:
    void setFreqSlot(int slot, int index);
};
