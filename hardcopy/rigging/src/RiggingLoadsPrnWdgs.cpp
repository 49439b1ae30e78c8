/*
 * Prints the framed block of rigging loads for a speaker group: a safety verdict, then the two
 * pick loads of a flown array or the horizontal force of a ground stack, then centre of gravity
 * and total mass. The thin classes at the end supply a row that names a reader for one group class
 * and picks the layout. Binding a group runs that reader into a plain struct and turns its numbers
 * into strings the block holds; measuring sizes the frame from those strings, and drawing lays
 * them out. Bind before measuring, or the width does not allow for the bound values.
 */
#include <hardcopy/RiggingLoadsPrnWdgs.h>

#include "RiggingBlockRows.h"

// What a loads block reads of its group's last calculation; what its kind does not print stays 0.
struct LoadsReading {
    int safetyLevel = -1;
    double frontPickLoad = 0.0;
    double rearPickLoad = 0.0;
    double horizontalForce = 0.0;
    double cogX = 0.0;
    double mass = 0.0;
};

struct RiggingLoadsBlockType {
    // Reads the group through its own class's getters; false for a group of another class.
    bool (*read)(SpeakerGroup& group, LoadsReading& reading);
    // A ground stack's rows (force, no pick loads); else a flown array's.
    bool stack = false;
};

namespace {

const char* const titleText = "Rigging loads";
const char* const frontPickLoadLabel = "Front pick load:";
const char* const rearPickLoadLabel = "Rear pick load:";
const char* const forceLabel = "Force";
const char* const cogLabel = "Center of gravity:";
const char* const totalMassLabel = "Total mass:";

// Codes 1 to 3 have a word; 0, a negative level or any higher code falls through to "Unknown", so
// a level outside the range never reads as "Safe".
const char* verdict(int safetyLevel)
{
    switch (safetyLevel) {
    case 1: return "Safe";
    case 2: return "Warning";
    case 3: return "Unsafe";
    default: return "Unknown";
    }
}

// The grid's pick loads; the mass through the class's own getter.
template <class Group>
bool readArray(SpeakerGroup& g, LoadsReading& r)
{
    auto* group = dynamic_cast<Group*>(&g);
    if (group == nullptr)
        return false;
    r.safetyLevel = group->getSafetyLavel();
    r.frontPickLoad = group->getGridFrontPickPointVal();
    r.rearPickLoad = group->getGridRearPickPointVal();
    r.cogX = group->getCOGXCoord();
    // The qualified name turns off virtual dispatch: the cast also accepts an object derived from
    // Group, and its mass still comes from Group's version of the getter.
    r.mass = group->Group::getArrayMass();
    return true;
}

// The stack's own force setting, in newtons.
template <class Group>
bool readStack(SpeakerGroup& g, LoadsReading& r)
{
    auto* group = dynamic_cast<Group*>(&g);
    if (group == nullptr)
        return false;
    r.safetyLevel = group->getSafetyLavel();
    r.horizontalForce = static_cast<double>(group->horizontalForce);
    r.cogX = group->getCOGXCoord();
    r.mass = group->Group::getArrayMass();
    return true;
}

} // namespace

RiggingLoadsBlockPrnWdg::~RiggingLoadsBlockPrnWdg() = default;

void RiggingLoadsBlockPrnWdg::setBoSpeakerGroup(SpeakerGroup* group)
{
    // Read into a local first, so a null group or one of another class returns before any member
    // changes and the block keeps what it held.
    LoadsReading r;
    if (group == nullptr || !type.read(*group, r))
        return;
    safetyLevel = r.safetyLevel;
    // The strings of the other kind are left untouched here, and draw does not print them for this
    // kind.
    if (type.stack) {
        // A force, not a mass: the weight conversion would show 100 N as 220 in imperial units.
        forceStr = convForce2Str(r.horizontalForce);
    } else {
        frontPickLoadStr = convWeight2Str(r.frontPickLoad);
        rearPickLoadStr = convWeight2Str(r.rearPickLoad);
    }
    centerOfGravityStr = convDist2Str(r.cogX);
    totalMassStr = convWeight2Str(r.mass);
}

