#pragma once

#include <entrylogic/SpeakerEntryViewBase.h>
#include <entrylogic/SpecializationListTemplate.h>

#include <modelcore/ObjFactoryTemplate.h>

#include <string>
#include <vector>

// The speaker dispatcher: one presenter of every speaker-group type, and the speaker panel's list,
// selection, add, delete and type change.
class SpeakerEntryViews {
public:
    // The presenters by the speaker-group class they serve.
    class SpkViewsFactory : public ObjFactoryTemplate<SpeakerEntryViewBase*> {
    public:
        SpkViewsFactory();
        ~SpkViewsFactory() override;
    };

    SpkViewsFactory spkViewsFactory;
    SpecializationListTemplate<SpeakerEntryViewBase*> spkViews;

    SpeakerEntryViews();
    virtual ~SpeakerEntryViews();

    // A new group of class `type`, selected.
    void add(std::string type);
    // The presenters' own duplicate does the work.
    void duplicateSelected();
    // Asks, then removes the selected group; the last group is never removed.
    void deleteSelected();
    // Replaces the selected group by one of class `type` with its settings and the link groups it leads.
    void sawapType(std::string type);
    void select(int index);
    void setSpeakerHighligthing(bool on);
    void setName(std::string name);
    void getSpkArrayList(std::vector<std::string>& names);
    void getSpkArrayListSel(int& index, std::string& name);
    void getSelectedType(std::string& type);
    // The presenter of class `type`; null for a name no presenter serves.
    void getSpecializedView(std::string type, SpeakerEntryViewBase*& view);

private:
    // The presenter of `type`, or a refusal when no presenter serves it.
    SpeakerEntryViewBase* registeredView(const std::string& type);
};
