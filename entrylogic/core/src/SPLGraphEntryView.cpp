/*
 * Connects the SPL window with three distributions of the model: the normal graphs, the animation
 * over frequency and the average. The index setters go through compareThenSet, which hands a value
 * on only if it differs. A calculation is followed by showing its result and resetting the venue
 * views, and a clear asks the user first. The visible frequency slot is a static member of
 * AudienceArea, shared by the setter and the getters here. One getter serves 2D projects and
 * another 3D projects; both read their common part through fillCommon.
 */
#include <entrylogic/SPLGraphEntryView.h>

#include "AnalysisAccess.h"

#include <entrylogic/Handled.h>
#include <entrylogic/VenueView.h>

#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/NormalSplDist.h>

#include <algorithm>

using namespace analysis_access;

namespace {

// The model must already hold its distributions when one of these three accessors is used, since
// they hand out references and not pointers.
NormalSplDist& normal() { return *spl().normal; }
AnimationSplDist& animation() { return *spl().animation; }
AverageSplDist& average() { return *spl().average; }

// Only when the model's value differs; the model's setter refreshes what it must.
template <class Get, class Set>
void compareThenSet(int value, Get get, Set set)
{
    // Reading the present value also takes place inside handled, so an exception from get is
    // treated like one from set.
    handled([&] {
        if (get() != value)
            set(value);
    });
}

// The code must be the number that getVisibleGraph reports for the graph that show brings up, or
// the test would look at the wrong graph. With code 2 and the animation already visible, nothing
// is shown again or redrawn.
void showOnce(int code, void (SplDistributions::*show)())
{
    handled([&] {
        if (spl().getVisibleGraph() == code)
            return;
        (spl().*show)();
        spl().refreshGraphs();
    });
}

// When the user declines, neither the data nor the graphs are touched. clear is a plain function
// pointer, so callers can pass only lambdas that capture nothing.
void clearAfterQuestion(const char* lead, void (*clear)())
{
    handled([&] {
        if (!askToContinue(lead))
            return;
        clear();
        spl().refreshGraphs();
    });
}

// The four slots, then zeros up to the window's twelve entries.
void fillFreqIndices(std::vector<int>& out)
{
    // assign discards whatever the host passed in. With the indexes 5, 8, 11 and 14 in the slots,
    // the result is 5, 8, 11, 14 and eight zeros, so a zero past the fourth entry is filler and
    // not a chosen frequency.
    out.assign(SPLGraphEntryView::freqEntriesNo, 0);
    // Both limits are tested, so that a change to either constant can't make the loop write past
    // the end of the list.
    for (int i = 0; i < NormalSplDist::splGraphsNo && i < SPLGraphEntryView::freqEntriesNo; ++i)
        out[static_cast<std::size_t>(i)] = normal().getCenterFreq(i);
}

// What both parameter getters read after their own first outputs, in their order.
void fillCommon(std::string& resolution, int& maxDbIndex, int& minDbIndex, std::vector<int>& freqIndices,
                int& shownSlot, int& smoothingIndex, int& animMinFreq, int& animMaxFreq, int& animFreqDist,
                int& avrMinFreq, int& avrMaxFreq, int& avrCurve)
{
    resolution = NumVal2Str::convDist2Str(spl().getResolution());
    maxDbIndex = spl().getMaxAmpl();
    minDbIndex = spl().getMinAmpl();
    fillFreqIndices(freqIndices);
    // This is the number that showFreq stores; it is kept in AudienceArea and not in the normal
    // distribution.
    shownSlot = AudienceArea::visibleFreqIndex;
    smoothingIndex = normal().getSmoothing();
    animMinFreq = animation().getMinFreq();
    animMaxFreq = animation().getMaxFreq();
    animFreqDist = animation().getFreqDist();
    avrMinFreq = average().getMinFreq();
    avrMaxFreq = average().getMaxFreq();
    avrCurve = average().getWeightingCurve();
}

} // namespace

SPLGraphEntryView::SPLGraphEntryView() = default;
SPLGraphEntryView::~SPLGraphEntryView() = default;

void SPLGraphEntryView::showNormalGraph() { showOnce(1, &SplDistributions::showNormalGraph); }
void SPLGraphEntryView::showAnimatedGraph() { showOnce(2, &SplDistributions::showAnimationGraph); }
void SPLGraphEntryView::showAverageGraph() { showOnce(3, &SplDistributions::showAverageGraph); }

void SPLGraphEntryView::setPlaneList(std::vector<bool> flags)
{
    // flagsFor gets the number of audience areas at the time of the call, while setSpeakerList
    // uses the number of speaker groups; the two lists must not be mixed up, as their lengths are
    // independent.
    handled([&] { spl().setAreasList(flagsFor(std::move(flags), venue->audAreas->size())); });
}

void SPLGraphEntryView::setSpeakerList(std::vector<bool> flags)
{
    handled([&] { spl().setSpkGroupList(flagsFor(std::move(flags), venue->speakers->size())); });
}

