#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/PatchConfEntryViews.h>
#include <entrylogic/ProjectProprietiesEntryView.h>
#include <entrylogic/RiggingInfoEntryViews.h>

// They are built before every global of the system and so use none of them.

PatchConfEntryViews::PatchConfEntryViews() = default;
PatchConfEntryViews::~PatchConfEntryViews() = default;

AnalysisEntryView::AnalysisEntryView() = default;
AnalysisEntryView::~AnalysisEntryView() = default;

RiggingInfoEntryViews::RiggingInfoEntryViews() = default;
RiggingInfoEntryViews::~RiggingInfoEntryViews() = default;

ProjectProprietiesEntryView::ProjectProprietiesEntryView() = default;
ProjectProprietiesEntryView::~ProjectProprietiesEntryView() = default;
