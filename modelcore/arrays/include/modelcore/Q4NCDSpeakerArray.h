#pragma once

#include <modelcore/DownFillSpeakerArray.h>
#include <modelcore/LiftingBarFlownArray.h>

#include <libxml/tree.h>

#include <string>

class Q4NCDArrayPatchConf;

// A flown down-fill array of 1 to 4 Q4NCD cabinets on the Q4NC flying grid, optionally through a
// lifting bar; aimed by its tilt alone, its bottom cabinet optionally attenuated.
class Q4NCDSpeakerArray : public DownFillSpeakerArray<LiftingBarFlownArray> {
public:
    // "Q4NCDSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;
    // The values FlownSpeakerArray builds this type from.
    static const FlownArrayType typeValues;
    static constexpr int initialCabinetsNo = 2;
    static constexpr int minCabinetsNo = 1;
    static constexpr int maxCabinetsNo = 4;

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NCDSpeakerArray();

    // The own configuration as its class.
    Q4NCDArrayPatchConf* q4ncdPatchConf() const;

    // A rigging code the calculator can not take fails with ProjectLoadE, as every bad value does.
    void loadFromXml(xmlNode* node) override;
    // The box in the array's own frame; all zeros without cabinets.
    void getLocalSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                               double& zMax) override;

protected:
    FamilyCabinet* newCabinet() override;
    // The flown row stored behind the count (6.17 degrees).
    int topCabinetSplayIndex() const override;
};
