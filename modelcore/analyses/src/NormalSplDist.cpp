/*
 * Calculates levels for single third-octave bands, one band per slot, and shows them as textures
 * on the audience areas. The slots hold rows of the frequency table, with row 0 marking an unused
 * slot. For each area the plane is placed once, then calculateSlots runs the engine for each used
 * slot and passes the result to a callback, which the 2D variant also uses to collect its curves.
 * If asked to, the class keeps the levels so that recolour can repaint them on another scale
 * without calculating again. Slots are saved as a comma-separated list and accepted on loading
 * only as a complete, valid set.
 */
#include "AudAreaSupport.h"
#include "AnalysisProgress.h"
#include "TableRows.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/StringTokenizer.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>

#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <hookrelay/CallBacks.h>

#include <charconv>
#include <cmath>
#include <string>

// The number of band slots: a project must supply exactly this many, and calculateSlots goes no
// further.
int NormalSplDist::splGraphsNo = 4;

using audarea::forEachArea;

void NormalSplDist::clearCurrent()
{
    forEachArea([](AudienceArea* a) { a->clearCurrentSPL(); });
}

// Returns a table row, not a frequency. An invalid slot gives 0, the same answer as an unused one.
int NormalSplDist::getCenterFreq(int slot) const
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= centreFreqIndexes.size())
        return 0;
    return centreFreqIndexes[static_cast<std::size_t>(slot)];
}

// Row 0 is accepted and switches the slot off; any invalid slot or row leaves everything as it
// was.
void NormalSplDist::setCenterFreq(int slot, int index)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= centreFreqIndexes.size() || index < 0 ||
        index >= ISO3FreqsTableLength)
        return;
    // Results of the old band would be shown under the new one, so the areas drop them. Setting
    // the same row again keeps them.
    if (index != centreFreqIndexes[static_cast<std::size_t>(slot)])
        forEachArea([slot](AudienceArea* a) { a->clearIndexSPL(slot); });
    centreFreqIndexes[static_cast<std::size_t>(slot)] = index;
}

void NormalSplDist::setSmoothing(int index)
{
    if (index >= 0 && index < SmoothingTableLength)
        smoothingIndex = index;
}

// Gives the progress display its number of parts per area, to match the numbering in
// calculateSlots.
int NormalSplDist::usedSlots() const
{
    int n = 0;
    for (int index : centreFreqIndexes)
        n += index != 0 ? 1 : 0;
    return n;
}

void NormalSplDist::clearSelectedAreas()
{
    for (int index : areaIndexes)
        if (AudienceArea* area = venue->audAreas->at(index))
            area->clearCurrentSPL();
}

// Prepares one fresh record per selected area. On false the planes are unchanged and the caller
// must not go on, since venue or owner may be null.
bool NormalSplDist::startPlanes()
{
    if (venue == nullptr || venue->audAreas == nullptr || venue->audAreas->size() == 0 || owner == nullptr ||
        !(owner->getResolution() > 0.0))
        return false;
    clearSelectedAreas();
    lastLevels.clear();
    planes.planes.assign(areaIndexes.size(), PlaneData{});
    for (std::size_t i = 0; i < areaIndexes.size(); ++i)
        planes.planes[i].areaIndex = areaIndexes[i];
    return true;
}

void NormalSplDist::recordLevels(const PlaneData& plane, int slot)
{
    lastLevels.push_back(SplLevels::of(plane.splValues, plane.areaIndex, slot));
}

