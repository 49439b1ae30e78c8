#pragma once

#include <modelcore/PairedFlownSpeakerArray.h>

#include <string>

// A flown array of 1 to 16 Q4NM cabinets on its own grid, the KOVA grid or the low-cost frame,
// optionally through a lifting bar; two small ones may share one patch configuration.
class Q4NMSpeakerArray : public PairedFlownSpeakerArray {
public:
    // "Q4NMSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;
    // The values FlownSpeakerArray builds this type from.
    static const FlownArrayType typeValues;

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NMSpeakerArray();

protected:
    FamilyCabinet* newCabinet() override;
};