void SPLGraphEntryView::setMaxDbIndex(int index)
{
    compareThenSet(index, [] { return spl().getMaxAmpl(); }, [](int i) { spl().setMaxAmpl(i); });
}

void SPLGraphEntryView::setMinDbIndex(int index)
{
    compareThenSet(index, [] { return spl().getMinAmpl(); }, [](int i) { spl().setMinAmpl(i); });
}

void SPLGraphEntryView::setResolution(std::string text)
{
    handled([&] {
        const double r = convStr2PositiveDist(text);
        // The comparison is made on the parsed number, so another spelling of the present
        // resolution changes nothing as long as it parses to the same double.
        if (r != spl().getResolution())
            spl().setResolution(r);
    });
}

void SPLGraphEntryView::setDefaultResolution()
{
    handled([] { spl().setDefaultResolution(); });
}

void SPLGraphEntryView::setFreqIndex(int slot, int index)
{
    // The model keeps four slots and checks none.
    if (slot < 0 || slot >= NormalSplDist::splGraphsNo)
        return;
    // Both lambdas capture the slot, so the comparison and the change concern the same one. If
    // slot 2 holds index 7, a request for 7 ends here and a request for 8 becomes setCenterFreq(2,
    // 8).
    compareThenSet(index, [slot] { return normal().getCenterFreq(slot); },
                   [slot](int i) { normal().setCenterFreq(slot, i); });
}

void SPLGraphEntryView::setSmoothingIndex(int index)
{
    compareThenSet(index, [] { return normal().getSmoothing(); }, [](int i) { normal().setSmoothing(i); });
}

void SPLGraphEntryView::showGraph()
{
    handled([] {
        // The calculation comes first, so that showing the current result works with the new
        // values; the redraw comes last, after the views have been reset.
        normal().calculate();
        normal().showCurrent();
        VenueView::resetViews();
        spl().refreshGraphs();
    });
}

void SPLGraphEntryView::clearGraph()
{
    clearAfterQuestion("You are about to clear the SPL graphs. ", [] { normal().clearCurrent(); });
}

void SPLGraphEntryView::showFreq(int slot)
{
    handled([slot] {
        // A slot out of range is reported here, whereas setFreqIndex ignores it. With four slots,
        // 3 passes and 4 is refused.
        if (slot < 0 || slot > NormalSplDist::splGraphsNo - 1)
            throw UserInputE("", "The index is out of bounds.");
        if (slot == AudienceArea::visibleFreqIndex)
            return;
        // The slot is stored ahead of both refreshes, so that a host which answers refreshFrame by
        // reading the parameters gets the new number from fillCommon.
        AudienceArea::visibleFreqIndex = slot;
        analysisSlots().splGraphCallBacks.refreshFrame();
        spl().refreshGraphs();
    });
}

void SPLGraphEntryView::setMinFreqIndex(int index)
{
    compareThenSet(index, [] { return animation().getMinFreq(); }, [](int i) { animation().setMinFreq(i); });
}

void SPLGraphEntryView::setMaxFreqIndex(int index)
{
    compareThenSet(index, [] { return animation().getMaxFreq(); }, [](int i) { animation().setMaxFreq(i); });
}

void SPLGraphEntryView::setFreqDistIndex(int index)
{
    compareThenSet(index, [] { return animation().getFreqDist(); }, [](int i) { animation().setFreqDist(i); });
}

void SPLGraphEntryView::calcAnim()
{
    handled([] {
        // Frames are calculated before they are shown. The host reads the position and the number
        // of frames separately, through updateTrackBarPos and updateFrameCount.
        animation().calculate();
        animation().showCurrent();
        VenueView::resetViews();
    });
}

void SPLGraphEntryView::goToFrame(int frame)
{
    // A request for the frame already visible ends at the comparison, so putting a slider on the
    // present frame starts no further change.
    compareThenSet(frame, [] { return animation().getVisibleFrame(); }, [](int n) { animation().goToFrame(n); });
}

void SPLGraphEntryView::clearAnimation()
{
    clearAfterQuestion("You are about to clear the SPL graph animation. ", [] { animation().clearCurrent(); });
}

void SPLGraphEntryView::setMinAvrFreq(int index)
{
    compareThenSet(index, [] { return average().getMinFreq(); }, [](int i) { average().setMinFreq(i); });
}

void SPLGraphEntryView::setMaxAvrFreq(int index)
{
    compareThenSet(index, [] { return average().getMaxFreq(); }, [](int i) { average().setMaxFreq(i); });
}

void SPLGraphEntryView::setAvrCCurve(int code)
{
    compareThenSet(code, [] { return average().getWeightingCurve(); },
                   [](int c) { average().setWeightingCurve(c); });
}

