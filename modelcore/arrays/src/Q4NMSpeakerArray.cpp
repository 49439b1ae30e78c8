#include <modelcore/Q4NMSpeakerArray.h>

#include <modelcore/Q4NMCabinet.h>

std::string Q4NMSpeakerArray::classType = "Q4NMSpeakerArray";

const FlownArrayType Q4NMSpeakerArray::typeValues = {
    "Q4NMSpeakerArray", "Q4NM flown", "Q4NMArrayPatchConf", &Q4NMCabinet::typeValues,
    1, 16, 12, 5.0,
    // The Q4NC's design: the label takes its branch.
    {"Q4NM", Q4NMCabinet::SplayAngleTableLength},
    true, false, false, false,
    // The own grid without lifting bar; the type adds the bar, the KOVA grid and the frame.
    {eQ4NMGRIDF, eQ4NMGRIDR, eQ4NM, 0.185},
    flown_grid::q4nm};

SpeakerGroup* Q4NMSpeakerArray::create() { return new Q4NMSpeakerArray(); }

Q4NMSpeakerArray::Q4NMSpeakerArray() : PairedFlownSpeakerArray(typeValues, {0.0, false}) {}

FamilyCabinet* Q4NMSpeakerArray::newCabinet() { return new Q4NMCabinet(); }
