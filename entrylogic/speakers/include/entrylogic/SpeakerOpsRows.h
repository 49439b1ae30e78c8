#pragma once
// The speaker panel's operation rows of the nineteen array and stack types, which the presenters'
// rows name (`SpeakerEntryType::operations`).

#include <entrylogic/SpeakerOperations.h>

namespace speaker_ops {

extern const SpeakerOpsRow q4ncArray;
extern const SpeakerOpsRow q4nmArray;
extern const SpeakerOpsRow q4nArray;
extern const SpeakerOpsRow q4nmdArray;
extern const SpeakerOpsRow q4ndArray;
extern const SpeakerOpsRow q4nmdMixedArray;
extern const SpeakerOpsRow q4ndMixedArray;
extern const SpeakerOpsRow q4ncdArray;
extern const SpeakerOpsRow q4ncdMixedArray;
extern const SpeakerOpsRow q4nbArray;
extern const SpeakerOpsRow q4nbdMixedArray;
extern const SpeakerOpsRow q4nStack;
extern const SpeakerOpsRow q4nmStack;
extern const SpeakerOpsRow q4ncStack;
extern const SpeakerOpsRow q4nmdStack;
extern const SpeakerOpsRow q4nmdMixedStack;
extern const SpeakerOpsRow q4ncdStack;
extern const SpeakerOpsRow q4ncdMixedStack;
extern const SpeakerOpsRow q4nbStack;

} // namespace speaker_ops
