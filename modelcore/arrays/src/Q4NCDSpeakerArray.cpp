#include <modelcore/Q4NCDSpeakerArray.h>

#include <modelcore/Q4NCDArrayPatchConf.h>
#include <modelcore/Q4NCDCabinet.h>

#include <basetools/RecoverableException.h>
#include <basetools/UnrecoverableException.h>

#include <string>

std::string Q4NCDSpeakerArray::classType = typeValues.className;

SpeakerGroup* Q4NCDSpeakerArray::create() { return new Q4NCDSpeakerArray(); }

Q4NCDSpeakerArray::Q4NCDSpeakerArray() : DownFillSpeakerArray<LiftingBarFlownArray>(typeValues) {}

FamilyCabinet* Q4NCDSpeakerArray::newCabinet() { return new Q4NCDCabinet(); }

int Q4NCDSpeakerArray::topCabinetSplayIndex() const { return Q4NCDCabinet::topCabinetIndex; }

Q4NCDArrayPatchConf* Q4NCDSpeakerArray::q4ncdPatchConf() const
{
    return dynamic_cast<Q4NCDArrayPatchConf*>(ownPatchConf);
}

void Q4NCDSpeakerArray::getLocalSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax,
                                              double& zMin, double& zMax)
{
    // The box always holds the array's origin, also when there is nothing else to hold.
    xMin = xMax = yMin = yMax = zMin = zMax = 0.0;
    FlownSpeakerArray::getLocalSpkBoundaries(xMin, xMax, yMin, yMax, zMin, zMax);
}

void Q4NCDSpeakerArray::loadFromXml(xmlNode* node)
{
    // The rigging codes are checked as they are read; a combination the calculator still can not
    // take must fail the load as a project error too, never leave the loader as a calculation one.
    try {
        DownFillSpeakerArray<LiftingBarFlownArray>::loadFromXml(node);
    } catch (const MechCalcE&) {
        const auto code = [](char c) { return std::to_string(static_cast<unsigned char>(c)); };
        throw ProjectLoadE(classType, "The rigging of a Q4NCDSpeakerArray element (\"GridType\" " + code(gridType) +
                                          ", \"GridPosition\" " + code(gridPosition) + ", \"LiftingBarPosition\" " +
                                          code(liftingBarPosition) + ", \"LiftingBarPickPointsNo\" " +
                                          std::to_string(liftingBarPickPointsNo) + ") can not be calculated.");
    }
}
