#pragma once

#include <modelcore/ObjFactoryTemplate.h>

#include <string>
#include <vector>

class PatchConf;
class SpeakerGroup;

// One class of a family's registration list: the name it is created by and its creation function.
template <class T>
struct FamilyRegistration {
    std::string className;
    typename ObjFactoryTemplate<T>::Creator creator;
};

// Each family folder lists its own classes, in the order its factory registers them; core's factories take
// the lists in turn when they are constructed, so core names the families but none of their classes.
// arrays/src/ArrayRegistrations.cpp
std::vector<FamilyRegistration<SpeakerGroup*>> flownArrayRegistrations();
// mixed/src/MixedArrayRegistrations.cpp
std::vector<FamilyRegistration<SpeakerGroup*>> mixedArrayRegistrations();
// stacks/src/StackRegistrations.cpp
std::vector<FamilyRegistration<SpeakerGroup*>> stackRegistrations();
// patchconfs/src/PatchConfRegistrations.cpp
std::vector<FamilyRegistration<PatchConf*>> patchConfRegistrations();
