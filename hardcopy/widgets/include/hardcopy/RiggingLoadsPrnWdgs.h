#pragma once

#include <hardcopy/SpecPrnWdgBases.h>

#include <cstdint>
#include <string>
#include <vector>

// What differs between the rigging-loads blocks of the group classes; one constant row per class,
// in the source.
struct RiggingLoadsBlockType;

// The outcome of one speaker group's last rigging-safety calculation, framed under "Rigging
// loads": the verdict in the label column ("Safe", "Warning", "Unsafe", else "Unknown"), then for
// a flown array its grid's front and rear pick loads, for a ground stack its horizontal force, and
// for both the centre of gravity's horizontal place and the total mass. The texts are taken when
// the block is bound; a later change of the group shows at the next binding.
class RiggingLoadsBlockPrnWdg : public RiggingLoadsSpecPrnWdgBase {
public:
    ~RiggingLoadsBlockPrnWdg() override;

    void setBoSpeakerGroup(SpeakerGroup* group) override;
    void measure() override;
    void draw() override;

    // The widget class's own name ("Q4NCArrayRiggingLoadsPrnWdg" ...).
    virtual const std::string& getClassType() const = 0;
    const std::string& printedTitle() const { return title; }
    const std::vector<WdgVar>& printedRows() const { return rows; }

    // Flown arrays.
    std::string frontPickLoadStr;
    std::string rearPickLoadStr;
    // Ground stacks: newtons, or pounds-force in imperial units.
    std::string forceStr;
    std::string centerOfGravityStr;
    std::string totalMassStr;
    // 1 safe, 2 caution, 3 unsafe as read at binding; -1 before.
    std::int32_t safetyLevel = -1;

protected:
    explicit RiggingLoadsBlockPrnWdg(const RiggingLoadsBlockType& type) : type(type) {}

private:
    const RiggingLoadsBlockType& type;
};

#define HARDCOPY_RIGGING_LOADS_BLOCK(Name)                                                         \
    class Name : public RiggingLoadsBlockPrnWdg {                                                  \
    public:                                                                                        \
        static const RiggingLoadsBlockType& typeValues;                                            \
        static std::string viewTarget;                                                             \
        static std::string classType;                                                              \
        static const std::string& getViewTarget() { return viewTarget; }                           \
        static RiggingLoadsSpecPrnWdgBase* create() { return new Name(); }                         \
        const std::string& getClassType() const override { return classType; }                    \
        Name() : RiggingLoadsBlockPrnWdg(typeValues) {}                                            \
        ~Name() override;                                                                          \
    };

// Flown arrays.
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NArrayRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NCArrayRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NMArrayRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NDArrayRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NMDArrayRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NMDMixedArrayRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NDMixedArrayRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NCDArrayRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NCDMixedArrayRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NBArrayRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NBDMixedArrayRiggingLoadsPrnWdg)
// Ground stacks.
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NStackRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NMStackRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NCStackRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NMDStackRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NMDMixedStackRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NCDStackRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NCDMixedStackRiggingLoadsPrnWdg)
HARDCOPY_RIGGING_LOADS_BLOCK(Q4NBStackRiggingLoadsPrnWdg)

#undef HARDCOPY_RIGGING_LOADS_BLOCK
