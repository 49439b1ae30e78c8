#pragma once

#include <entrylogic/RiggingInfoEntryViewBase.h>
#include <entrylogic/SpecializationListTemplate.h>

#include <modelcore/ObjFactoryTemplate.h>

#include <string>
#include <vector>

// One rigging-information presenter class as the dispatcher's factory files it: the model class
// name it serves and its creation function.
struct RiggingInfoRegistration {
    std::string className;
    ObjFactoryTemplate<RiggingInfoEntryViewBase*>::Creator creator;
};

// The presenter classes, in the order the factory files them; listed by the rigging folder
// (rigging/src/RiggingInfoRegistrations.cpp), so that the dispatcher names none of them.
std::vector<RiggingInfoRegistration> riggingInfoRegistrations();

// The dispatcher of the rigging-information presenters: one presenter of every array and stack
// type for the life of the system, found by the selected group's class name.
class RiggingInfoEntryViews {
public:
    class RiggingInfoViewsFactory : public ObjFactoryTemplate<RiggingInfoEntryViewBase*> {
    public:
        RiggingInfoViewsFactory();
    };

    RiggingInfoEntryViews();
    virtual ~RiggingInfoEntryViews();
    RiggingInfoEntryViews(const RiggingInfoEntryViews&) = delete;
    RiggingInfoEntryViews& operator=(const RiggingInfoEntryViews&) = delete;

    // The presenter kept under the model class name; null for a name no class serves (which the
    // list then keeps with a null entry). Throws nothing.
    void getSpecializedView(std::string type, RiggingInfoEntryViewBase*& view);

    RiggingInfoViewsFactory riggingInfoViewsFactory;
    SpecializationListTemplate<RiggingInfoEntryViewBase*> views;
};
