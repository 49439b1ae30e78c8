#pragma once

#include <modelcore/LiftingBarFlownArray.h>

#include <string>

class Q4NCArrayPatchConf;

// A flown array of 1 to 16 Q4NC cabinets hanging from a flying grid, optionally through a
// lifting bar; the fullest of the family's plain flown arrays.
class Q4NCSpeakerArray : public LiftingBarFlownArray {
public:
    // "Q4NCSpeakerArray": the factory key and the project file's "Type".
    static std::string classType;
    // The values FlownSpeakerArray builds this type from.
    static const FlownArrayType typeValues;
    // The cabinet count a fresh array gets, and the range setCabinetsNo accepts.
    static constexpr int initialCabinetsNo = 12;
    static constexpr int minCabinetsNo = 1;
    static constexpr int maxCabinetsNo = 16;

    static std::string getCreateType() { return classType; }
    // A new array, neither initialised nor attached; owned by the caller.
    static SpeakerGroup* create();

    Q4NCSpeakerArray();

    // The own configuration as its class.
    Q4NCArrayPatchConf* q4ncPatchConf() const;

protected:
    FamilyCabinet* newCabinet() override;
};
