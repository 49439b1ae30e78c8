/*
 * Implements the adding, guarding and deleting that the presenters share, with names and texts
 * taken from the row given at construction. Model changes run inside handled(), while the guard
 * functions throw UserInputE directly and leave the conversion to their caller.
 */
#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/PatchConf.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>

#include <hookrelay/CallBacks.h>

SpeakerEntryFamily::SpeakerEntryFamily(const SpeakerEntryType& typeRow) : row(typeRow) {}

SpeakerGroup* SpeakerEntryFamily::guardSelection() const
{
    return selectedOrRefuse(row.guard->noSelection.detail, row.guard->noSelection.message);
}

void SpeakerEntryFamily::refuseWrongType() const
{
    throw UserInputE(row.guard->wrongType.detail, row.guard->wrongType.message);
}

void SpeakerEntryFamily::add()
{
    handled([&] { venue->speakers->add(std::string(row.viewTarget)); });
}

std::string SpeakerEntryFamily::deleteQuestion(bool followersFound) const
{
    const DeleteTexts& t = *row.deletion;
    if (followersFound)
        return std::string(t.aboutToDelete) + "\n" + t.followersLinked + "\n" + t.followedGroup + "\n\n" +
            t.wantToContinue;
    return std::string(t.aboutToDelete) + "\n\n" + t.wantToContinue;
}

void SpeakerEntryFamily::deleteSelected(bool confirm)
{
    handled([&] {
        // Deletion has its own refusal text, so guardSelection() is not used here.
        SpeakerGroup* selected = selectedOrRefuse(row.deletion->noSelection.detail, row.deletion->noSelection.message);
        Speakers* speakers = venue->speakers;
        if (confirm) {
            // Links of the input level join groups of one class, so only this type's groups can follow.
            bool followersFound = false;
            // The loop stops at the first follower, since the question depends only on whether
            // there is one.
            for (int i = 0; i < speakers->size() && !followersFound; ++i) {
                SpeakerGroup* group = speakers->at(i);
                if (group->getClassType() != row.viewTarget || group->patchConf == nullptr)
                    continue;
                // A link to the selected group counts only while the choice is 3.
                followersFound = group->patchConf->getInputLevelChoice() == 3 &&
                    group->patchConf->getInputLevelLink() == selected;
            }
            // An answer of 0 leaves the group in place.
            if (callBacks->showOkCancelMessage(deleteQuestion(followersFound)) == 0)
                return;
        }
        speakers->remove();
    });
}
