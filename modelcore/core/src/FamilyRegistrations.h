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
// stacks/src/StackRegistrations.cpp: the mixed flown arrays and the ground stacks
std::vector<FamilyRegistration<SpeakerGroup*>> stackFamilyRegistrations();
// patchconfs/src/PatchConfRegistrations.cpp
std::vector<FamilyRegistration<PatchConf*>> patchConfRegistrations();
