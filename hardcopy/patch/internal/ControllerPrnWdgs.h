#pragma once

#include <hardcopy/ControllerSpecPrnWdgBase.h>
#include <hardcopy/CtrlChannelPrnWdg.h>

#include <modelcore/Controller.h>

#include <canvas/TBitmap.h>

#include <string>
#include <type_traits>

// What a controller block differs in by type besides its channel class: its names.
struct ControllerWdgType {
    const char* classType;
    // The patch-configuration class the block prints, its key in the dispatcher's registry.
    const char* viewTarget;
};

// What every controller block tells of what it printed: its class, title and six channel blocks.
class FamilyControllerPrnWdgBase : public ControllerSpecPrnWdgBase {
public:
    virtual const char* className() const = 0;
    // Channel block i, from 0; null for blocks of another kind.
    virtual const CtrlChannelPrnWdg* channelWdg(int i) const = 0;
    // The title as last drawn.
    const std::string& printedTitle() const { return title; }
};

// A controller on the controller page: "Controller " and its number above its six channel
// blocks side by side. The one implementation of the fifteen controller blocks; `ChannelWdg` is
// the type's channel block.
template <class ChannelWdg>
class FamilyControllerPrnWdg : public FamilyControllerPrnWdgBase {
public:
    explicit FamilyControllerPrnWdg(const ControllerWdgType& type) : type(type) {}
    ~FamilyControllerPrnWdg() override = default;

    const char* className() const override { return type.classType; }
    const CtrlChannelPrnWdg* channelWdg(int i) const override
    {
        if constexpr (std::is_base_of_v<CtrlChannelPrnWdg, ChannelWdg>)
            return &channelWdgs[i];
        else
            return nullptr;
    }

    void setControllerNo(int n) override { numberText = std::string(1, static_cast<char>('0' + n)); }

    void setBoController(Controller* controller) override
    {
        if (!controller)
            return;
        for (int i = 0; i < 6 && i < static_cast<int>(controller->channels.size()); ++i)
            channelWdgs[i].setBoChannel(controller->channels[i]);
    }

    void measure() override
    {
        if (!targetBitmap)
            return;
        firstRowY = 2;
        titleX = 2;
        labelX = 0;
        valueX = 0;
        const int h = targetBitmap->Canvas->TextHeight(" PlLength: 105 ");
        rowHeight = h;
        width = 0;
        for (ChannelWdg& channel : channelWdgs) {
            channel.targetBitmap = targetBitmap;
            channel.measure();
            width += channel.getWidth();
        }
        height = 2 * h + channelWdgs[0].getHeight();
    }

    void draw() override
    {
        if (!targetBitmap)
            return;
        title = titlePrefix() + numberText;
        rows.clear();
        PrintingWdgBase::draw();
        // The pitch is the first block's width: the six measure the same samples.
        const int pitch = channelWdgs[0].getWidth();
        const int y = targetBitmap->Canvas->TextHeight(" PlLength: 105 ") + 4;
        for (int k = 1; k <= 6; ++k) {
            ChannelWdg& channel = channelWdgs[k - 1];
            channel.setLeft(xWdg2Canv((k - 1) * pitch));
            channel.setTop(yWdg2Canv(y));
            channel.setChannelNo(static_cast<unsigned char>(k));
            channel.draw();
        }
    }

    static const std::string& titlePrefix()
    {
        static const std::string prefix = "Controller ";
        return prefix;
    }

    // The type's row.
    const ControllerWdgType& type;

protected:
    ChannelWdg channelWdgs[6];
    std::string numberText;
};

// Its arguments where the type of the list of group types has a controller block of its own, else nothing.
#define HARDCOPY_IF_CONTROLLER_ThreeWay(...) __VA_ARGS__
#define HARDCOPY_IF_CONTROLLER_TwoWay(...) __VA_ARGS__
#define HARDCOPY_IF_CONTROLLER_NoBlock(...)

// The fifteen named channel and controller blocks, one of each for every type of the list with a
// controller block, its channels' row made by the type's ctrlchannel::threeWay or twoWay.
#define HARDCOPY_CONTROLLER_CLASSES(Code, Kind, Conf, sections)                                                  \
    class Code##Kind##CtrlChannelPrnWdg : public CtrlChannelPrnWdg {                                             \
    public:                                                                                                      \
        static constexpr CtrlChannelType typeValues = ctrlchannel::sections(#Code #Kind "CtrlChannelPrnWdg");    \
        Code##Kind##CtrlChannelPrnWdg() : CtrlChannelPrnWdg(typeValues) {}                                       \
    };                                                                                                           \
    class Code##Kind##ControllerPrnWdg : public FamilyControllerPrnWdg<Code##Kind##CtrlChannelPrnWdg> {          \
    public:                                                                                                      \
        static constexpr ControllerWdgType typeValues{.classType = #Code #Kind "ControllerPrnWdg",               \
                                                      .viewTarget = #Conf};                                      \
        Code##Kind##ControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}                                   \
        static std::string getViewTarget() { return typeValues.viewTarget; }                                     \
        static ControllerSpecPrnWdgBase* create() { return new Code##Kind##ControllerPrnWdg; }                   \
    };
#define HARDCOPY_CONTROLLER_ThreeWay(Code, Kind, Conf) HARDCOPY_CONTROLLER_CLASSES(Code, Kind, Conf, threeWay)
#define HARDCOPY_CONTROLLER_TwoWay(Code, Kind, Conf) HARDCOPY_CONTROLLER_CLASSES(Code, Kind, Conf, twoWay)
#define HARDCOPY_CONTROLLER_NoBlock(Code, Kind, Conf)
#define PLENARO_GROUP_TYPE(Code, Kind, Model, Conf, SpeakersPosition, Amplifiers, SideView, Controller)          \
    HARDCOPY_CONTROLLER_##Controller(Code, Kind, Conf)
#include <modelcore/GroupTypes.def>
#undef HARDCOPY_CONTROLLER_NoBlock
#undef HARDCOPY_CONTROLLER_TwoWay
#undef HARDCOPY_CONTROLLER_ThreeWay
#undef HARDCOPY_CONTROLLER_CLASSES
