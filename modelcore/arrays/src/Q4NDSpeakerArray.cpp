#include <modelcore/Q4NDSpeakerArray.h>

#include <modelcore/FlownArraySafety.h>
#include <modelcore/Q4NDCabinet.h>

std::string Q4NDSpeakerArray::classType = "Q4NDSpeakerArray";

const FlownArrayType Q4NDSpeakerArray::typeValues = {
    "Q4NDSpeakerArray", "Q4ND flown", "Q4NDArrayPatchConf", &Q4NDCabinet::typeValues,
    1, 7, 3, 5.0,
    {"Q4ND", Q4NDCabinet::SplayAngleTableLength},
    // setCabinetsNo highlights the array only while it is the selected one.
    true, false, true, false,
    {eQ4NGRIDF, eQ4NGRIDR, eQ4NDF, 0.2404},
    // The Q4N grid's outline.
    {0.1565, -1.054, 0.718, 0.1845, 0.2311}};

SpeakerGroup* Q4NDSpeakerArray::create() { return new Q4NDSpeakerArray(); }

Q4NDSpeakerArray::Q4NDSpeakerArray() : DownFillSpeakerArray(typeValues) {}

FamilyCabinet* Q4NDSpeakerArray::newCabinet() { return new Q4NDCabinet(); }

void Q4NDSpeakerArray::calculateSaftyLavel()
{
    const FlownArrayType::GridRigging& r = type.rigging;
    RiggingChain chain;
    chain.arrayAngle = quarterDegreeTilt(getTilt());
    const bool front = gridPosition == 'f';
    chain.add(front ? r.frontGrid : r.rearGrid, 0.0);
    if (!front)
        chain.rearGridOffset = rearGridOffset(getTilt(), r.rearGridDistance);
    chain.addCabinets(*this, r.cabinet, -10.0);
    runSafetySequence(*this, chain, LiftingBarReadout::untouched);
}
