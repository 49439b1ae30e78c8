#pragma once

// The values that make one array or stack presenter of its type: the names, the texts and the speaker
// panel's operations by which the nineteen presenters differ. Each presenter class holds its row as
// `typeValues`; the rows stand side by side in SpeakerOpsRows.cpp.

#include <entrylogic/SpeakerOperations.h>

// A refusal as UserInputE takes it: the technical description, then the user's message.
struct RefusalTexts {
    const char* detail;
    const char* message;
};

// The selection guard's refusals.
struct GuardTexts {
    RefusalTexts noSelection;
    RefusalTexts wrongType;
};

// Deleting: the refusal without a selection and the parts of the question the user is asked.
struct DeleteTexts {
    RefusalTexts noSelection;
    const char* aboutToDelete;
    const char* followersLinked;
    const char* followedGroup;
    const char* wantToContinue;
};

// Duplicating: the refusal without a selection.
struct DuplicateTexts {
    RefusalTexts noSelection;
};

namespace entry_texts {

inline constexpr GuardTexts arrayGuard{
    .noSelection = {"Atempting to set proprieties of a speaker array while no speaker array is selected.",
                    "No speaker array is selected."},
    .wrongType = {"Atempting to set proprieties of a speaker array while the wrong type of speaker array is selected.",
                  "The wrong type of speaker array is selected."},
};
inline constexpr GuardTexts stackGuard{
    .noSelection = {"Attempting to set proprieties of a speaker stack while no speaker stack is selected.",
                    "No speaker stack is selected."},
    .wrongType = {"Attempting to set proprieties of a speaker stack while the wrong type of speaker stack is selected.",
                  "The wrong type of speaker stack is selected."},
};

inline constexpr const char* arrayAboutToDelete = "You are about to delete a speaker array. ";
inline constexpr const char* arrayFollowersLinked = "Other speaker arrays have their input level linked to the ";
inline constexpr const char* arrayFollowedGroup = "speaker array which you are about to delete. ";
inline constexpr const char* wantToContinue = "Do you want to continue?";

inline constexpr DeleteTexts arrayDelete{
    .noSelection = {"Atempting to delete a speaker array while no speaker array is selected.",
                    "No speaker array is selected."},
    .aboutToDelete = arrayAboutToDelete, .followersLinked = arrayFollowersLinked,
    .followedGroup = arrayFollowedGroup, .wantToContinue = wantToContinue,
};
inline constexpr DeleteTexts arrayDeleteAttempting{
    .noSelection = {"Attempting to delete a speaker array while no speaker array is selected.",
                    "No speaker array is selected."},
    .aboutToDelete = arrayAboutToDelete, .followersLinked = arrayFollowersLinked,
    .followedGroup = arrayFollowedGroup, .wantToContinue = wantToContinue,
};
inline constexpr DeleteTexts stackDelete{
    .noSelection = {"Atempting to delete a speaker Stack while no speaker Stack is selected.",
                    "No speaker Stack is selected."},
    .aboutToDelete = "You are about to delete a speaker Stack. ",
    .followersLinked = "Other speaker Stacks have their input level linked to the ",
    .followedGroup = "speaker Stack which you are about to delete. ", .wantToContinue = wantToContinue,
};

inline constexpr DuplicateTexts arrayDuplicate{
    .noSelection = {"Atempting to duplicate a speaker array while no speaker array is selected.",
                    "No speaker array is selected."},
};
inline constexpr DuplicateTexts arrayDuplicateAttempting{
    .noSelection = {"Attempting to duplicate a speaker array while no speaker array is selected.",
                    "No speaker array is selected."},
};
inline constexpr DuplicateTexts stackDuplicate{
    .noSelection = {"Atempting to duplicate a speaker Stack while no speaker Stack is selected.",
                    "No speaker Stack is selected."},
};

} // namespace entry_texts

struct SpeakerEntryType {
    // The presenter's own class name, then the model class it serves (its dispatch key).
    const char* className = "";
    const char* viewTarget = "";
    const GuardTexts* guard = &entry_texts::arrayGuard;
    const DeleteTexts* deletion = &entry_texts::arrayDelete;
    const DuplicateTexts* duplication = &entry_texts::arrayDuplicate;

    // The speaker panel's operations: counts, heights, splay steps and read-outs (SpeakerOperations.h).
    speaker_ops::SpeakerOpsRow operations = {};
};
