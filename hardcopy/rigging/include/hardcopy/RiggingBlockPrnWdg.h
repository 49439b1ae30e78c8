#pragma once

#include <hardcopy/SpecPrnWdgBases.h>

#include <modelcore/FamilyStatics.h>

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

// The thin class `Name` of the group class `Group` in the family `Family`: its own name and the group class
// it prints (`viewTarget`, the registry key), and its row (`row`, defined in the family's source).
#define HARDCOPY_RIGGING_BLOCK(Family, Name, Group)                                                \
    class Name : public Family, public FamilyStatics<Name, Family::SpecBase> {                     \
    public:                                                                                        \
        static constexpr FamilyNames typeValues{#Name, #Group};                                    \
        static const Family::Type& row;                                                            \
        const std::string& getClassType() const override { return classType; }                    \
        Name() : Family(row) {}                                                                    \
        ~Name() override;                                                                          \
    };
