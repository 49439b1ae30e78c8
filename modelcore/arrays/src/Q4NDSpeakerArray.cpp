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
    // The top cabinet hangs at -10 degrees in the chain.
    {eQ4NGRIDF, eQ4NGRIDR, eQ4NDF, 0.2404, -10.0},
    flown_grid::q4n};

SpeakerGroup* Q4NDSpeakerArray::create() { return new Q4NDSpeakerArray(); }

Q4NDSpeakerArray::Q4NDSpeakerArray() : DownFillSpeakerArray(typeValues) {}

FamilyCabinet* Q4NDSpeakerArray::newCabinet() { return new Q4NDCabinet(); }
