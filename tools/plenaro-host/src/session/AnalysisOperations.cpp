// The analyses' lines shared by their presenters: the main screen view's two read-outs, the project
// properties, the analysis window's own, the model's selection of a group and the host's `cancelAt
// PERCENT` (the progress window's Cancel); and the analyses' part of the state. Each analysis presenter's
// own lines are a part of their own (SplGraphOperations.cpp, VerticalSplOperations.cpp,
// PolarPatternOperations.cpp, SfrGraphOperations.cpp, MeteoDataOperations.cpp, MemoryOperations.cpp).

#include "reports/LevelsReport.h"
#include "SessionParts.h"

#include <entrylogic/AnalysisEntryView.h>
#include <entrylogic/MainScreenView.h>
#include <entrylogic/SfrGraphView.h>

#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/PolarPattern.h>
#include <modelcore/ResultsLeftOut.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <basetools/FrequencyTables.h>
#include <basetools/MeteoDefaultsTable.h>
#include <basetools/SiToImperialConst.h>
#include <basetools/XmlGuards.h>
#include <hookrelay/CallBacks.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace session;

// The progress slot as the session filled it, and the Cancel armed on top of it.
ProgressSlot recordingProgress = nullptr;
int cancelPercent = -1;
int cancelsPressed = 0;

void cancellingProgress(int percent)
{
    if (recordingProgress != nullptr)
        recordingProgress(percent);
    if (cancelPercent >= 0 && percent >= cancelPercent && mainScreenView != nullptr) {
        ++cancelsPressed;
        mainScreenView->analysisEntryView.abortAnalysis();
    }
}

AnalysisEntryView& analyses() { return mainScreenView->analysisEntryView; }

// Levels that no longer match the model ----------------------------------------------------------
// Each kind of result keeps what its calculation read of the model, taken as the calculation hands its
// levels over (its progress window closing with other levels than it opened on: a calculation empties
// its own first); while the model reads otherwise the kind's levels are stale. What is read: the areas,
// patch configurations and speaker groups as the project file holds them, without the results the file
// carries beside them; what the calculation reads that the file does not keep (the air data, which areas
// and groups take part); and the kind's own settings. Any change there marks them (a name too, which
// leaves the levels as they were); a change undone makes them current again.

