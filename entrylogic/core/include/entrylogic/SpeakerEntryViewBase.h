#pragma once

#include <entrylogic/Handled.h>

#include <basetools/NumVal2Str.h>
#include <basetools/Str2NumVal.h>

#include <string>
#include <utility>

class SpeakerGroup;

// What the speaker panel edits of any speaker group, whatever its type: name, position, rotation,
// tilt and coverage. The base of the array and stack presenters, one per speaker-group type.
class SpeakerEntryViewBase : public Str2NumVal, public NumVal2Str {
public:
    SpeakerEntryViewBase();
    virtual ~SpeakerEntryViewBase();

    // A new group of the presenter's type, added to the venue and selected.
    virtual void add() = 0;
    // Removes the selected group, asking the user first when `confirm` is set.
    virtual void deleteSelected(bool confirm) = 0;

    // Each acts on the selected group; a text that gives the present value changes nothing.
    void setName(std::string name);
    void setX(std::string x);
    void setY(std::string y);
    void setZ(std::string z);
    void setRotationAng(std::string angle);
    void setTiltAng(std::string angle);
    void setCovStart(std::string distance);
    void setCovStop(std::string distance);
    // Whether the selected group belongs to a link group of each kind; untouched without a selection.
    void getParamLinkage(bool& input, bool& geometry, bool& patchConf);

    // The venue's selected group, or a refusal with the two texts when there is none.
    static SpeakerGroup* selectedOrRefuse(const char* detail, const char* message);
    // The link groups that hold the venue's selected group take over its master's values.
    static void replicateSelected();
    // The frame of an editing operation: `change` runs inside the presenters' exception rule and
    // says whether it changed the selected group; only then do the linked groups follow, after
    // the rule, so that a failure of theirs reaches the host as it was raised.
    template <class Change>
    static void changeReplicated(Change&& change)
    {
        if (handled(std::forward<Change>(change)))
            replicateSelected();
    }
};
