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

// The fifteen named controller blocks, in the order the dispatcher registers them.
class Q4NArrayControllerPrnWdg : public FamilyControllerPrnWdg<Q4NArrayCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NArrayControllerPrnWdg", .viewTarget = "Q4NArrayPatchConf"};
    Q4NArrayControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NArrayControllerPrnWdg; }
};
class Q4NCArrayControllerPrnWdg : public FamilyControllerPrnWdg<Q4NCArrayCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NCArrayControllerPrnWdg", .viewTarget = "Q4NCArrayPatchConf"};
    Q4NCArrayControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NCArrayControllerPrnWdg; }
};
class Q4NMArrayControllerPrnWdg : public FamilyControllerPrnWdg<Q4NMArrayCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NMArrayControllerPrnWdg", .viewTarget = "Q4NMArrayPatchConf"};
    Q4NMArrayControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NMArrayControllerPrnWdg; }
};
class Q4NDArrayControllerPrnWdg : public FamilyControllerPrnWdg<Q4NDArrayCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NDArrayControllerPrnWdg", .viewTarget = "Q4NDArrayPatchConf"};
    Q4NDArrayControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NDArrayControllerPrnWdg; }
};
class Q4NMDArrayControllerPrnWdg : public FamilyControllerPrnWdg<Q4NMDArrayCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NMDArrayControllerPrnWdg", .viewTarget = "Q4NMDArrayPatchConf"};
    Q4NMDArrayControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NMDArrayControllerPrnWdg; }
};
class Q4NMDMixedArrayControllerPrnWdg : public FamilyControllerPrnWdg<Q4NMDMixedArrayCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NMDMixedArrayControllerPrnWdg", .viewTarget = "Q4NMDMixedArrayPatchConf"};
    Q4NMDMixedArrayControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NMDMixedArrayControllerPrnWdg; }
};
class Q4NDMixedArrayControllerPrnWdg : public FamilyControllerPrnWdg<Q4NDMixedArrayCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NDMixedArrayControllerPrnWdg", .viewTarget = "Q4NDMixedArrayPatchConf"};
    Q4NDMixedArrayControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NDMixedArrayControllerPrnWdg; }
};
class Q4NStackControllerPrnWdg : public FamilyControllerPrnWdg<Q4NStackCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NStackControllerPrnWdg", .viewTarget = "Q4NStackPatchConf"};
    Q4NStackControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NStackControllerPrnWdg; }
};
class Q4NMStackControllerPrnWdg : public FamilyControllerPrnWdg<Q4NMStackCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NMStackControllerPrnWdg", .viewTarget = "Q4NMStackPatchConf"};
    Q4NMStackControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NMStackControllerPrnWdg; }
};
class Q4NCStackControllerPrnWdg : public FamilyControllerPrnWdg<Q4NCStackCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NCStackControllerPrnWdg", .viewTarget = "Q4NCStackPatchConf"};
    Q4NCStackControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NCStackControllerPrnWdg; }
};
class Q4NMDStackControllerPrnWdg : public FamilyControllerPrnWdg<Q4NMDStackCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NMDStackControllerPrnWdg", .viewTarget = "Q4NMDStackPatchConf"};
    Q4NMDStackControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NMDStackControllerPrnWdg; }
};
class Q4NMDMixedStackControllerPrnWdg : public FamilyControllerPrnWdg<Q4NMDMixedStackCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NMDMixedStackControllerPrnWdg", .viewTarget = "Q4NMDMixedStackPatchConf"};
    Q4NMDMixedStackControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NMDMixedStackControllerPrnWdg; }
};
class Q4NBArrayControllerPrnWdg : public FamilyControllerPrnWdg<Q4NBArrayCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NBArrayControllerPrnWdg", .viewTarget = "Q4NBArrayPatchConf"};
    Q4NBArrayControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NBArrayControllerPrnWdg; }
};
class Q4NBDMixedArrayControllerPrnWdg : public FamilyControllerPrnWdg<Q4NBDMixedArrayCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NBDMixedArrayControllerPrnWdg", .viewTarget = "Q4NBDMixedArrayPatchConf"};
    Q4NBDMixedArrayControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NBDMixedArrayControllerPrnWdg; }
};
class Q4NBStackControllerPrnWdg : public FamilyControllerPrnWdg<Q4NBStackCtrlChannelPrnWdg> {
public:
    static constexpr ControllerWdgType typeValues{.classType = "Q4NBStackControllerPrnWdg", .viewTarget = "Q4NBStackPatchConf"};
    Q4NBStackControllerPrnWdg() : FamilyControllerPrnWdg(typeValues) {}
    static std::string getViewTarget() { return typeValues.viewTarget; }
    static ControllerSpecPrnWdgBase* create() { return new Q4NBStackControllerPrnWdg; }
};
