#include <modelcore/Q4NBSpeakerArray.h>

#include <modelcore/Q4NBCabinet.h>

std::string Q4NBSpeakerArray::classType = "Q4NBSpeakerArray";

const FlownArrayType Q4NBSpeakerArray::typeValues = {
    "Q4NBSpeakerArray", "Orrowin flown", "Q4NBArrayPatchConf", &Q4NBCabinet::typeValues,
    1, 16, 12, 0.0,
    // The Q4N design (first zone from the bottom cabinet) with zones that close faster.
    {"Q4N", Q4NBCabinet::SplayAngleTableLength, 2},
    // Straight before the search; highlighted by a count change only when selected; the shared
    // group attributes are read before the type's own.
    true, false, true, true,
    {eQ4NGRIDF, eQ4NGRIDR, eQ4N, 0.2404},
    flown_grid::q4n};

SpeakerGroup* Q4NBSpeakerArray::create() { return new Q4NBSpeakerArray(); }

Q4NBSpeakerArray::Q4NBSpeakerArray() : FlownSpeakerArray(typeValues) {}

FamilyCabinet* Q4NBSpeakerArray::newCabinet() { return new Q4NBCabinet(); }
