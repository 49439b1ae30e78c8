#pragma once
// The scene facade's entity-tree store as the model calls it: skipped while there is no scene.

#include <orbscene/GInterface.h>

namespace scene_store {

inline void storeSceneTree()
{
    if (orbscene != nullptr)
        orbscene->systemStoreEntityTree();
}

} // namespace scene_store
