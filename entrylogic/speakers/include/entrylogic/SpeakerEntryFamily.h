#pragma once

#include <entrylogic/SpeakerEntryType.h>
#include <entrylogic/SpeakerEntryViewBase.h>

#include <string>

class SpeakerGroup;

// What every array and stack presenter does alike, told by its type's row: adding and deleting a
// group, and the two halves of the selection guard that need no model class.
class SpeakerEntryFamily : public SpeakerEntryViewBase {
public:
    const SpeakerEntryType& row;

    void add() override;
    void deleteSelected(bool confirm) override;

    // The question deleting asks, with or without the warning that others follow the group's input level.
    std::string deleteQuestion(bool followersFound) const;

protected:
    explicit SpeakerEntryFamily(const SpeakerEntryType& typeRow);

    // The guard's first step: the selected group, or the row's refusal when there is none.
    SpeakerGroup* guardSelection() const;
    [[noreturn]] void refuseWrongType() const;
};

// The family with the model class the presenter serves: the guard's cast and its cache.
template <class Model>
class SpeakerEntryFamilyOf : public SpeakerEntryFamily {
public:
    // The selected group as the served class, written only by the guard; not owned, and it may name
    // a deleted group between calls, so every use follows a guard run of the same call.
    Model* selectedGroup = nullptr;

protected:
    using SpeakerEntryFamily::SpeakerEntryFamily;

    // The selection guard: refuses without a selection, caches the cast, refuses a group of another class.
    Model* checkFindSelected()
    {
        SpeakerGroup* group = guardSelection();
        selectedGroup = dynamic_cast<Model*>(group);
        if (selectedGroup == nullptr)
            refuseWrongType();
        return selectedGroup;
    }
};
