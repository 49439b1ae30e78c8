#pragma once

// The dispatcher of the patch-configuration presenters, one per configuration type.
class PatchConfEntryViews {
public:
    PatchConfEntryViews();
    virtual ~PatchConfEntryViews();
};
