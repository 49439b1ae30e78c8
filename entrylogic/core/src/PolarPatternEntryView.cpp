/*
 * Connects the host's polar pattern panel to the pattern of the selected speaker group. Commands
 * go through onSelected, which refuses a missing selection inside the handler; those that set a
 * value first compare it with the stored one. Drawing and animation commands report a geometry
 * change to the group before they calculate. The getters at the end use selectedGroup instead and
 * return quietly without one, leaving the caller's variables as they were.
 */
#include <entrylogic/PolarPatternEntryView.h>

#include "AnalysisAccess.h"

#include <entrylogic/Handled.h>

#include <modelcore/PolarPattern.h>

#include <basetools/FrequencyTables.h>

using namespace analysis_access;

namespace {

// Runs `body` on the selected group and its pattern inside the handler, the missing selection
// refused there too.
template <class Body>
void onSelected(Body&& body)
{
    handled([&] {
        // The pattern is dereferenced without a test, so every group that can be selected must
        // have one.
        SpeakerGroup& g = requireSelectedGroup();
        body(g, *g.polarPattern);
    });
}

// Compare, set and, for the graph's look, refresh.
template <class Get, class Set>
void compareThenSet(int value, Get get, Set set, bool refresh)
{
    onSelected([&](SpeakerGroup&, PolarPattern& p) {
        // An unchanged value ends here, before the setter and the refresh, so a panel that writes
        // back what it was just given causes no redraw.
        if ((p.*get)() == value)
            return;
        (p.*set)(value);
        if (refresh)
            p.refreshGraphs();
    });
}

bool is2D() { return venue->is2D; }

} // namespace

PolarPatternEntryView::PolarPatternEntryView() = default;
PolarPatternEntryView::~PolarPatternEntryView() = default;

void PolarPatternEntryView::showNormalGraph()
{
    onSelected([](SpeakerGroup&, PolarPattern& p) {
        // The display is switched only if the animation is showing; showAnimatedGraph makes the
        // opposite test.
        if (!p.normalGraphISVisible())
            p.showNormalGraph();
    });
}

void PolarPatternEntryView::showAnimatedGraph()
{
    onSelected([](SpeakerGroup&, PolarPattern& p) {
        if (p.normalGraphISVisible())
            p.showAnimationGraph();
    });
}

void PolarPatternEntryView::setCalcDist(std::string text)
{
    onSelected([&](SpeakerGroup&, PolarPattern& p) {
        // The text is converted before the comparison, so the same distance written in another way
        // does not count as a change.
        const double d = convStr2PositiveDist(text);
        if (d != p.getCalcDistance())
            p.setCalcDistance(d);
    });
}

void PolarPatternEntryView::setMaxDbIndex(int index)
{
    // The last argument asks for a refresh: the two level limits and the two line spacings do so,
    // while smoothing and the frequency range and spacing are only stored through their setters.
    compareThenSet(index, &PolarPattern::getAmpMax, &PolarPattern::setAmpMax, true);
}

void PolarPatternEntryView::setMinDbIndex(int index)
{
    compareThenSet(index, &PolarPattern::getAmpMin, &PolarPattern::setAmpMin, true);
}

void PolarPatternEntryView::setAmplDistIndex(int index)
{
    compareThenSet(index, &PolarPattern::getAmpLinesDist, &PolarPattern::setAmpLinesDist, true);
}

void PolarPatternEntryView::setAngleDistIndex(int index)
{
    compareThenSet(index, &PolarPattern::getAngLinesDist, &PolarPattern::setAngLinesDist, true);
}

void PolarPatternEntryView::setFreqSlot(int slot, int index)
{
    // Slots count from 0, so the host's frequencies 1 to 4 are slots 0 to 3. Each slot is compared
    // on its own, and changing one leaves the other three alone.
    onSelected([&](SpeakerGroup&, PolarPattern& p) {
        if (p.getCenterFreq(slot) != index)
            p.setCenterFreq(slot, index);
    });
}

void PolarPatternEntryView::setFreq1Index(int index) { setFreqSlot(0, index); }
void PolarPatternEntryView::setFreq2Index(int index) { setFreqSlot(1, index); }
void PolarPatternEntryView::setFreq3Index(int index) { setFreqSlot(2, index); }
void PolarPatternEntryView::setFreq4Index(int index) { setFreqSlot(3, index); }

void PolarPatternEntryView::setSmoothingIndex(int index)
{
    compareThenSet(index, &PolarPattern::getSmoothing, &PolarPattern::setSmoothing, false);
}

void PolarPatternEntryView::showVerticalGraph()
{
    onSelected([](SpeakerGroup& g, PolarPattern& p) {
        // The old graph goes first, then the group is told of the geometry change, and only then
        // is the new graph drawn. Unlike clearVerticalGraph, this asks no question before it
        // discards the old one.
        p.clearCurrentVerticalGraph();
        g.geometryChanged();
        p.drawVertical();
    });
}

