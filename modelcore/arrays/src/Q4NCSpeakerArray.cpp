#include <modelcore/Q4NCSpeakerArray.h>

#include <modelcore/Q4NCArrayPatchConf.h>
#include <modelcore/Q4NCCabinet.h>

std::string Q4NCSpeakerArray::classType = "Q4NCSpeakerArray";

const FlownArrayType Q4NCSpeakerArray::typeValues = {
    "Q4NCSpeakerArray", "Q4NC flown", "Q4NCArrayPatchConf", &Q4NCCabinet::typeValues,
    minCabinetsNo, maxCabinetsNo, initialCabinetsNo, 5.0,
    {"Q4NC", Q4NCCabinet::SplayAngleTableLength},
    true, false, false, false,
    // The grid without lifting bar; the lifting-bar arrays add the bar and the grid types to both.
    {eQ4NCGRIDF, eQ4NCGRIDR, eQ4NC, 0.25},
    flown_grid::q4nc};

SpeakerGroup* Q4NCSpeakerArray::create() { return new Q4NCSpeakerArray(); }

Q4NCSpeakerArray::Q4NCSpeakerArray() : LiftingBarFlownArray(typeValues) {}

FamilyCabinet* Q4NCSpeakerArray::newCabinet() { return new Q4NCCabinet(); }

Q4NCArrayPatchConf* Q4NCSpeakerArray::q4ncPatchConf() const { return dynamic_cast<Q4NCArrayPatchConf*>(ownPatchConf); }
