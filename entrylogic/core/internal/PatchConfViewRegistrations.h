#pragma once

#include <entrylogic/PatchConfEntryViews.h>

#include <string>
#include <vector>

// One patch-configuration presenter class: the configuration class it serves and its creation function.
struct PatchConfViewRegistration {
    std::string servedClass;
    ObjFactoryTemplate<PatchConfEntryViewBase*>::Creator creator;
};

// The presenters' folder lists its classes (patchconfs/src/PatchConfViewRegistrations.cpp), in the order
// the dispatcher's factory registers them; core names none of them.
std::vector<PatchConfViewRegistration> patchConfViewRegistrations();
