#pragma once

// The speaker dispatcher: one presenter of every speaker-group type, and the speaker panel's list,
// selection, add, delete and type change.
class SpeakerEntryViews {
public:
    virtual ~SpeakerEntryViews() = default;
};
