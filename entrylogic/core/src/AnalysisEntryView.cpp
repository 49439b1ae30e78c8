#include <entrylogic/AnalysisEntryView.h>

#include <modelcore/AudAreas.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>

// Built before every global of the system: the members use none of them until the host calls.
AnalysisEntryView::AnalysisEntryView() = default;
AnalysisEntryView::~AnalysisEntryView() = default;

void AnalysisEntryView::abortAnalysis()
{
    if (dataProc != nullptr)
        dataProc->abortRequested = true;
}

void AnalysisEntryView::hideShowAudAreaPlanes()
{
    AudAreas& areas = *venue->audAreas;
    if (areas.getVisible())
        areas.hideEverything();
    else
        areas.showEverything();
}
