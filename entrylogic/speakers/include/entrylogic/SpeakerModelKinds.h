#pragma once
// The kinds of speaker-group classes whose presenters' operations take other arguments.

#include <modelcore/GroundStack.h>
#include <modelcore/PairedFlownSpeakerArray.h>

#include <concepts>

namespace speaker_ops {

// A ground stack: the panels add its sub height.
template <class Model>
concept StackModel = std::derived_from<Model, GroundStack>;

// Two small groups of the class may share one patch configuration: duplicating takes a fourth flag.
template <class Model>
concept SharingModel =
    std::derived_from<Model, PairedFlownSpeakerArray> || (StackModel<Model> && Model::typeValues.sharesPatchConf);

} // namespace speaker_ops
