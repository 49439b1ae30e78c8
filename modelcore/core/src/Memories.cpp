/*
 * Keeps a filled flag, a shown flag and a note for each memory slot and passes store, clear, show
 * and hide on to the graphs that hold the curves. Each call looks those graphs up afresh through
 * the global venue and skips the ones that do not exist, so the flags change even without a venue.
 * The filled flags and notes are written to XML; the shown flags and the curves are not. An index
 * outside the slots is ignored, or answered with false or an empty note.
 */
#include <modelcore/Memories.h>

#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/PolarPattern.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>
#include <chartgen/PolarPatternGraph.h>
#include <chartgen/SpotFreqResponseGraph.h>

namespace {

// Indexed by memory, 0 being "MemoryAHasData". Raising Memories::count without adding names here
// and below would leave null pointers in the tables.
const char* const hasDataAttributes[Memories::count] = {"MemoryAHasData", "MemoryBHasData", "MemoryCHasData"};
const char* const noteAttributes[Memories::count] = {"MemoryANote", "MemoryBNote", "MemoryCNote"};

// Every speaker group of the venue, in list order; none before the venue has its parts.
template <class F>
void forEachGroup(F&& f)
{
    if (venue == nullptr || venue->speakers == nullptr)
        return;
    for (int k = 0; k < venue->speakers->size(); ++k)
        if (SpeakerGroup* g = venue->speakers->at(k))
            f(*g);
}

SplDistributions* splDistributions()
{
    return venue != nullptr ? venue->splDistributions : nullptr;
}

SpotFreqResponse* spotFreqResponse()
{
    return venue != nullptr ? venue->spotFreqResponse : nullptr;
}

} // namespace

Memories::~Memories() = default;

void Memories::store(int i)
{
    if (!inRange(i))
        return;
    // Set whether or not a graph exists to take the data, so a true flag does not prove that a
    // curve is held.
    filled[i] = true;
    if (SplDistributions* spl = splDistributions()) {
        spl->storeGraphInMemory(i);
        spl->refreshGraphs();
    }
    if (SpotFreqResponse* sfr = spotFreqResponse()) {
        sfr->storeGraphInMem(i);
        sfr->refreshFreqRespWin();
    }
    forEachGroup([i](SpeakerGroup& g) {
        if (g.polarPattern != nullptr)
            g.polarPattern->storeGraphInMemory(i);
        if (g.normalVerticalSplDist != nullptr) {
            g.normalVerticalSplDist->copyToMemory(i);
            g.normalVerticalSplDist->refresh();
        }
    });
}

// Empties the slot in the same graphs that store fills; the note and the shown flag stay as they
// are.
void Memories::clear(int i)
{
    if (!inRange(i))
        return;
    filled[i] = false;
    if (SplDistributions* spl = splDistributions()) {
        spl->clearMemory(i);
        spl->refreshGraphs();
    }
    if (SpotFreqResponse* sfr = spotFreqResponse()) {
        sfr->clearMem(i);
        sfr->refreshFreqRespWin();
    }
    forEachGroup([i](SpeakerGroup& g) {
        if (g.polarPattern != nullptr) {
            g.polarPattern->clearMemory(i);
            g.polarPattern->refreshGraphs();
        }
        if (g.normalVerticalSplDist != nullptr) {
            g.normalVerticalSplDist->clearMemory(i);
            g.normalVerticalSplDist->refresh();
        }
    });
}

void Memories::clearAll()
{
    for (int i = 0; i < count; ++i)
        clear(i);
}

namespace {

// Shows (on) or hides memory i in every graph that draws memories.
void setMemoryShown(int i, bool on)
{
    // The flag is static, shared by all polar graphs, so one write serves every group. It comes
    // before the refreshes so that they see the new value.
    PolarPatternGraph::memoryVisible[i] = on;
    forEachGroup([](SpeakerGroup& g) {
        if (g.polarPattern != nullptr)
            g.polarPattern->refreshGraphs();
    });
    SplDistributions* spl = splDistributions();
    // Outside a 2D project the normal distribution is left alone here; showSPL has no such
    // condition.
    if (venue != nullptr && venue->is2D && spl != nullptr && spl->normal != nullptr) {
        if (on)
            spl->normal->showMem(i);
        else
            spl->normal->hideMem(i);
    }
    SpotFreqResponseGraph::memoryVisible[i] = on;
    if (SpotFreqResponse* sfr = spotFreqResponse())
        sfr->refreshFreqRespWin();
}

} // namespace

void Memories::show(int i)
{
    if (!inRange(i))
        return;
    shown[i] = true;
    setMemoryShown(i, shown[i]);
}

void Memories::hide(int i)
{
    if (!inRange(i))
        return;
    shown[i] = false;
    setMemoryShown(i, shown[i]);
}

// Shows memory i in the distribution graph now in view, 1 being the normal one and 3 the average,
// and in each group's vertical distribution. shown[i] is not touched, so isShown does not reflect
// this call.
void Memories::showSPL(int i)
{
    if (!inRange(i))
        return;
    SplDistributions* spl = splDistributions();
    if (spl == nullptr)
        return;
    switch (spl->getVisibleGraph()) {
    case 1:
        if (spl->normal != nullptr)
            spl->normal->showMem(i);
        break;
    case 3:
        if (spl->average != nullptr)
            spl->average->showMem(i);
        break;
    default:
        // The animation shows no memories.
        break;
    }
    spl->refreshGraphs();
    forEachGroup([i](SpeakerGroup& g) {
        if (g.normalVerticalSplDist != nullptr)
            g.normalVerticalSplDist->showMemory(i);
    });
}

bool Memories::isShown(int i) const
{
    return inRange(i) && shown[i];
}

bool Memories::hasData(int i) const
{
    return inRange(i) && filled[i];
}

std::string Memories::getNote(int i) const
{
    return inRange(i) ? notes[i] : std::string();
}

void Memories::setNote(int i, std::string text)
{
    if (inRange(i))
        notes[i] = std::move(text);
}

xmlNode* Memories::createXmlNode()
{
    // The guard frees the node if a setter throws; after the release the caller owns it.
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Memories")));
    for (int i = 0; i < count; ++i)
        xmlSetBoolProp(node.get(), hasDataAttributes[i], filled[i]);
    for (int i = 0; i < count; ++i)
        xmlSetStrProp(node.get(), noteAttributes[i], notes[i]);
    return node.release();
}

// Restores flags and notes without telling any graph. Each value is assigned as soon as it is
// read, so a gap keeps what came before it: with "MemoryBNote" missing, the flags and note A are
// loaded while the notes from B on keep their earlier values.
void Memories::loadFromXml(xmlNode* node)
{
    if (node == nullptr)
        return;
    // Older files lack some attributes: what is there is read, in writing order, up to the first gap.
    try {
        for (int i = 0; i < count; ++i)
            filled[i] = xmlGetBoolProp(node, hasDataAttributes[i]);
        for (int i = 0; i < count; ++i)
            notes[i] = xmlGetStrProp(node, noteAttributes[i]);
    } catch (const XmlPropE&) {
    }
}
