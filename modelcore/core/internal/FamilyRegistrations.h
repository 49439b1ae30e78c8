#pragma once

#include <modelcore/ObjFactoryTemplate.h>

#include <string>
#include <vector>

class PatchConf;
class SpeakerGroup;

// One class of a family's registration list: the name it is created by, its creation function and, for a
// speaker group, its place in the speaker-group factory's registration (GroupTypes.def's SpeakersPosition).
template <class T>
struct FamilyRegistration {
    std::string className;
    typename ObjFactoryTemplate<T>::Creator creator;
    int position = 0;
};

// Each family folder makes the list of its own classes from the rows of <modelcore/GroupTypes.def>; core's
// factories take the lists when they are constructed, so core names the families but none of their classes.
// arrays/src/ArrayRegistrations.cpp
std::vector<FamilyRegistration<SpeakerGroup*>> flownArrayRegistrations();
// mixed/src/MixedArrayRegistrations.cpp
std::vector<FamilyRegistration<SpeakerGroup*>> mixedArrayRegistrations();
// stacks/src/StackRegistrations.cpp
std::vector<FamilyRegistration<SpeakerGroup*>> stackRegistrations();
// patchconfs/src/PatchConfRegistrations.cpp
std::vector<FamilyRegistration<PatchConf*>> patchConfRegistrations();
