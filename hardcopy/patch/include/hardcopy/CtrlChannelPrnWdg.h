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
} // namespace ctrlchannel

// One output channel of a controller on the controller page: its title and number, its state,
// gain and gain trim, a disc telling the cabinet section it feeds, and its five filter blocks one
// under the other. The shared class of the fifteen channel widgets; each holds its row.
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

// The fifteen named channel widgets, a row each: LF, MF and HF (blue, green, red) or LF and HF
// (blue, red).
class Q4NArrayCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NArrayCtrlChannelPrnWdg", .sectionTypes = 3, .discColours = {ctrlchannel::discBlue, ctrlchannel::discGreen, ctrlchannel::discRed}};
    Q4NArrayCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NCArrayCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NCArrayCtrlChannelPrnWdg", .sectionTypes = 3, .discColours = {ctrlchannel::discBlue, ctrlchannel::discGreen, ctrlchannel::discRed}};
    Q4NCArrayCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NMArrayCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NMArrayCtrlChannelPrnWdg", .sectionTypes = 2, .discColours = {ctrlchannel::discBlue, ctrlchannel::discRed, clWhite}};
    Q4NMArrayCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NDArrayCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NDArrayCtrlChannelPrnWdg", .sectionTypes = 3, .discColours = {ctrlchannel::discBlue, ctrlchannel::discGreen, ctrlchannel::discRed}};
    Q4NDArrayCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NMDArrayCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NMDArrayCtrlChannelPrnWdg", .sectionTypes = 2, .discColours = {ctrlchannel::discBlue, ctrlchannel::discRed, clWhite}};
    Q4NMDArrayCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NMDMixedArrayCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NMDMixedArrayCtrlChannelPrnWdg", .sectionTypes = 2, .discColours = {ctrlchannel::discBlue, ctrlchannel::discRed, clWhite}};
    Q4NMDMixedArrayCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NDMixedArrayCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NDMixedArrayCtrlChannelPrnWdg", .sectionTypes = 3, .discColours = {ctrlchannel::discBlue, ctrlchannel::discGreen, ctrlchannel::discRed}};
    Q4NDMixedArrayCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NStackCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NStackCtrlChannelPrnWdg", .sectionTypes = 3, .discColours = {ctrlchannel::discBlue, ctrlchannel::discGreen, ctrlchannel::discRed}};
    Q4NStackCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NMStackCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NMStackCtrlChannelPrnWdg", .sectionTypes = 2, .discColours = {ctrlchannel::discBlue, ctrlchannel::discRed, clWhite}};
    Q4NMStackCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NCStackCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NCStackCtrlChannelPrnWdg", .sectionTypes = 3, .discColours = {ctrlchannel::discBlue, ctrlchannel::discGreen, ctrlchannel::discRed}};
    Q4NCStackCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NMDStackCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NMDStackCtrlChannelPrnWdg", .sectionTypes = 2, .discColours = {ctrlchannel::discBlue, ctrlchannel::discRed, clWhite}};
    Q4NMDStackCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NMDMixedStackCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NMDMixedStackCtrlChannelPrnWdg", .sectionTypes = 2, .discColours = {ctrlchannel::discBlue, ctrlchannel::discRed, clWhite}};
    Q4NMDMixedStackCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NBArrayCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NBArrayCtrlChannelPrnWdg", .sectionTypes = 3, .discColours = {ctrlchannel::discBlue, ctrlchannel::discGreen, ctrlchannel::discRed}};
    Q4NBArrayCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NBDMixedArrayCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NBDMixedArrayCtrlChannelPrnWdg", .sectionTypes = 3, .discColours = {ctrlchannel::discBlue, ctrlchannel::discGreen, ctrlchannel::discRed}};
    Q4NBDMixedArrayCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
class Q4NBStackCtrlChannelPrnWdg : public CtrlChannelPrnWdg {
public:
    static constexpr CtrlChannelType typeValues{
        .className = "Q4NBStackCtrlChannelPrnWdg", .sectionTypes = 3, .discColours = {ctrlchannel::discBlue, ctrlchannel::discGreen, ctrlchannel::discRed}};
    Q4NBStackCtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}
};
