#pragma once

#include <modelcore/FlownSpeakerArray.h>

#include <string>

// A flown line array of 1 to 16 Q4NB cabinets hanging from the Q4N flying grid, without lifting
// bar or automatic attenuation; the grid hangs from its front or rear pick point.
class Q4NBSpeakerArray : public FlownSpeakerArray {
public:
    // "Q4NBSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;
    // The values FlownSpeakerArray builds this type from.
    static const FlownArrayType typeValues;

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NBSpeakerArray();

protected:
    FamilyCabinet* newCabinet() override;
};
