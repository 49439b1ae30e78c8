#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <string>
#include <vector>

class PSFilter;

// One parametric filter of a controller channel on the controller page: a framed block with the
// filter's number in its title and its state, centre frequency, Q and gain below. The channel
// widgets hold five each; the block keeps only the texts it prints, never the filter.
class CtrlPSFilterPrnWdg : public PrintingWdgBase {
public:
    CtrlPSFilterPrnWdg();
    ~CtrlPSFilterPrnWdg() override;

    // The block's title and rows, then its frame, at the widget's top and left.
    void draw() override;

    // The layout from the canvas of targetBitmap, which must be set: six text lines high (the
    // title, four rows and a spare line).
    void measure();
    // The one character '0' + n; the channel widgets give 1 to 5.
    void setFilterNo(int n);
    // Takes the texts the block prints from the filter. A frequency or Q row outside its table
    // (a project file's, say) prints as an empty text.
    void setBoFilter(PSFilter* filter);

    // What the last drawing printed: the title and the rows.
    const std::string& printedTitle() const { return title; }
    const std::vector<WdgVar>& printedRows() const { return rows; }

protected:
    std::string filterNoText;
    bool enabled = false;
    std::string freqText;
    std::string qText;
    std::string gainText;
};

namespace hardcopy {
// A gain or trim as the controller page prints it: rounded to 3 decimals, then one decimal in
// fixed format, '.' whatever the locale, never "-0.0".
std::string ctrlDbText(double value);
} // namespace hardcopy
