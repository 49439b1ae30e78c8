#include <modelcore/Q4NMDSpeakerArray.h>

#include <modelcore/Cabinet.h>
#include <modelcore/Q4NMDCabinet.h>

#include <numbers>

std::string Q4NMDSpeakerArray::classType = "Q4NMDSpeakerArray";

const FlownArrayType Q4NMDSpeakerArray::typeValues = {
    "Q4NMDSpeakerArray", "Q4NMD flown", "Q4NMDArrayPatchConf", &Q4NMDCabinet::typeValues,
    1, 7, 2, 5.0,
    {"Q4NMD", Q4NMDCabinet::SplayAngleTableLength},
    true, false, false, false,
    {eQ4NMGRIDF, eQ4NMGRIDR, eQ4NMD, 0.185},
    flown_grid::q4nm};

SpeakerGroup* Q4NMDSpeakerArray::create() { return new Q4NMDSpeakerArray(); }

// The top cabinet hangs at a fixed -10.75 degrees; a bar at the rear shifts the centre of gravity too.
Q4NMDSpeakerArray::Q4NMDSpeakerArray() : DownFillSpeakerArray(typeValues, {-10.75, true}) {}

FamilyCabinet* Q4NMDSpeakerArray::newCabinet() { return new Q4NMDCabinet(); }

void Q4NMDSpeakerArray::tmxVect()
{
    constexpr double degreesToRadians = std::numbers::pi / 180.0;
    depthVectors.resize(cabinets.size());
    for (int i = 0; i < cabinetsSize(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double depth = cabinets[k]->refDepth + (i > 0 ? cabinets[k - 1]->fourthDim : 0.0);
        depthVectors[k] = std::polar(depth, (modAngle(i) - 90.0 - 90.0) * degreesToRadians);
    }
}
