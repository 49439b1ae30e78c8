/*
 * Holds the third-octave row shown by each SPL graph slot and passes clear, store and show
 * requests on to the audience areas, which hold the results. The base class keeps the slot table
 * and its XML form. The 2D variant leaves the display and memory operations empty, while the 3D
 * variant carries them out on the areas and then has the views redrawn.
 */
#include "AudAreaSupport.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/StringTokenizer.h>
#include <modelcore/Venue.h>

#include <basetools/FrequencyTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <hookrelay/CallBacks.h>

#include <charconv>
#include <string>

int NormalSplDist::splGraphsNo = 4;

using audarea::forEachArea;

void NormalSplDist::calculate() {}

void NormalSplDist::clearCurrent()
{
    forEachArea([](AudienceArea* a) { a->clearCurrentSPL(); });
}

int NormalSplDist::getCenterFreq(int slot) const { return centreFreqIndexes[static_cast<std::size_t>(slot)]; }

// An area's results for a slot belong to the row the slot had, so a new row clears that slot in
// the areas, while setting the same row again keeps them. The slot must be a valid position in
// centreFreqIndexes.
void NormalSplDist::setCenterFreq(int slot, int index)
{
    if (index != centreFreqIndexes[static_cast<std::size_t>(slot)])
        forEachArea([slot](AudienceArea* a) { a->clearIndexSPL(slot); });
    centreFreqIndexes[static_cast<std::size_t>(slot)] = index;
}

xmlNode* NormalSplDist::createXmlNode()
{
    std::string slots;
    for (std::size_t i = 0; i < centreFreqIndexes.size(); ++i) {
        if (i > 0)
            slots += ',';
        // Commas stand only between the rows, as in "3,6,9,12", the form loadFromXml splits again.
        slots += std::to_string(centreFreqIndexes[i]);
    }
    xmlNode* node = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("NormalSplDist"));
    xmlSetStrProp(node, "IsoCenterFreq", slots);
    return node;
}

// A missing attribute keeps the present rows. The text is parsed into a local list and assigned
// only once all of it has passed, so a refused value leaves the table unchanged.
void NormalSplDist::loadFromXml(xmlNode* node)
{
    std::string text;
    try {
        text = xmlGetStrProp(node, "IsoCenterFreq");
    } catch (const XmlPropE&) {
        return;
    }
    // The calculations and views rely on exactly splGraphsNo rows of the third-octave table.
    std::vector<int> slots;
    StringTokenizer items(text, ",");
    while (items.hasMoreTokens()) {
        const std::string item = items.nextToken();
        int value = -1;
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The whole item must be a number: "12a" stops the parse before its end and counts as -1,
        // like a row outside the table.
        if (ec != std::errc() || end != item.data() + item.size() || value < 0 || value >= ISO3FreqsTableLength)
            value = -1;
        slots.push_back(value);
        // One item too many is enough to stop: with four slots, a fifth item makes the size 5,
        // which the size check below refuses.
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
}

// 2D ------------------------------------------------------------------------------------------

NormalSplDist2D::NormalSplDist2D(SplDistributions* o) { owner = o; }

NormalSplDist2D::~NormalSplDist2D() = default;

void NormalSplDist2D::clearCurrent() {}

void NormalSplDist2D::showCurrent() {}

void NormalSplDist2D::showMem(int) {}

void NormalSplDist2D::hideMem(int) {}

void NormalSplDist2D::storeGraphInMemory(int) {}

void NormalSplDist2D::clearMemory(int) {}

// 3D ------------------------------------------------------------------------------------------

NormalSplDist3D::NormalSplDist3D(SplDistributions* o) { owner = o; }

void NormalSplDist3D::loadFromXml(xmlNode* node)
{
    // This may throw, and then the views are left alone.
    NormalSplDist::loadFromXml(node);
    showCurrent();
    showFreq(0);
    if (owner != nullptr)
        owner->showNormalGraph();
    callBacks->venueViewCallBacks.setNeedUpdate();
}

// Memory numbers count from 0 here, while the areas' copy methods count from 1, so 2 stores into
// memory 3.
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

void NormalSplDist3D::showFreq(int slot)
{
    if (slot < 0 || slot >= splGraphsNo)
        return;
    // The index is static in AudienceArea, so this one assignment switches the areas together.
    AudienceArea::visibleFreqIndex = slot;
    if (owner != nullptr)
        owner->refreshGraphs();
    callBacks->analysisCallBacks.splGraphCallBacks.refreshFrame();
}

int NormalSplDist3D::getVisibleFreq() const { return AudienceArea::visibleFreqIndex; }
