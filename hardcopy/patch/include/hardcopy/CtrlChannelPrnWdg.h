#pragma once

#include <hardcopy/CtrlPSFilterPrnWdg.h>
#include <hardcopy/PrintingWdgBase.h>

#include <canvas/TColor.h>

#include <string>
#include <vector>

class Channel;

// What a controller-channel block differs in by type: the section types its configuration's
// amplifier inputs are searched for, and the disc colour of each section type.
struct CtrlChannelType {
    const char* className;
    // 3 for configurations of LF, MF and HF sections, 2 for LF and HF.
    int sectionTypes = 3;
    // The disc colour of section types 0, 1, 2; any other type, and "none or mixed", is white.
    TColor discColours[3] = {clWhite, clWhite, clWhite};
};

namespace ctrlchannel {
inline constexpr TColor discBlue = 0xFF0000;  // (0, 0, 255)
inline constexpr TColor discGreen = 0x008000; // (0, 128, 0)
inline constexpr TColor discRed = 0x0000FF;   // (255, 0, 0)

// The row of the channel class `className` of a three-way type (LF, MF and HF: blue, green, red) and of
// a two-way type (LF and HF: blue, red).
constexpr CtrlChannelType threeWay(const char* className)
{
    return {.className = className, .sectionTypes = 3, .discColours = {discBlue, discGreen, discRed}};
}
constexpr CtrlChannelType twoWay(const char* className)
{
    return {.className = className, .sectionTypes = 2, .discColours = {discBlue, discRed, clWhite}};
}
} // namespace ctrlchannel

// One output channel of a controller on the controller page: its title and number, its state,
// gain and gain trim, a disc telling the cabinet section it feeds, and its five filter blocks one
// under the other. The shared class of the fifteen channel widgets (ControllerPrnWdgs.h); each holds its row.
class CtrlChannelPrnWdg : public PrintingWdgBase {
public:
    explicit CtrlChannelPrnWdg(const CtrlChannelType& type);
    ~CtrlChannelPrnWdg() override;

    // The block, its frame, the five filter blocks and the disc at the widget's top and left; the
    // canvas's pen and brush colours are as they were afterwards.
    void draw() override;

    // The layout from targetBitmap's canvas, which must be set; the filter blocks are measured and
    // made as wide as the channel block.
    void measure();
    // The one character '0' + n; the controller widgets give 1 to 6.
    void setChannelNo(unsigned char n);
    // Takes every text and the section type from the channel; the channel is not kept.
    void setBoChannel(Channel* channel);

    // The disc colour of a section type by the type's row.
    TColor discColour(int section) const;

    // What the last drawing printed: the title, the rows, the disc's colour, filter block i.
    const std::string& printedTitle() const { return title; }
    const std::vector<WdgVar>& printedRows() const { return rows; }
    TColor printedDiscColour() const { return discColour(sectionType); }
    const CtrlPSFilterPrnWdg& filterWdg(int i) const { return filterWdgs[i]; }

    // The type's row.
    const CtrlChannelType& type;

protected:
    CtrlPSFilterPrnWdg filterWdgs[5];
    std::string numberText;
    bool enabled = false;
    std::string gainText;
    std::string gainTrimText;
    int sectionType = -1;
};