// Runs the engine once per used slot for a plane that is already placed. With rows 0, 12, 0, 15 it
// calculates slots 1 and 3, reports progress parts 0 and 1, and calls take(1, 12) and take(3, 15).
void NormalSplDist::calculateSlots(PlaneData& plane, int i, AnalysisProgress& progress,
                                   const std::function<void(int slot, int row)>& take)
{
    int minor = 0;
    for (int j = 0; j < splGraphsNo && j < static_cast<int>(centreFreqIndexes.size()); ++j) {
        const int index = centreFreqIndexes[static_cast<std::size_t>(j)];
        if (index == 0)
            continue;
        // Counts used slots only, so skipped ones leave no gap in the progress.
        progress.setActiveDiv(i, minor++);
        // The frequency is set before the controller function and the engine receive the plane.
        plane.centreFreq = spl_tables::row(ISO3CenterFreqTable, ISO3FreqsTableLength, index).value;
        setControllerSysFunction(plane);
        plane.splValues.clear();
        calculatePlane(plane);
        recordLevels(plane, j);
        // The callback must take what it needs now, because the next slot empties splValues.
        take(j, index);
    }
}

// Old kept results go first, so recolour cannot repaint a previous run after this one ends early.
void NormalSplDist::calculate()
{
    kept.clear();
    refreshSpkGroupsIndexList();
    refreshAreasIndexList();
    clearCurrent();
    if (!startPlanes())
        return;
    AnalysisProgress progress(static_cast<int>(planes.planes.size()), usedSlots());
    for (std::size_t i = 0; i < planes.planes.size(); ++i) {
        PlaneData& plane = planes.planes[i];
        try {
            splGraph.setAmpLimits(owner->getMinAmplDb(), owner->getMaxAmplDb());
            AudienceArea* area = venue->audAreas->at(plane.areaIndex);
            placePlane(plane, area);
            calculateSlots(plane, static_cast<int>(i), progress, [&](int slot, int row) {
                // The sources are moved aside so that copying the plane does not copy them too,
                // then moved back because the next slot still needs them. For the same reason they
                // are cleared only after the last slot.
                if (keepResults) {
                    // The record without its sources, the bulk that only the engine reads.
                    std::vector<SpkArrayData> sources = std::move(plane.spkArrays);
                    // A moved-from vector has no guaranteed content, so it is emptied explicitly
                    // before the copy.
                    plane.spkArrays.clear();
                    // Copied before makeTexture runs, so the record does not share a texture with
                    // the area.
                    kept.push_back({plane, slot, row, i == 0});
                    plane.spkArrays = std::move(sources);
                }
                splGraph.makeTexture(plane);
                std::string label = ISO3CenterFreqTable[row].label;
                // The area takes the texture.
                area->setCurrentSPL(slot, plane.texture, plane.texCoords, label, owner->getMinAmpl(),
                                    owner->getMaxAmpl());
                plane.texture = nullptr;
            });
            area->showBarLabels = i == 0;
            plane.spkArrays.clear();
            plane.splValues.clear();
            plane.texCoords.clear();
        } catch (...) {
            // Areas finished before the failure are cleared as well, and the kept records go with
            // them.
            undoCalculation([&] {
                kept.clear();
                clearSelectedAreas();
                lastLevels.clear();
                refresh();
            });
            return;
        }
    }
}

// Does nothing unless the last calculation ran with keepResults set. Each record finds its area by
// index, so the area order must still be that of the calculation.
void NormalSplDist::recolour()
{
    // As calculate hands each slot's texture to its area, from the same levels.
    for (KeptResult& k : kept) {
        AudienceArea* area = venue->audAreas->at(k.plane.areaIndex);
        if (area == nullptr)
            continue;
        splGraph.setAmpLimits(owner->getMinAmplDb(), owner->getMaxAmplDb());
        splGraph.makeTexture(k.plane);
        std::string label = ISO3CenterFreqTable[k.row].label;
        area->setCurrentSPL(k.slot, k.plane.texture, k.plane.texCoords, label, owner->getMinAmpl(),
                            owner->getMaxAmpl());
        // As in calculate, the area now has the texture; the record keeps its levels for the next
        // repaint.
        k.plane.texture = nullptr;
        area->showBarLabels = k.firstPlane;
    }
}

