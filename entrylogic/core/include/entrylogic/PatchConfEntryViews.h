#pragma once

#include <entrylogic/ConrollerEntryView.h>
#include <entrylogic/PatchConnectionEntryView.h>
#include <entrylogic/SpecializationListTemplate.h>

#include <modelcore/ObjFactoryTemplate.h>

#include <basetools/NumVal2Str.h>
#include <basetools/Str2NumVal.h>

#include <string>
#include <vector>

// What every patch-configuration presenter is: the host's way into the patch-configuration panel,
// the controller window and the patch table of the venue's current patch configuration.
class PatchConfEntryViewBase : public Str2NumVal, public NumVal2Str {
public:
    // The controller window's presenter; the host calls it on the presenter of the current configuration.
    ConrollerEntryView conrollerEntryView;
    // The patch table's presenter, reached the same way.
    PatchConnectionEntryView patchConnectionEntryView;
    // The name the user typed: the host's save window writes it while showPatchSaveWin runs; empty at
    // first, and nothing here ever empties it.
    std::string saveName;

    PatchConfEntryViewBase();
    ~PatchConfEntryViewBase() override;
    PatchConfEntryViewBase(const PatchConfEntryViewBase&) = delete;
    PatchConfEntryViewBase& operator=(const PatchConfEntryViewBase&) = delete;

    // Replaces names by the names of the user library's configurations of the class served, in the
    // store's order.
    virtual void getUserDefSettingsList(std::vector<std::string>& names) = 0;
};

// The patch-configuration dispatcher: one presenter of every patch-configuration class, found by the
// class name the configuration reports.
class PatchConfEntryViews {
public:
    // The presenters' creation functions by the patch-configuration class each serves.
    class PatchConfViewsFactory : public ObjFactoryTemplate<PatchConfEntryViewBase*> {
    public:
        PatchConfViewsFactory();
    };

    PatchConfViewsFactory patchConfViewsFactory;
    // One presenter per registered class name, owned.
    SpecializationListTemplate<PatchConfEntryViewBase*> patchConfViews;

    PatchConfEntryViews();
    virtual ~PatchConfEntryViews();
    PatchConfEntryViews(const PatchConfEntryViews&) = delete;
    PatchConfEntryViews& operator=(const PatchConfEntryViews&) = delete;

    // The class name of the venue's current patch configuration; empty when there is none.
    void getSelectedType(std::string& type);
    // The presenter kept under type; null for a name no presenter serves.
    void getSpecializedView(std::string type, PatchConfEntryViewBase*& view);
};
