#pragma once

#include <modelcore/ObjFactoryTemplate.h>

#include <string>
#include <vector>

class SpeakerEntryViewBase;

// One presenter class of a family: the model class it serves (its factory key) and its creation function.
template <class T>
struct EntryRegistration {
    std::string viewTarget;
    typename ObjFactoryTemplate<T>::Creator creator;
};

// Each family folder lists its own presenters, in the order its dispatcher's factory registers them;
// core's factories take the lists when they are constructed, so core names none of the classes.
// speakers/src/SpeakerEntryRegistrations.cpp
std::vector<EntryRegistration<SpeakerEntryViewBase*>> speakerEntryRegistrations();
