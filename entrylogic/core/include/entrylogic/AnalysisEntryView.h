#pragma once

#include <entrylogic/MemoryEntryView.h>
#include <entrylogic/MeteoDataEntryView.h>
#include <entrylogic/PolarPatternEntryView.h>
#include <entrylogic/SFRGraphEntryView.h>
#include <entrylogic/SPLGraphEntryView.h>
#include <entrylogic/VerticalSplEntryView.h>

// The host's way into the analyses: SPL, vertical SPL, polar patterns, spot responses, air data
// and result memories. The members' order is the host's.
class AnalysisEntryView {
public:
    MeteoDataEntryView meteoDataEntryView;
    PolarPatternEntryView polarPatternEntryView;
    SPLGraphEntryView splGraphEntryView;
    VerticalSplEntryView verticalSplEntryView;
    SFRGraphEntryView sfrGraphEntryView;
    MemoryEntryView memoryEntryView;

    AnalysisEntryView();
    virtual ~AnalysisEntryView();

    // The progress window's Cancel: the running calculation stops at its next engine call and
    // ends quietly with its result cleared.
    void abortAnalysis();
    void hideShowAudAreaPlanes();
};
