#pragma once

// The presenter of the host's audience-area panel.
class AudAreaEntryView {
public:
    virtual ~AudAreaEntryView() = default;
};
