#pragma once
// What the cabinet and flown-array classes share inside the library: the scene's entity-tree store
// (skipped while there is no scene) and the speaker relay.

#include "SceneStore.h"

#include <hookrelay/CallBacks.h>

#include <orbscene/GInterface.h>

#include <numbers>

namespace array_support {

inline constexpr double degreesToRadians = std::numbers::pi / 180.0;

using scene_store::storeSceneTree;

inline SpeakerCallBacks& speakerRelay() { return callBacks->venueEntryCallBacks.speakerCallBacks; }

} // namespace array_support
