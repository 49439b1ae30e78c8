#include <modelcore/Q4NSpeakerArray.h>

#include <modelcore/Q4NCabinet.h>

std::string Q4NSpeakerArray::classType = "Q4NSpeakerArray";

const FlownArrayType Q4NSpeakerArray::typeValues = {
    "Q4NSpeakerArray", "Q4N flown", "Q4NArrayPatchConf", &Q4NCabinet::typeValues,
    1, 16, 12, 5.0,
    {"Q4N", Q4NCabinet::SplayAngleTableLength},
    // The cabinets keep their indexes until the search's result is applied; a duplicate takes
    // the source's values again after each link.
    false, true, false, false,
    {eQ4NGRIDF, eQ4NGRIDR, eQ4N, 0.185},
    flown_grid::q4n};

SpeakerGroup* Q4NSpeakerArray::create() { return new Q4NSpeakerArray(); }

Q4NSpeakerArray::Q4NSpeakerArray() : FlownSpeakerArray(typeValues) {}

FamilyCabinet* Q4NSpeakerArray::newCabinet() { return new Q4NCabinet(); }