void PolarPatternEntryView::showHorizontalGraph()
{
    onSelected([](SpeakerGroup& g, PolarPattern& p) {
        // The refusal comes before the clearing, so in 2D mode nothing is lost by asking for a
        // horizontal graph.
        if (is2D())
            throw UserInputE("", "Horizontal graphs can not be drawn in the 2D mode.");
        p.clearCurrentHorizontalGraph();
        g.geometryChanged();
        p.drawHorizontal();
    });
}

void PolarPatternEntryView::clearVerticalGraph()
{
    onSelected([](SpeakerGroup&, PolarPattern& p) {
        if (askToContinue("You are about to clear the vertical polar graph. "))
            p.clearCurrentVerticalGraph();
    });
}

void PolarPatternEntryView::clearHorizontalGraph()
{
    onSelected([](SpeakerGroup&, PolarPattern& p) {
        // The mode is tested before the question, so the user is not asked to confirm something
        // that would then be refused.
        if (is2D())
            throw UserInputE("", "Horizontal graphs can not be drawn or cleared in the 2D mode.");
        if (askToContinue("You are about to clear the horizontal polar graph. "))
            p.clearCurrentHorizontalGraph();
    });
}

void PolarPatternEntryView::setMaxFreqIndex(int index)
{
    compareThenSet(index, &PolarPattern::getMaxFreq, &PolarPattern::setMaxFreq, false);
}

void PolarPatternEntryView::setMinFreqIndex(int index)
{
    compareThenSet(index, &PolarPattern::getMinFreq, &PolarPattern::setMinFreq, false);
}

void PolarPatternEntryView::setFreqDistIndex(int index)
{
    compareThenSet(index, &PolarPattern::getFreqDist, &PolarPattern::setFreqDist, false);
}

void PolarPatternEntryView::setNormalize(bool on)
{
    onSelected([on](SpeakerGroup&, PolarPattern& p) {
        if (p.getNormalize() != on)
            p.setNormalize(on);
    });
}

void PolarPatternEntryView::goToFrame(int frame)
{
    onSelected([frame](SpeakerGroup&, PolarPattern& p) {
        if (p.getCurrentFrame() != frame)
            p.goToFrame(frame);
    });
}

void PolarPatternEntryView::calcVerticalAnim()
{
    onSelected([](SpeakerGroup& g, PolarPattern& p) {
        // The group is told of the geometry change before the calculation, as for the single
        // graphs. No clearing is requested here; clearAnimations does that, after a question.
        g.geometryChanged();
        p.calculateVeritcalAnim();
    });
}

void PolarPatternEntryView::calcHorizontalAnim()
{
    onSelected([](SpeakerGroup& g, PolarPattern& p) {
        g.geometryChanged();
        p.clacualteHorizontalAnim();
    });
}

void PolarPatternEntryView::clearAnimations()
{
    onSelected([](SpeakerGroup&, PolarPattern& p) {
        if (askToContinue("You are about to clear the polar graph animation. "))
            p.clearAnimation();
    });
}

void PolarPatternEntryView::getPolarPatternParams(std::string& calcDist, int& maxDbIndex, int& minDbIndex,
                                                  int& amplDistIndex, int& angleDistIndex, bool& normalize,
                                                  bool& normalShown, std::vector<int>& freqIndices, int& smoothingIndex,
                                                  int& maxFreqIndex, int& minFreqIndex, int& freqDistIndex)
{
    SpeakerGroup* g = selectedGroup();
    if (g == nullptr)
        return;
    const PolarPattern& p = *g->polarPattern;
    calcDist = convDist2Str(p.getCalcDistance());
    maxDbIndex = p.getAmpMax();
    minDbIndex = p.getAmpMin();
    amplDistIndex = p.getAmpLinesDist();
    angleDistIndex = p.getAngLinesDist();
    normalize = p.getNormalize();
    normalShown = p.normalGraphISVisible();
    // Whatever the caller's list held is replaced by exactly four entries, so that entry i belongs
    // to slot i.
    freqIndices.assign(4, 0);
    for (int i = 0; i < 4; ++i)
        freqIndices[static_cast<std::size_t>(i)] = p.getCenterFreq(i);
    smoothingIndex = p.getSmoothing();
    maxFreqIndex = p.getMaxFreq();
    minFreqIndex = p.getMinFreq();
    freqDistIndex = p.getFreqDist();
}

void PolarPatternEntryView::getTrackBarPos(int& frame, std::string& label)
{
    SpeakerGroup* g = selectedGroup();
    if (g == nullptr)
        return;
    const PolarPattern& p = *g->polarPattern;
    frame = p.getCurrentFrame();
    // The current frame's frequency is a row of the table. A row below 0 or past the last one has
    // no label and is shown as dashes, which also keeps the index inside the table.
    const int row = p.getCurrentFrameFreq();
    label = row < 0 || row >= Plenaro36FreqsTableLength ? "---" : Plenaro36CenterFreqTable[row].label;
}

void PolarPatternEntryView::getFrameCount(int& count)
{
    SpeakerGroup* g = selectedGroup();
    // Without a selected group count is not set to 0 but left as it was.
    if (g != nullptr)
        count = g->polarPattern->getAnimationSize();
}