// A list's element as the project file holds it.
std::string dumped(xmlNode* made)
{
    const XmlNodePtr node(made);
    if (node == nullptr)
        return "";
    const std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> text(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(text.get(), nullptr, node.get(), 0, 0);
    return reinterpret_cast<const char*>(xmlBufferContent(text.get()));
}

// What every kind's calculation reads of the model.
std::string modelRead()
{
    std::ostringstream s;
    s.precision(17);
    {
        const ResultsLeftOut leftOut;
        s << venue->is2D << dumped(venue->audAreas->createXmlNode()) << dumped(venue->patchConfs->createXmlNode())
          << dumped(venue->speakers->createXmlNode());
    }
    const MeteoData& m = venue->meteoData;
    s << " air " << m.getEnabled() << ' ' << m.getTemperature() << ' ' << m.getRelHumidity() << ' '
      << m.getStaticPres() << " areas";
    for (int i = 0; i < venue->audAreas->size(); ++i)
        s << ' ' << venue->audAreas->at(i)->getEnabled() << venue->audAreas->at(i)->getInSPLGraphList();
    s << " groups";
    for (int i = 0; i < venue->speakers->size(); ++i)
        s << ' ' << venue->speakers->at(i)->getInSPLGraphList();
    s << " resolution " << venue->splDistributions->getResolution();
    return s.str();
}

// A kind of result the state lists: its levels and what its calculation reads of its own settings.
struct LevelsKind {
    const char* name;
    const std::vector<SplLevels>& (*levels)(const SplDistributions&);
    std::string (*settings)(const SplDistributions&);
};

const LevelsKind levelsKinds[] = {
    {.name = "normal",
     .levels = [](const SplDistributions& d) -> const std::vector<SplLevels>& { return d.normal->lastLevels; },
     .settings = [](const SplDistributions& d) {
         return ints(d.normal->centreFreqIndexes) + " " + std::to_string(d.normal->smoothingIndex);
     }},
    {.name = "animation",
     .levels = [](const SplDistributions& d) -> const std::vector<SplLevels>& { return d.animation->frameLevels; },
     .settings = [](const SplDistributions& d) {
         return ints({d.animation->getMinFreq(), d.animation->getMaxFreq(), d.animation->getFreqDist(),
                      d.animation->smoothingIndex});
     }},
    {.name = "average",
     .levels = [](const SplDistributions& d) -> const std::vector<SplLevels>& { return d.average->lastLevels; },
     .settings = [](const SplDistributions& d) {
         return ints({d.average->getMinFreq(), d.average->getMaxFreq(), d.average->getWeightingCurve(),
                      d.average->smoothingIndex});
     }},
};
constexpr std::size_t kindsCount = std::size(levelsKinds);

struct KindWatch {
    // The levels as the outermost progress window opened.
    std::string levelsAtOpen;
    // What the calculation that gave the levels read; empty before one.
    std::string read;
    // As the last line ended.
    bool stale = false;
};
KindWatch watches[kindsCount];
int progressDepth = 0;
CallBackSlot recordingShow = nullptr;
CallBackSlot recordingHide = nullptr;

std::string levelsText(const std::vector<SplLevels>& all)
{
    std::string text;
    for (const SplLevels& l : all)
        text += std::to_string(l.areaIndex) + " " + std::to_string(l.slot) + " " + report::levelsJson(l) + "\n";
    return text;
}

void progressShown()
{
    if (recordingShow != nullptr)
        recordingShow();
    if (progressDepth++ > 0 || venue == nullptr || venue->splDistributions == nullptr)
        return;
    for (std::size_t k = 0; k < kindsCount; ++k)
        watches[k].levelsAtOpen = levelsText(levelsKinds[k].levels(*venue->splDistributions));
}

void progressHidden()
{
    if (recordingHide != nullptr)
        recordingHide();
    if (progressDepth == 0 || --progressDepth > 0 || venue == nullptr || venue->splDistributions == nullptr)
        return;
    const SplDistributions& d = *venue->splDistributions;
    std::string read;
    for (std::size_t k = 0; k < kindsCount; ++k) {
        if (levelsText(levelsKinds[k].levels(d)) == watches[k].levelsAtOpen)
            continue;
        if (read.empty())
            read = modelRead();
        watches[k].read = read + levelsKinds[k].settings(d);
    }
}

// After each line: each kind with levels is stale while the model reads otherwise than its calculation
// read it; the line that changes that says so.
void markStale(LineRecord& r)
{
    if (venue == nullptr || venue->splDistributions == nullptr)
        return;
    const SplDistributions& d = *venue->splDistributions;
    std::string read;
    for (std::size_t k = 0; k < kindsCount; ++k) {
        bool stale = false;
        if (!levelsKinds[k].levels(d).empty()) {
            if (read.empty())
                read = modelRead();
            stale = read + levelsKinds[k].settings(d) != watches[k].read;
            if (stale != watches[k].stale)
                r.notes.push_back(std::string("the ") + levelsKinds[k].name + " levels " +
                                  (stale ? "no longer match the model: stale until calculated again"
                                         : "match the model again"));
        }
        watches[k].stale = stale;
    }
}

// The progress window tells when a calculation hands its levels over.
void watchProgress()
{
    AnalysisCallBacks& an = callBacks->analysisCallBacks;
    recordingShow = an.showAnalysisProgressWinSlot;
    recordingHide = an.hideAnalysisProgressWinSlot;
    an.showAnalysisProgressWinSlot = &progressShown;
    an.hideAnalysisProgressWinSlot = &progressHidden;
}

// The host's Cancel of the progress window, pressed once the calculation reaches the percent.
void cancelAt(const Args& a, LineRecord& r)
{
    const int p = intArg(a[0], "cancelAt");
    if (p < -1 || p > 100)
        throw LineError("cancelAt takes 0 to 100, or -1");
    AnalysisCallBacks& an = callBacks->analysisCallBacks;
    if (an.progressSlot != &cancellingProgress) {
        recordingProgress = an.progressSlot;
        an.progressSlot = &cancellingProgress;
    }
    cancelPercent = p;
    r.notes.push_back(p < 0 ? "no cancel" : "cancel at " + std::to_string(p) + " %");
}

void getStatusBarParams(LineRecord& r)
{
    bool si = false;
    std::string level = "?";
    int safety = intSentinel;
    std::pair<std::string, std::string> labels{"?", "?"}, positions{"?", "?"};
    mainScreenView->getStatusBarParams(si, level, safety, labels, positions);
    r.outputs = {{"si", flag(si)},
                 {"level", jsonText(level)},
                 {"safety", std::to_string(safety)},
                 {"labels", texts({labels.first, labels.second})},
                 {"positions", texts({positions.first, positions.second})}};
}

void getStartUpInputFormParams(LineRecord& r)
{
    std::vector<std::string> len = sentinelList<std::string>(), h = sentinelList<std::string>();
    std::vector<std::string> x = sentinelList<std::string>(), z = sentinelList<std::string>();
    std::vector<bool> seated = sentinelList<bool>();
    mainScreenView->getStartUpInputFormParams(len, h, x, z, seated);
    r.outputs = {{"lengths", texts(len)}, {"heights", texts(h)}, {"x", texts(x)}, {"z", texts(z)},
                 {"seated", flags(seated)}};
}

ProjectProprietiesEntryView& props() { return mainScreenView->projectProprietiesEntryView; }

void getWinParams(LineRecord& r)
{
    bool si = false;
    std::string standing = "?", sitting = "?";
    props().getWinParams(si, standing, sitting);
    r.outputs = {{"si", flag(si)}, {"standing", jsonText(standing)}, {"sitting", jsonText(sitting)}};
}

LineRows lines(SessionContext&)
{
    using P = ProjectProprietiesEntryView;
    return {
        {"cancelAt", "i", "PERCENT (0 to 100; -1 never)", cancelAt},
        {"Speakers.select", "x", "INDEX (the model's, from 0)", withIndex([](int i) { venue->speakers->select(i); })},
        {"MainScreenView.getStatusBarParams", "", "", reading(getStatusBarParams)},
        {"MainScreenView.getStartUpInputFormParams", "", "", reading(getStartUpInputFormParams)},
        {"ProjectProprietiesEntryView.useSiUnits", "b", "true|false", member(props, &P::useSiUnits)},
        {"ProjectProprietiesEntryView.setStandingEarHeight", "t", "TEXT", member(props, &P::setStandingEarHeight)},
        {"ProjectProprietiesEntryView.setSittingEarHight", "t", "TEXT", member(props, &P::setSittingEarHight)},
        {"ProjectProprietiesEntryView.getWinParams", "", "", reading(getWinParams)},
        {"AnalysisEntryView.abortAnalysis", "", "", member(analyses, &AnalysisEntryView::abortAnalysis)},
        {"AnalysisEntryView.hideShowAudAreaPlanes", "", "", member(analyses, &AnalysisEntryView::hideShowAudAreaPlanes)},
    };
}

// A row's frequency in Hz and its label; null where the index names no row of the table.
std::string frequencyOf(const TableRow* table, int rows, int index)
{
    return index >= 0 && index < rows ? number(table[index].value) : "null";
}
std::string labelOf(const TableRow* table, int rows, int index)
{
    return index >= 0 && index < rows ? jsonText(table[index].label) : "null";
}

// The members naming a result's plane: its area by number from 1 and name.
std::string areaOf(const SplLevels& l)
{
    AudienceArea* area = venue->audAreas == nullptr ? nullptr : venue->audAreas->at(l.areaIndex);
    return "\"area\": " + std::to_string(l.areaIndex + 1) +
           ", \"name\": " + (area ? jsonText(area->getName()) : "null");
}

// The SPL distributions' settings: resolution, colour scale, slots, animation and band.
void splSettingsState(SplDistributions& spl, std::ostream& out)
{
    std::vector<std::string> slotHz;
    for (const int row : spl.normal->centreFreqIndexes)
        slotHz.push_back(row > 0 ? frequencyOf(ISO3CenterFreqTable, ISO3FreqsTableLength, row) : "null");
    out << ", \"analyses\": {\"spl\": {\"resolution\": " << number(spl.getResolution())
        << ", \"minAmplIndex\": " << spl.getMinAmpl() << ", \"maxAmplIndex\": " << spl.getMaxAmpl()
        << ", \"colourScale\": {\"minDb\": " << number(spl.getMinAmplDb()) << ", \"maxDb\": "
        << number(spl.getMaxAmplDb()) << "}"
        << ", \"shownGraph\": " << spl.getVisibleGraph() << ", \"slots\": " << ints(spl.normal->centreFreqIndexes)
        << ", \"slotFrequencies\": " << list(slotHz, [](const std::string& hz) { return hz; })
        << ", \"visibleSlot\": " << AudienceArea::visibleFreqIndex << ", \"smoothing\": " << spl.normal->getSmoothing()
        << ", \"animation\": {\"minFreq\": " << spl.animation->getMinFreq() << ", \"maxFreq\": "
        << spl.animation->getMaxFreq() << ", \"freqDist\": " << spl.animation->getFreqDist()
        << ", \"frameCount\": " << spl.animation->getAnimationSize() << ", \"visibleFrame\": "
        << spl.animation->getVisibleFrame() << "}, \"band\": {\"minFreq\": " << spl.average->getMinFreq()
        << ", \"maxFreq\": " << spl.average->getMaxFreq() << ", \"minFrequency\": "
        << frequencyOf(ISO3CenterFreqTable, ISO3FreqsTableLength, spl.average->getMinFreq()) << ", \"maxFrequency\": "
        << frequencyOf(ISO3CenterFreqTable, ISO3FreqsTableLength, spl.average->getMaxFreq()) << ", \"minLabel\": "
        << labelOf(ISO3CenterFreqTable, ISO3FreqsTableLength, spl.average->getMinFreq()) << ", \"maxLabel\": "
        << labelOf(ISO3CenterFreqTable, ISO3FreqsTableLength, spl.average->getMaxFreq()) << ", \"weightingCurve\": "
        << spl.average->getWeightingCurve() << "}}";
}

// What each calculation left, as `spl` reports an area: per plane and slot, per plane and frame of the
// animation, per plane of the band average; and whether each kind is stale.
void resultsState(SplDistributions& spl, std::ostream& out)
{
    out << ", \"results\": {\"normal\": [";
    for (std::size_t i = 0; i < spl.normal->lastLevels.size(); ++i) {
        const SplLevels& l = spl.normal->lastLevels[i];
        const std::vector<int>& slots = spl.normal->centreFreqIndexes;
        const int row = l.slot >= 0 && l.slot < static_cast<int>(slots.size()) ? slots[l.slot] : 0;
        out << (i ? ", " : "") << "{" << areaOf(l) << ", \"slot\": " << l.slot + 1 << ", \"row\": " << row
            << ", \"frequency\": " << frequencyOf(ISO3CenterFreqTable, ISO3FreqsTableLength, row)
            << ", \"label\": " << labelOf(ISO3CenterFreqTable, ISO3FreqsTableLength, row) << ", "
            << report::levelsJson(l) << "}";
    }
    out << "], \"animation\": [";
    for (std::size_t i = 0; i < spl.animation->frameLevels.size(); ++i) {
        const SplLevels& l = spl.animation->frameLevels[i];
        const std::vector<int>& rows = spl.animation->frameRows;
        const int row = l.slot >= 0 && l.slot < static_cast<int>(rows.size()) ? rows[l.slot] : -1;
        out << (i ? ", " : "") << "{" << areaOf(l) << ", \"frame\": " << l.slot + 1 << ", \"gridRow\": " << row
            << ", \"frequency\": " << frequencyOf(Plenaro36CenterFreqTable, Plenaro36FreqsTableLength, row)
            << ", \"label\": " << labelOf(Plenaro36CenterFreqTable, Plenaro36FreqsTableLength, row) << ", "
            << report::levelsJson(l) << "}";
    }
    out << "], \"average\": [";
    for (std::size_t i = 0; i < spl.average->lastLevels.size(); ++i)
        out << (i ? ", " : "") << "{" << areaOf(spl.average->lastLevels[i]) << ", "
            << report::levelsJson(spl.average->lastLevels[i]) << "}";
    out << "], \"stale\": {";
    for (std::size_t k = 0; k < kindsCount; ++k)
        out << (k ? ", " : "") << jsonText(levelsKinds[k].name) << ": " << flag(watches[k].stale);
    out << "}}";
}

// Each area's slots with a result, the air data and the memories.
void areasState(std::ostream& out)
{
    out << ", \"areas\": [";
    for (int i = 0; venue->audAreas != nullptr && i < venue->audAreas->size(); ++i) {
        const AudienceArea* area = venue->audAreas->at(i);
        int slots = 0;
        for (const auto& t : area->currentSPL)
            slots += t.texture != nullptr ? 1 : 0;
        out << (i ? ", " : "") << "{\"index\": " << i + 1 << ", \"slotsWithResult\": " << slots
            << ", \"average\": " << flag(area->currentAvrSPL.texture != nullptr) << "}";
    }
    out << "]";
    // The air data itself is the project's; the panel adds only whether its setting is the custom row
    // and the unit it shows.
    const MeteoData& m = venue->meteoData;
    out << ", \"meteoData\": {\"custom\": " << flag(m.getPreDefCustSetting() == MeteoDefaultsTableLength)
        << ", \"kPa\": " << flag(m.getKpaUnits()) << "}";
    out << ", \"memories\": [";
    for (int i = 0; i < Memories::count; ++i)
        out << (i ? ", " : "") << "{\"index\": " << i + 1 << ", \"filled\": " << flag(venue->memories.hasData(i))
            << ", \"shown\": " << flag(venue->memories.isShown(i)) << ", \"note\": "
            << jsonText(venue->memories.getNote(i)) << "}";
    out << "]";
}

// The spot response's points, the graph view's zoom and the selected group's polar pattern.
void responsesState(std::ostream& out)
{
    if (const SpotFreqResponse* sfr = venue->spotFreqResponse) {
        out << ", \"spotResponse\": {\"points\": [";
        for (int i = 0; i < SpotFreqResponse::pointsNo; ++i)
            out << (i ? ", " : "") << "{\"index\": " << i + 1 << ", \"enabled\": "
                << flag(sfr->getAnalysePointEnabled(i)) << ", \"averageLevel\": "
                << (sfr->getAnalysePointEnabled(i) ? number(sfr->getAvrSpl(i)) : "null") << "}";
        out << "], \"smoothing\": " << sfr->getSmoothing() << ", \"minAmplIndex\": " << sfr->getMinAmpl()
            << ", \"maxAmplIndex\": " << sfr->getMaxAmpl() << ", \"hasData\": " << flag(sfr->hasData()) << "}";
    }
    if (const SfrGraphView* g = mainScreenView->sfrGraphView)
        out << ", \"sfrGraphView\": {\"zoomMode\": " << flag(g->zoomMode) << ", \"dragging\": " << flag(g->dragging)
            << ", \"corners\": [" << g->startX << ", " << g->startY << ", " << g->endX << ", " << g->endY << "]}";
    out << ", \"polar\": ";
    const SpeakerGroup* g = venue->speakers == nullptr ? nullptr : venue->speakers->at(venue->speakers->getSelectedIndex());
    if (g == nullptr || g->polarPattern == nullptr) {
        out << "null";
    } else {
        const PolarPattern& p = *g->polarPattern;
        out << "{\"group\": " << venue->speakers->getSelectedIndex() + 1 << ", \"calcDistance\": "
            << number(p.getCalcDistance()) << ", \"maxDbIndex\": " << p.getAmpMax() << ", \"minDbIndex\": "
            << p.getAmpMin() << ", \"freqIndices\": " << ints({p.getCenterFreq(0), p.getCenterFreq(1),
                                                              p.getCenterFreq(2), p.getCenterFreq(3)})
            << ", \"normalize\": " << flag(p.getNormalize()) << ", \"normalShown\": " << flag(p.normalGraphISVisible())
            << ", \"frameCount\": " << p.getAnimationSize() << ", \"currentFrame\": " << p.getCurrentFrame()
            << ", \"hasData\": " << flag(p.hasData()) << "}";
    }
}

// The state's "analyses" object, its members written a group at a time.
void state(std::ostream& out)
{
    if (venue == nullptr || venue->splDistributions == nullptr || mainScreenView == nullptr)
        return;
    SplDistributions& spl = *venue->splDistributions;
    splSettingsState(spl, out);
    resultsState(spl, out);
    areasState(out);
    responsesState(out);
    out << ", \"cancelAt\": " << cancelPercent << ", \"cancelsPressed\": " << cancelsPressed << "}";
}

const bool registered =
    registerSessionPart({.name = "analyses", .lines = lines, .state = state, .lineDone = markStale, .start = watchProgress});

} // namespace