// Unused slots are written as 0, for example "0,12,0,15", so that each row keeps its slot position
// on loading.
xmlNode* NormalSplDist::createXmlNode()
{
    std::string slots;
    for (std::size_t i = 0; i < centreFreqIndexes.size(); ++i) {
        if (i > 0)
            slots += ',';
        slots += std::to_string(centreFreqIndexes[i]);
    }
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("NormalSplDist")));
    xmlSetStrProp(node.get(), "IsoCenterFreq", slots);
    return node.release();
}

// Returns false when the attribute cannot be read, leaving the slots alone, and throws
// ProjectLoadE when its content is wrong. The new rows are built in a local list, so a rejected
// one changes nothing.
bool NormalSplDist::readSlots(xmlNode* node)
{
    std::string text;
    try {
        text = xmlGetStrProp(node, "IsoCenterFreq");
    } catch (const XmlPropE&) {
        return false;
    }
    // The calculations and views rely on exactly splGraphsNo rows of the third-octave table.
    std::vector<int> slots;
    StringTokenizer items(text, ",");
    while (items.hasMoreTokens()) {
        const std::string item = items.nextToken();
        // An empty piece (a trailing comma) is no slot.
        if (item.empty())
            continue;
        int value = -1;
        // The whole piece must be a number: "12a", " 12" and a value too large for an int are all
        // marked as -1.
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (ec != std::errc() || end != item.data() + item.size() || value < 0 || value >= ISO3FreqsTableLength)
            value = -1;
        slots.push_back(value);
        // Stops at the first bad or surplus piece, so a very long attribute cannot grow the list.
        // One slot too many is still stored, which makes the count check fail.
        if (value < 0 || static_cast<int>(slots.size()) > splGraphsNo)
            break;
    }
    bool valid = static_cast<int>(slots.size()) == splGraphsNo;
    for (int v : slots)
        valid = valid && v >= 0;
    if (!valid)
        throw ProjectLoadE("The attribute \"IsoCenterFreq\" of element \"NormalSplDist\" must hold " +
                           std::to_string(splGraphsNo) + " third-octave rows from 0 to " +
                           std::to_string(ISO3FreqsTableLength - 1) + ", not \"" + text + "\".");
    centreFreqIndexes = slots;
    return true;
}

void NormalSplDist::loadFromXml(xmlNode* node) { readSlots(node); }

// 3D ------------------------------------------------------------------------------------------

NormalSplDist3D::NormalSplDist3D(SplDistributions* o) { owner = o; }

// After loading, the first slot becomes the visible one and the owner is switched to this graph. A
// ProjectLoadE from the base skips all of this.
void NormalSplDist3D::loadFromXml(xmlNode* node)
{
    NormalSplDist::loadFromXml(node);
    showCurrent();
    showFreq(0);
    if (owner != nullptr)
        owner->showNormalGraph();
    audarea::setNeedUpdate();
}

void NormalSplDist3D::storeGraphInMemory(int memory)
{
    switch (memory) {
    case 0: forEachArea([](AudienceArea* a) { a->copyCurrentToMemory1(); }); break;
    case 1: forEachArea([](AudienceArea* a) { a->copyCurrentToMemory2(); }); break;
    case 2: forEachArea([](AudienceArea* a) { a->copyCurrentToMemory3(); }); break;
    default: break;
    }
}

void NormalSplDist3D::clearMemory(int memory)
{
    if (memory < 0 || memory > 2)
        return;
    forEachArea([memory](AudienceArea* a) { a->clearMemmory(memory); });
}

// The visible slot is a static member of AudienceArea, so one change applies to every area. Graphs
// are refreshed before the host is asked for a frame.
void NormalSplDist3D::showFreq(int slot)
{
    if (slot < 0 || slot >= splGraphsNo)
        return;
    AudienceArea::visibleFreqIndex = slot;
    if (owner != nullptr)
        owner->refreshGraphs();
    if (callBacks != nullptr)
        callBacks->analysisCallBacks.splGraphCallBacks.refreshFrame();
}

int NormalSplDist3D::getVisibleFreq() const { return AudienceArea::visibleFreqIndex; }
