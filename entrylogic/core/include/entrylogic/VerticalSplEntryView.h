#pragma once

#include <basetools/NumVal2Str.h>
#include <basetools/Str2NumVal.h>

#include <string>
#include <vector>

// The host's vertical SPL window: the level on the vertical plane through the selected speaker
// group, at single frequencies or animated over frequency. Its colour scale and resolution are the
// venue's, shared with the SPL distribution window.
class VerticalSplEntryView : public Str2NumVal, public NumVal2Str {
public:
    VerticalSplEntryView();
    virtual ~VerticalSplEntryView();

    // These refuse with UserInputE while no speaker group is selected.
    void showNormalGraph();
    void showAnimatedGraph();
    void setMaxAmplIndex(int index);
    int getMaxAmplIndex();
    void setMinAmplIndex(int index);
    int getMinAmplIndex();
    void setResolution(std::string text);
    std::string getResolution();
    void setSmoothingIndex(int index);
    int getSmoothingIndex();

    // These change nothing (and read 0, "" or four zeros) while no group is selected; slots outside
    // 0 to 3 change nothing.
    void setFreqIndex(int slot, int index);
    std::vector<int> getFreqIndices();
    void calculateNormalGraph();
    void showFreq(int slot);
    void clearNormalGraph();
    void setMinFreq(int index);
    void setMaxFreq(int index);
    void setFreqDist(int index);
    int getMinFreq();
    int getMaxFreq();
    int getFreqDist();
    int getVisibleFrame();
    std::string getVisibleFrameFreq();
    int getFrameCount();
    void goToFrame(int frame);
    void calculateAnimatedGraph();
    void clearAnimatedGraph();
};
