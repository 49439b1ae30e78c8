/*
 * Ties a DownFillSpeakerArray to the Q4NMD type and computes its cabinets' depth vectors itself.
 */
#include <modelcore/Q4NMDSpeakerArray.h>

#include <modelcore/Cabinet.h>
#include <modelcore/Q4NMDCabinet.h>

#include <numbers>

std::string Q4NMDSpeakerArray::classType = typeValues.className;

SpeakerGroup* Q4NMDSpeakerArray::create() { return new Q4NMDSpeakerArray(); }

Q4NMDSpeakerArray::Q4NMDSpeakerArray() : DownFillSpeakerArray(typeValues) {}

FamilyCabinet* Q4NMDSpeakerArray::newCabinet() { return new Q4NMDCabinet(); }

void Q4NMDSpeakerArray::tmxVect()
{
    constexpr double degreesToRadians = std::numbers::pi / 180.0;
    depthVectors.resize(cabinets.size());
    for (int i = 0; i < cabinetsSize(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The previous cabinet's fourthDim is added from the second one on: with refDepth 0.185
        // and fourthDim 0.007, the depths are 0.185, then 0.192.
        const double depth = cabinets[k]->refDepth + (i > 0 ? cabinets[k - 1]->fourthDim : 0.0);
        depthVectors[k] = std::polar(depth, (modAngle(i) - 90.0 - 90.0) * degreesToRadians);
    }
}