void RiggingLoadsBlockPrnWdg::measure()
{
    // 6.2 lines are the title, five rows and a fifth of a line; with rows 36 pixels high that is
    // 223.2. Both kinds' strings are passed, since an empty one asks for no more than the value
    // column plus a space.
    measureFramedRows(" PlCenter of gravity: ", " PlCenter of gravity: 1000.00 ", 6.2,
                      {forceStr, frontPickLoadStr, rearPickLoadStr, centerOfGravityStr, totalMassStr});
}

// The verdict sits in the label place with an empty value, so measure, which widens the block for
// values, does not take its length into account.
void RiggingLoadsBlockPrnWdg::draw()
{
    if (type.stack)
        // The fifth line stays blank: the block is as high as an array's.
        drawFramedRows(titleText, {{verdict(safetyLevel), ""},
                                   {forceLabel, forceStr},
                                   {cogLabel, centerOfGravityStr},
                                   {totalMassLabel, totalMassStr},
                                   {"", ""}});
    else
        drawFramedRows(titleText, {{verdict(safetyLevel), ""},
                                   {frontPickLoadLabel, frontPickLoadStr},
                                   {rearPickLoadLabel, rearPickLoadStr},
                                   {cogLabel, centerOfGravityStr},
                                   {totalMassLabel, totalMassStr}});
}

// The reader and the stack flag must agree: readStack without the flag would print both pick loads
// as converted zeros and drop the force. The template argument must be the class's own group type,
// as a failed cast leaves the block unfilled.
HARDCOPY_RIGGING_BLOCK_ROW(Q4NArrayRiggingLoadsPrnWdg, .read = readArray<Q4NSpeakerArray>)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NCArrayRiggingLoadsPrnWdg, .read = readArray<Q4NCSpeakerArray>)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMArrayRiggingLoadsPrnWdg, .read = readArray<Q4NMSpeakerArray>)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NDArrayRiggingLoadsPrnWdg, .read = readArray<Q4NDSpeakerArray>)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMDArrayRiggingLoadsPrnWdg, .read = readArray<Q4NMDSpeakerArray>)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMDMixedArrayRiggingLoadsPrnWdg, .read = readArray<Q4NMDMixedSpeakerArray>)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NDMixedArrayRiggingLoadsPrnWdg, .read = readArray<Q4NDMixedSpeakerArray>)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NCDArrayRiggingLoadsPrnWdg, .read = readArray<Q4NCDSpeakerArray>)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NCDMixedArrayRiggingLoadsPrnWdg, .read = readArray<Q4NCDMixedSpeakerArray>)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NBArrayRiggingLoadsPrnWdg, .read = readArray<Q4NBSpeakerArray>)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NBDMixedArrayRiggingLoadsPrnWdg, .read = readArray<Q4NBDMixedSpeakerArray>)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NStackRiggingLoadsPrnWdg, .read = readStack<Q4NStack>, .stack = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMStackRiggingLoadsPrnWdg, .read = readStack<Q4NMStack>, .stack = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NCStackRiggingLoadsPrnWdg, .read = readStack<Q4NCStack>, .stack = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMDStackRiggingLoadsPrnWdg, .read = readStack<Q4NMDStack>, .stack = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NMDMixedStackRiggingLoadsPrnWdg, .read = readStack<Q4NMDMixedStack>, .stack = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NCDStackRiggingLoadsPrnWdg, .read = readStack<Q4NCDStack>, .stack = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NCDMixedStackRiggingLoadsPrnWdg, .read = readStack<Q4NCDMixedStack>, .stack = true)
HARDCOPY_RIGGING_BLOCK_ROW(Q4NBStackRiggingLoadsPrnWdg, .read = readStack<Q4NBStack>, .stack = true)
