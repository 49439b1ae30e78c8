#pragma once

#include <modelcore/DownFillSpeakerArray.h>
#include <modelcore/PairedFlownSpeakerArray.h>

#include <string>

// A flown down-fill array of 1 to 7 Q4NMD cabinets, rigged and paired as the Q4NM array; its
// bottom cabinet's HF section optionally attenuated, aimed by its tilt alone.
class Q4NMDSpeakerArray : public DownFillSpeakerArray<PairedFlownSpeakerArray> {
public:
    // "Q4NMDSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;
    // The values FlownSpeakerArray builds this type from.
    static const FlownArrayType typeValues;

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NMDSpeakerArray();

    // Each cabinet below the top one sits the upper cabinet's fourth dimension further back.
    void tmxVect() override;

protected:
    FamilyCabinet* newCabinet() override;
};
