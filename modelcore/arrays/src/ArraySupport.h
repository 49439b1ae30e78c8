#pragma once
// What the cabinet and flown-array classes share inside the library: the scene's entity-tree store
// (skipped while there is no scene) and the speaker relay.

#include <hookrelay/CallBacks.h>

#include <orbscene/GInterface.h>

#include <numbers>

namespace array_support {

inline constexpr double degreesToRadians = std::numbers::pi / 180.0;

inline void storeEntityTree()
{
    if (orbscene != nullptr)
        orbscene->systemStoreEntityTree();
}

inline SpeakerCallBacks& speakerRelay() { return callBacks->venueEntryCallBacks.speakerCallBacks; }

} // namespace array_support
