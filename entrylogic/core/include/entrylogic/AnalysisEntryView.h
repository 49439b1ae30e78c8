#pragma once

// The host's way into the analyses: SPL, vertical SPL, polar patterns, spot responses, air data
// and result memories.
class AnalysisEntryView {
public:
    AnalysisEntryView();
    virtual ~AnalysisEntryView();
};
