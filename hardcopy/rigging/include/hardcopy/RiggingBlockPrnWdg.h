#pragma once

#include <hardcopy/SpecPrnWdgBases.h>

#include <string>
#include <vector>

// A block of the rigging page for one speaker-group class (grid, loads, boundaries): labelled
// rows under a title, inside a frame. Each family is one implementation on this template, bound to
// the constant row of its class (`Type`, defined in the family's source), and one thin class per
// group class (`HARDCOPY_RIGGING_BLOCK`).
template <class SpecBaseT, class TypeT>
class RiggingBlockPrnWdg : public SpecBaseT {
public:
    using SpecBase = SpecBaseT;
    using Type = TypeT;

    ~RiggingBlockPrnWdg() override = default;

    // The widget class's own name ("Q4NCArrayRiggingGridPrnWdg" ...).
    virtual const std::string& getClassType() const = 0;

protected:
    explicit RiggingBlockPrnWdg(const Type& type) : type(type) {}

    // The rigging blocks' layout: title and labels near the left edge, values from the width of
    // `labelColumn`, rows one line of the block font apart; as wide as `widestLine`, or as the
    // value column and the widest of `values` with a space after it where that is wider, and
    // `lines` rows high. Nothing without a target.
    void measureFramedRows(const char* labelColumn, const char* widestLine, double lines,
                           const std::vector<std::string>& values = {});
    // Prints the title and the rows, then the frame.
    void drawFramedRows(const char* titleText, std::vector<PrintingWdgBase::WdgVar> blockRows);

    const Type& type;
};

// The thin class of one group class in the family `Family`: its row, the group class it prints
// (`viewTarget`, the registry key) and its own name.
#define HARDCOPY_RIGGING_BLOCK(Family, Name)                                                       \
    class Name : public Family {                                                                   \
    public:                                                                                        \
        static const Family::Type& typeValues;                                                     \
        static std::string viewTarget;                                                             \
        static std::string classType;                                                              \
        static const std::string& getViewTarget() { return viewTarget; }                           \
        static Family::SpecBase* create() { return new Name(); }                                   \
        const std::string& getClassType() const override { return classType; }                    \
        Name() : Family(typeValues) {}                                                             \
        ~Name() override;                                                                          \
    };