void SPLGraphEntryView::reorderPlanesSpl(int first, int second, int third)
{
    handled([&] {
        // Only the 2D distribution has this plane order. For another kind the cast gives null and
        // the request ends without a message.
        auto* n = dynamic_cast<NormalSplDist2D*>(spl().normal);
        if (n == nullptr)
            return;
        n->spl2dGraph.setPlaneOrder(first, second, third);
        // The order was changed directly in the graph object, so the distribution is told through
        // this flag that it has to redraw, and that must happen before the refresh.
        n->needsRedraw = true;
        spl().refreshGraphs();
    });
}

void SPLGraphEntryView::reorderPlanesAverageSpl(int plane)
{
    handled([plane] {
        auto* a = dynamic_cast<AverageSplDist2D*>(spl().average);
        if (a == nullptr)
            return;
        // Here a single plane number goes to the distribution itself, while the normal graph is
        // given the whole order of three.
        a->reorderPlanes(plane);
        spl().refreshGraphs();
    });
}

void SPLGraphEntryView::calculateAverageSpl()
{
    handled([] {
        average().calculate();
        average().showCurrent();
        VenueView::resetViews();
    });
}

void SPLGraphEntryView::clearAverageSpl()
{
    clearAfterQuestion("You are about to clear the average SPL graph. ", [] { average().clearCurrent(); });
}

void SPLGraphEntryView::refreshGraphs() { spl().refreshGraphs(); }

void SPLGraphEntryView::getSpl2DParams(std::string& resolution, int& maxDbIndex, int& minDbIndex,
                                       std::vector<int>& freqIndices, int& shownSlot, int& smoothingIndex,
                                       int& animMinFreq, int& animMaxFreq, int& animFreqDist, int& avrMinFreq,
                                       int& avrMaxFreq, int& avrCurve, std::vector<int>& averagePlaneOrder,
                                       std::vector<int>& planeOrder)
{
    // In a 3D project the outputs stay as the caller passed them; getSpl3DParams is the
    // counterpart.
    if (!venue->is2D)
        return;
    fillCommon(resolution, maxDbIndex, minDbIndex, freqIndices, shownSlot, smoothingIndex, animMinFreq, animMaxFreq,
               animFreqDist, avrMinFreq, avrMaxFreq, avrCurve);
    if (auto* a = dynamic_cast<AverageSplDist2D*>(spl().average)) {
        // The order is copied through iterators, so the caller's list stays independent of the
        // graph's own container. If the cast fails, the caller's list is left alone.
        const auto& order = a->getGraph()->drawingOrder();
        averagePlaneOrder.assign(order.begin(), order.end());
    }
    if (auto* n = dynamic_cast<NormalSplDist2D*>(spl().normal)) {
        const auto& order = n->spl2dGraph.getPlaneOrder();
        planeOrder.assign(order.begin(), order.end());
    }
}

void SPLGraphEntryView::getSpl3DParams(std::vector<bool>& planeList, std::vector<bool>& calculable,
                                       std::vector<bool>& speakerList, std::string& resolution, int& maxDbIndex,
                                       int& minDbIndex, std::vector<int>& freqIndices, int& shownSlot,
                                       int& smoothingIndex, int& animMinFreq, int& animMaxFreq, int& animFreqDist,
                                       int& avrMinFreq, int& avrMaxFreq, int& avrCurve)
{
    if (venue->is2D)
        return;
    planeList = spl().getAreasList();
    AudAreas& areas = *venue->audAreas;
    // One entry per area, false to begin with, so that an index with no area behind it stays
    // false. The lower bound of 0 matters because a negative size would turn into a huge number in
    // the cast.
    calculable.assign(static_cast<std::size_t>(std::max(areas.size(), 0)), false);
    for (int i = 0; i < areas.size(); ++i) {
        AudienceArea* area = areas.at(i);
        if (area == nullptr)
            continue;
        const AudienceArea::Kind kind = area->kind();
        // A simple area counts whatever its number of points; a complex one needs at least three,
        // the fewest that can enclose a surface. A complex area with 2 points gives false, with 3
        // it gives true, and other kinds give false.
        calculable[static_cast<std::size_t>(i)] =
            kind == AudienceArea::Kind::simple || (kind == AudienceArea::Kind::complex && area->pointsSize() >= 3);
    }
    speakerList = spl().getSpkGroupList();
    fillCommon(resolution, maxDbIndex, minDbIndex, freqIndices, shownSlot, smoothingIndex, animMinFreq, animMaxFreq,
               animFreqDist, avrMinFreq, avrMaxFreq, avrCurve);
}

void SPLGraphEntryView::updateTrackBarPos(int& frame, std::string& label)
{
    frame = animation().getVisibleFrame();
    label = animation().getVisibleFrameFreq();
    // An empty label means that the animation has no frequency to name for the frame; the host
    // gets the dashes instead of a blank.
    if (label.empty())
        label = "---";
}

void SPLGraphEntryView::updateFrameCount(int& count) { count = animation().getAnimationSize(); }
