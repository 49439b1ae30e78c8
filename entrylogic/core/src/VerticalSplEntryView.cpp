/*
 * Passes the commands of the vertical SPL panel to the selected speaker group's two graphs: the
 * normal one, with four frequency slots, and the animated one, made of frames. Amplitude limits
 * and resolution go through spl() instead, after a check that a group is selected. Methods built
 * on the require helpers refuse when there is no selection, while those built on normal() and
 * animated() change nothing or return zeros or an empty text. Changes to what is shown are
 * followed by a refresh of the graph concerned.
 */
#include <entrylogic/VerticalSplEntryView.h>

#include "AnalysisAccess.h"

#include <entrylogic/Handled.h>

#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/NormalVerticalSplDist.h>

using namespace analysis_access;

namespace {

// The selected group's planes, refusing without one (the refusal reaches the host as it is).
NormalVerticalSplDist& requireNormal() { return *requireSelectedGroup().normalVerticalSplDist; }
AnimatedVerticalSplDist& requireAnimated() { return *requireSelectedGroup().animatedVerticalSplDist; }

// The selected group's planes, or null without one: these operations then change nothing.
NormalVerticalSplDist* normal()
{
    SpeakerGroup* g = selectedGroup();
    return g == nullptr ? nullptr : g->normalVerticalSplDist;
}
AnimatedVerticalSplDist* animated()
{
    SpeakerGroup* g = selectedGroup();
    return g == nullptr ? nullptr : g->animatedVerticalSplDist;
}

} // namespace

VerticalSplEntryView::VerticalSplEntryView() = default;
VerticalSplEntryView::~VerticalSplEntryView() = default;

void VerticalSplEntryView::showNormalGraph()
{
    // Both graphs are fetched before either is changed, so a refusal leaves the display as it was.
    NormalVerticalSplDist& n = requireNormal();
    AnimatedVerticalSplDist& a = requireAnimated();
    n.refresh();
    // The qualified name calls the base class's clear, even if the animated class has one of its
    // own.
    a.VerticalSplDist::clear();
}

void VerticalSplEntryView::showAnimatedGraph()
{
    NormalVerticalSplDist& n = requireNormal();
    AnimatedVerticalSplDist& a = requireAnimated();
    // The order mirrors showNormalGraph: one graph goes and the other is redrawn, so the two are
    // not shown together.
    n.hide();
    a.refresh();
}

void VerticalSplEntryView::setMaxAmplIndex(int index)
{
    // Called for its refusal alone; the group it returns is not needed.
    requireSelectedGroup();
    spl().setMaxAmpl(index);
}

int VerticalSplEntryView::getMaxAmplIndex()
{
    requireSelectedGroup();
    return spl().getMaxAmpl();
}

void VerticalSplEntryView::setMinAmplIndex(int index)
{
    requireSelectedGroup();
    spl().setMinAmpl(index);
}

int VerticalSplEntryView::getMinAmplIndex()
{
    requireSelectedGroup();
    return spl().getMinAmpl();
}

void VerticalSplEntryView::setResolution(std::string text)
{
    requireSelectedGroup();
    // The conversion runs before the setter, so a text it refuses leaves the resolution unchanged.
    // The selection check stays outside handled, so its refusal is passed on directly.
    handled([&] { spl().setResolution(convStr2PositiveDist(text)); });
}

std::string VerticalSplEntryView::getResolution()
{
    requireSelectedGroup();
    return convDist2Str(spl().getResolution());
}

void VerticalSplEntryView::setSmoothingIndex(int index) { requireNormal().setSmoothing(index); }

int VerticalSplEntryView::getSmoothingIndex() { return requireNormal().getSmoothing(); }

void VerticalSplEntryView::setFreqIndex(int slot, int index)
{
    // A slot number that isSlot rejects is ignored without a message, just like a missing group.
    if (NormalVerticalSplDist* n = normal(); n != nullptr && isSlot(slot))
        n->setCenterFreq(slot, index);
}

std::vector<int> VerticalSplEntryView::getFreqIndices()
{
    // The caller gets four entries in any case, all 0 without a selected group.
    std::vector<int> out(4, 0);
    if (NormalVerticalSplDist* n = normal())
        for (int i = 0; i < 4; ++i)
            out[static_cast<std::size_t>(i)] = n->getCenterFreq(i);
    return out;
}

void VerticalSplEntryView::calculateNormalGraph()
{
    if (NormalVerticalSplDist* n = normal()) {
        // The result has to be calculated before showCurrent can put it on display.
        n->calculate();
        n->showCurrent();
    }
}

void VerticalSplEntryView::showFreq(int slot)
{
    if (NormalVerticalSplDist* n = normal(); n != nullptr && isSlot(slot)) {
        n->showFreq(slot);
        n->refresh();
    }
}

void VerticalSplEntryView::clearNormalGraph()
{
    handled([] {
        NormalVerticalSplDist* n = normal();
        // The group is tested first, so without one no question is asked. A declined question
        // leaves the graph as it is.
        if (n == nullptr || !askToContinue("You are about to clear this speakers vertical SPL graph."))
            return;
        n->clearCurrent();
        n->refresh();
    });
}

void VerticalSplEntryView::setMinFreq(int index)
{
    if (AnimatedVerticalSplDist* a = animated())
        a->setMinFreq(index);
}

void VerticalSplEntryView::setMaxFreq(int index)
{
    if (AnimatedVerticalSplDist* a = animated())
        a->setMaxFreq(index);
}

void VerticalSplEntryView::setFreqDist(int index)
{
    if (AnimatedVerticalSplDist* a = animated())
        a->setFreqDist(index);
}

int VerticalSplEntryView::getMinFreq()
{
    AnimatedVerticalSplDist* a = animated();
    // The 0 returned without a group looks the same as a stored index of 0; the getters below
    // share this.
    return a == nullptr ? 0 : a->getMinFreq();
}

int VerticalSplEntryView::getMaxFreq()
{
    AnimatedVerticalSplDist* a = animated();
    return a == nullptr ? 0 : a->getMaxFreq();
}

int VerticalSplEntryView::getFreqDist()
{
    AnimatedVerticalSplDist* a = animated();
    return a == nullptr ? 0 : a->getFreqDist();
}

int VerticalSplEntryView::getVisibleFrame()
{
    AnimatedVerticalSplDist* a = animated();
    return a == nullptr ? 0 : a->getVisibleFrame();
}

std::string VerticalSplEntryView::getVisibleFrameFreq()
{
    AnimatedVerticalSplDist* a = animated();
    return a == nullptr ? std::string() : a->getVisibleFrameFreq();
}

int VerticalSplEntryView::getFrameCount()
{
    AnimatedVerticalSplDist* a = animated();
    return a == nullptr ? 0 : a->getAnimationSize();
}

void VerticalSplEntryView::goToFrame(int frame)
{
    if (AnimatedVerticalSplDist* a = animated()) {
        // The frame number is handed on without a range check here, and the refresh then shows the
        // frame chosen.
        a->goToFrame(frame);
        a->refresh();
    }
}

void VerticalSplEntryView::calculateAnimatedGraph()
{
    if (AnimatedVerticalSplDist* a = animated()) {
        a->calculate();
        a->refresh();
    }
}

void VerticalSplEntryView::clearAnimatedGraph()
{
    handled([] {
        AnimatedVerticalSplDist* a = animated();
        // As with the normal graph, the null test comes before the question, and clearing happens
        // only after consent.
        if (a == nullptr ||
            !askToContinue(std::string("You are about to clear this speakers animated ") + "vertical SPL graph."))
            return;
        a->clearCurrent();
        a->refresh();
    });
}
