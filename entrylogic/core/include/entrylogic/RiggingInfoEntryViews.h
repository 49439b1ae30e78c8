#pragma once

// The dispatcher of the rigging-information presenters, one per array and stack type.
class RiggingInfoEntryViews {
public:
    RiggingInfoEntryViews();
    virtual ~RiggingInfoEntryViews();
};
