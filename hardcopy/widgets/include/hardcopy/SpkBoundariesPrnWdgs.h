/*
 * Declares one printable block class per speaker group class, all sharing a single implementation
 * of binding, measuring and drawing. A macro stamps out the concrete classes, which add no
 * behaviour beyond their names: each passes its own constant row to the shared base, which keeps a
 * reference to it. Code that holds blocks through the common base type can obtain one from a
 * class's static create() and then work through the virtual methods.
 */
#pragma once

#include <hardcopy/SpecPrnWdgBases.h>

#include <string>
#include <vector>

// What differs between the boundaries blocks of the group classes (only the class printed); one
// constant row per class, in the source.
struct SpkBoundariesBlockType;

// The vertical extent of one speaker group, framed under "Bounds:": the highest and the lowest
// point of its cabinets, its grid and its frame's origin, in venue heights.
class SpkBoundariesBlockPrnWdg : public SpkBoundariesSpecPrnWdgBase {
public:
    // The override compiles only while the base destructor is virtual, and deleting a block
    // through the base pointer that create() returns relies on that.
    ~SpkBoundariesBlockPrnWdg() override;

    void setBoSpeakerGroup(SpeakerGroup* group) override;
    void measure() override;
    void draw() override;

    // The widget class's own name ("Q4NCArraySpkBoundariesPrnWdg" ...).
    virtual const std::string& getClassType() const = 0;
    // Returns a reference into the block, so it must not be kept beyond the block's life; the same
    // holds for the rows below.
    const std::string& printedTitle() const { return title; }
    const std::vector<WdgVar>& printedRows() const { return rows; }

    // Both texts start empty, since construction takes only the type row and no group.
    std::string highestPointStr;
    std::string lowestPointStr;

protected:
    // Stores the reference without copying, so the row must outlive the block; the macro's classes
    // pass a static one.
    explicit SpkBoundariesBlockPrnWdg(const SpkBoundariesBlockType& type) : type(type) {}

private:
    const SpkBoundariesBlockType& type;
};

// Each use declares three statics and a destructor that need one definition each in a source file,
// or linking fails. The caller owns what create() returns.
#define HARDCOPY_SPK_BOUNDARIES_BLOCK(Name)                                                        \
    class Name : public SpkBoundariesBlockPrnWdg {                                                 \
    public:                                                                                        \
        static const SpkBoundariesBlockType& typeValues;                                           \
        static std::string viewTarget;                                                             \
        static std::string classType;                                                              \
        static const std::string& getViewTarget() { return viewTarget; }                           \
        static SpkBoundariesSpecPrnWdgBase* create() { return new Name(); }                        \
        const std::string& getClassType() const override { return classType; }                    \
        Name() : SpkBoundariesBlockPrnWdg(typeValues) {}                                           \
        ~Name() override;                                                                          \
    };

// The macro ends in its own "};", so these lines take no semicolon.
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NArraySpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NCArraySpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NMArraySpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NDArraySpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NMDArraySpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NMDMixedArraySpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NDMixedArraySpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NCDArraySpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NCDMixedArraySpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NStackSpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NMStackSpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NCStackSpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NMDStackSpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NMDMixedStackSpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NBArraySpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NBDMixedArraySpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NCDStackSpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NCDMixedStackSpkBoundariesPrnWdg)
HARDCOPY_SPK_BOUNDARIES_BLOCK(Q4NBStackSpkBoundariesPrnWdg)

#undef HARDCOPY_SPK_BOUNDARIES_BLOCK
