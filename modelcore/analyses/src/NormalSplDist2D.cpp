/*
 * Shows the third-octave levels as curves along the section, with one curve per area in each
 * frequency slot. calculate fills a table of curves through the slot loop of the base class and
 * hands it to spl2dGraph only when all areas are done. The picture is built in refresh, which
 * reuses the existing texture unless the amplitude scale has changed or needsRedraw is set. Code
 * that changes what the graph shows must therefore set that flag before calling refresh.
 */
#include "AudAreaSupport.h"
#include "AnalysisProgress.h"
#include "TableRows.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>

#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <chartgen/GraphTexture.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// A memory's curve shown or hidden on the graph, drawn again at once; no other memory exists.
void showMemory(NormalSplDist2D& dist, int memory, bool shown)
{
    if (memory < 0 || memory > 2)
        return;
    dist.spl2dGraph.showMemory(memory, shown);
    // Without the flag refresh would find the scale unchanged and keep the old picture.
    dist.needsRedraw = true;
    dist.refresh();
}

} // namespace

NormalSplDist2D::NormalSplDist2D(SplDistributions* o) { owner = o; }

NormalSplDist2D::~NormalSplDist2D() = default;

// Needs no new calculation and no kept records, as the graph itself holds the levels. The owner
// must be set.
void NormalSplDist2D::recolour()
{
    // The curves keep their levels: only the scale they are drawn on changes.
    spl2dGraph.setMinAmpl(owner->getMinAmplDb());
    spl2dGraph.setMaxAmpl(owner->getMaxAmplDb());
    spl2dGraph.refresh();
    needsRedraw = true;
    refresh();
}

void NormalSplDist2D::calculate()
{
    refreshSpkGroupsIndexList();
    refreshAreasIndexList();
    // Run before clearing so that the bounds match the refreshed area list.
    calcSplBounds();
    clearCurrent();
    if (!startPlanes())
        return;
    try {
        AnalysisProgress progress(static_cast<int>(planes.planes.size()), usedSlots());
        using Curves = std::vector<Spl2dGraph::FuncDataElement>;
        // Indexed by slot, then by plane. Unused slots keep default elements, so the graph gets a
        // list of the same length for each slot.
        std::vector<Curves> curves(static_cast<std::size_t>(splGraphsNo), Curves(planes.planes.size()));
        for (std::size_t i = 0; i < planes.planes.size(); ++i) {
            PlaneData& plane = planes.planes[i];
            AudienceArea* area = venue->audAreas->at(plane.areaIndex);
            placePlane(plane, area);
            double start = 0.0, end = 0.0;
            lineEnds(area, start, end);
            calculateSlots(plane, static_cast<int>(i), progress, [&](int slot, int) {
                Spl2dGraph::FuncDataElement& e = curves[static_cast<std::size_t>(slot)][i];
                // A copy, because calculateSlots empties the plane's values before the next slot.
                e.values = plane.splValues;
                e.startDist = start;
                e.endDist = end;
                e.color = area->getColor();
                // The line's own step: a coarsened line keeps its values where they were calculated.
                e.step = plane.resolution;
            });
            plane.spkArrays.clear();
            plane.texCoords.clear();
        }
        // The calculation is over, so the progress display goes before the graph is built.
        progress.hide();
        std::vector<std::string> labels;
        // One label per slot, used or not, so that label and curve numbers agree; an unused slot
        // takes the label of row 0.
        for (int j = 0; j < splGraphsNo; ++j)
            labels.emplace_back(spl_tables::row(ISO3CenterFreqTable, ISO3FreqsTableLength, getCenterFreq(j)).label);
        spl2dGraph.setMinDist(minGraphObjX);
        spl2dGraph.setMaxDist(maxGraphObjX);
        spl2dGraph.setFrequencies(labels);
        spl2dGraph.setMinAmpl(owner->getMinAmplDb());
        spl2dGraph.setMaxAmpl(owner->getMaxAmplDb());
        spl2dGraph.setAmplDistance(5.0);
        // Every slot is replaced, which also overwrites curves of a slot that is no longer used.
        for (int k = 0; k < splGraphsNo; ++k)
            spl2dGraph.setCurrentData(k, curves[static_cast<std::size_t>(k)]);
        spl2dGraph.refresh();
        needsRedraw = true;
        refresh();
    } catch (...) {
        // Levels recorded before the failure are dropped together with the curves, so the two
        // never disagree.
        undoCalculation(
            [&] {
                lastLevels.clear();
                clearCurrent();
            },
            [&] {
                audarea::setNeedUpdate();
            });
    }
    audarea::setNeedUpdate();
}

