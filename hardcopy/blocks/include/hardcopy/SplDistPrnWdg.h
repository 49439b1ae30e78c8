#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <string>
#include <vector>

class SplDistributions;

// The settings of the SPL distribution shown: smoothing, resolution and frequency of a single
// frequency or animated distribution, or the band and weighting of a band average; framed.
class SplDistPrnWdg : public PrintingWdgBase {
public:
    static std::string classType;

    SplDistPrnWdg();
    ~SplDistPrnWdg() override;

    // Takes the kind shown and its texts; a kind outside 1 to 3 reads nothing more.
    void setBoSplDistributions(SplDistributions* distributions);
    // The layout from the target bitmap's current font, which must be set.
    void measure();
    // The title and the rows of the bound kind; another kind keeps the rows of the last draw.
    void draw() override;


    std::string smoothingText;
    std::string resolutionText;
    std::string frequencyText;
    std::string minFreqText;
    std::string maxFreqText;
    // -3 flat, -2 A, -1 C weighting; any other code prints an empty row.
    int weightingCurve = 0;
    // 1 single frequency, 2 animated, 3 band average.
    int kind = 0;
};
