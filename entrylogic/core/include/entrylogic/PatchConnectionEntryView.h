#pragma once

// The presenter of the host's patch table: which controller channel feeds which section of which
// cabinet group of the venue's selected patch configuration. Every patch-configuration presenter
// carries one; it keeps no state of its own.
class PatchConnectionEntryView {
public:
    virtual ~PatchConnectionEntryView() = default;
};