void NormalSplDist2D::clearCurrent()
{
    spl2dGraph.clearCurrent();
    needsRedraw = true;
    refresh();
}

// Brings the shown texture in line with the graph. With data present the owner must be set, since
// the amplitude limits are read from it.
void NormalSplDist2D::refresh()
{
    if (spl2dGraph.hasData()) {
        const double lo = owner->getMinAmplDb(), hi = owner->getMaxAmplDb();
        // Drawing the curves is skipped when neither the scale nor the content has changed. For
        // example, a refresh at the same limits only displays the existing texture again.
        if (spl2dGraph.getMinAmpl() != lo || spl2dGraph.getMaxAmpl() != hi || needsRedraw) {
            spl2dGraph.setMinAmpl(lo);
            spl2dGraph.setMaxAmpl(hi);
            // The previous texture is passed in and the result takes its place, so graphTexture
            // must not be cleared beforehand.
            graphTexture = spl2dGraph.createTextures(graphTexture);
        }
    } else {
        clearTexture();
    }
    if (graphTexture != nullptr) {
        displayTexture(graphTexture);
        audarea::showColorScale();
    }
    needsRedraw = false;
    audarea::setNeedUpdate();
}

void NormalSplDist2D::showCurrent() {}

void NormalSplDist2D::showMem(int memory) { showMemory(*this, memory, true); }

void NormalSplDist2D::hideMem(int memory) { showMemory(*this, memory, false); }

// Leaves the picture alone; a stored curve is brought up through showMem, which redraws.
void NormalSplDist2D::storeGraphInMemory(int memory)
{
    switch (memory) {
    case 0: spl2dGraph.copyCurrentToMemory1(); break;
    case 1: spl2dGraph.copyCurrentToMemory2(); break;
    case 2: spl2dGraph.copyCurrentToMemory3(); break;
    default: break;
    }
}

// An index outside 0 to 2 is ignored. Otherwise the picture is redrawn at once, as the cleared
// curve may have been on show.
void NormalSplDist2D::clearMemory(int memory)
{
    if (memory < 0 || memory > 2)
        return;
    spl2dGraph.clearMemory(memory);
    needsRedraw = true;
    refresh();
}

// Starts from the base node with the slot list; the guard frees it if a later step throws.
xmlNode* NormalSplDist2D::createXmlNode()
{
    XmlNodePtr node(NormalSplDist::createXmlNode());
    xmlSetFloatProp(node.get(), "MinGraphObjX", minGraphObjX);
    xmlSetFloatProp(node.get(), "MaxGraphObjX", maxGraphObjX);
    xmlSetFloatProp(node.get(), "MinGraphObjY", minGraphObjY);
    xmlSetFloatProp(node.get(), "MaxGraphObjY", maxGraphObjY);
    spl2dGraph.writeToXmlNode(node.get());
    return node.release();
}

// Without a slot list nothing else is read. A malformed list throws ProjectLoadE, which is not
// caught here and reaches the caller.
void NormalSplDist2D::loadFromXml(xmlNode* node)
{
    try {
        if (!readSlots(node))
            return;
        // Each bound is kept as soon as it is read: a file that lacks a later one keeps the earlier.
        const std::pair<double*, const char*> bounds[] = {{&minGraphObjX, "MinGraphObjX"},
                                                          {&maxGraphObjX, "MaxGraphObjX"},
                                                          {&minGraphObjY, "MinGraphObjY"},
                                                          {&maxGraphObjY, "MaxGraphObjY"}};
        // Outside input: the bounds place the graph quad in the scene.
        for (auto [bound, name] : bounds)
            *bound = xmlGetDistanceProp(node, name);
        // The curves are read last, after all four bounds. If a bound is missing they are not
        // loaded, and the method returns without a redraw.
        spl2dGraph.readFromXmlNode(node);
    } catch (const XmlPropE&) {
        return;
    }
    needsRedraw = true;
    refresh();
    audarea::setNeedUpdate();
}
