/*
 * Owns the normal, animation and average SPL distributions, in a 2D or a 3D variant, and keeps the
 * settings they share: resolution, amplitude rows and the visible graph. The distributions get
 * this object as their owner, through which the resolution is read when a plane is laid out.
 * Changing an amplitude row redraws the visible graph, and choosing groups or areas rebuilds the
 * index lists of all three. The settings are saved to and loaded from the project's XML together
 * with the normal and average distributions.
 */
#include "TableRows.h"

#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistribution2DBase.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <basetools/GraphTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <hookrelay/CallBacks.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// For values from a project file; refuseIndex is its counterpart for user input, with another
// exception type.
void checkIndex(bool valid, int value, int rows, const char* attribute)
{
    if (!valid)
        throw ProjectLoadE(std::string("The attribute \"") + attribute +
                           "\" of element \"SplDistributions\" must name a row from 0 to " +
                           std::to_string(rows - 1) + ", not " + std::to_string(value) + ".");
}

void refuseIndex(bool valid, int value, int rows, const char* end)
{
    if (!valid)
        throw UserInputE("", std::string("The ") + end + " amplitude must name a row from 0 to " +
                                 std::to_string(rows - 1) + ", not " + std::to_string(value) + ".");
}

// Which members of a venue's list (groups or areas) the SPL graphs take, one bit per member;
// none when the venue has no such list.
template <class List>
std::vector<bool> inGraphBits(List* list)
{
    std::vector<bool> bits;
    for (int i = 0; list != nullptr && i < list->size(); ++i)
        bits.push_back(list->at(i)->getInSPLGraphList());
    return bits;
}

// The same bits set on the members; bits beyond the list, or members beyond the bits, are left.
template <class List>
void setInGraphBits(List* list, const std::vector<bool>& chosen)
{
    for (int i = 0; list != nullptr && i < list->size() && i < static_cast<int>(chosen.size()); ++i)
        list->at(i)->setInSPLGraphList(chosen[static_cast<std::size_t>(i)]);
}

} // namespace

SplDistributions::SplDistributions()
{
    normal = new NormalSplDist2D(this);
    animation = new AnimationSplDist2D(this);
    average = new AverageSplDist2D(this);
    average->refresh();
}

SplDistributions::~SplDistributions() { deleteDistributions(); }

void SplDistributions::deleteDistributions()
{
    // The pointers are nulled so that a second call, or a constructor that throws in init2D or
    // init3D, leaves nothing to be deleted twice.
    delete normal;
    normal = nullptr;
    delete animation;
    animation = nullptr;
    delete average;
    average = nullptr;
}

// Replaces all three objects, so whatever the old ones held is gone. mode3D changes only once the
// new ones exist.
void SplDistributions::init2D()
{
    deleteDistributions();
    normal = new NormalSplDist2D(this);
    animation = new AnimationSplDist2D(this);
    average = new AverageSplDist2D(this);
    mode3D = false;
}

void SplDistributions::init3D()
{
    // mode3D still tells the old kind here: on the way from 2D the picture is taken out of the
    // scene before its distribution is deleted.
    if (!mode3D)
        if (auto* twoD = dynamic_cast<SplDistribution2DBase*>(normal))
            twoD->clearTexture();
    deleteDistributions();
    normal = new NormalSplDist3D(this);
    animation = new AnimationSplDist3D(this);
    average = new AverageSplDist3D(this);
    mode3D = true;
}

void SplDistributions::clearAllData()
{
    normal->clearCurrent();
    animation->clearCurrent();
    average->clearCurrent();
    // These are the three graph memories. The redraw comes last so that it works on the emptied
    // state.
    clearMemory(0);
    clearMemory(1);
    clearMemory(2);
    refreshGraphs();
}

void SplDistributions::refreshGraphs()
{
    if (callBacks != nullptr)
        callBacks->venueViewCallBacks.hideColorScale();
    // 1 is the normal graph, 2 the animation and 3 the average; another value refreshes none of
    // them.
    switch (visibleGraph) {
    case 1: normal->refresh(); break;
    case 2: animation->refresh(); break;
    case 3: average->refresh(); break;
    default: break;
    }
}

void SplDistributions::setDefaultResolution()
{
    if (venue != nullptr && venue->audAreas != nullptr) {
        double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
        venue->audAreas->getPlanesBoudaries(xMin, xMax, yMin, yMax, zMin, zMax);
        const double x = xMax - xMin, y = yMax - yMin;
        const double longest = x > y ? x : y;
        // The longer side decides, and a side exactly on a limit gets the coarser spacing: 30 by
        // 60 gives 2, 50 gives 2 and 100 gives 4. Without areas the old resolution stays.
        resolution = longest < 50.0 ? 1.0 : longest < 100.0 ? 2.0 : 4.0;
    }
    if (callBacks != nullptr)
        callBacks->analysisCallBacks.splGraphCallBacks.refreshFrame();
}

// The source depends on the view. In 3D it is the first area that reports 0 or more, or -1 if none
// does; in 2D it is the limit of the visible graph. Without a venue, areas or a matching graph the
// chosen table row is returned.
int SplDistributions::shownAmpl(bool minimum)
{
    if (venue == nullptr || venue->audAreas == nullptr)
        return minimum ? minAmplIndex : maxAmplIndex;
    if (!venue->is2D) {
        for (int i = 0; i < venue->audAreas->size(); ++i) {
            AudienceArea* area = venue->audAreas->at(i);
            const int shown = minimum ? area->getShownGraphMinAmp() : area->getShownGraphMaxAmp();
            if (shown >= 0)
                return shown;
        }
        return -1;
    }
    // The graphs' dB values for the single-frequency and animated graphs, the band-average graph's rows.
    const Spl2dGraph* graph = nullptr;
    if (visibleGraph == 1)
        if (auto* twoD = dynamic_cast<NormalSplDist2D*>(normal))
            graph = &twoD->spl2dGraph;
    if (visibleGraph == 2)
        if (auto* twoD = dynamic_cast<AnimationSplDist2D*>(animation))
            graph = &twoD->spl2dGraph;
    // The graph's value loses its fraction towards zero: 62.7 becomes 62.
    if (graph != nullptr)
        return static_cast<int>(minimum ? graph->getMinAmpl() : graph->getMaxAmpl());
    if (visibleGraph == 3)
        if (auto* twoD = dynamic_cast<AverageSplDist2D*>(average))
            return minimum ? twoD->averageGraph.getShownGraphMinAmp() : twoD->averageGraph.getShownGraphMaxAmp();
    return minimum ? minAmplIndex : maxAmplIndex;
}

int SplDistributions::getShownGraphMinAmpl() { return shownAmpl(true); }

int SplDistributions::getShownGraphMaxAmpl() { return shownAmpl(false); }

double SplDistributions::getMinAmplDb() const
{
    return spl_tables::row(SPLMinDbTable, SPLMinDbTableLength, minAmplIndex).value;
}

double SplDistributions::getMaxAmplDb() const
{
    return spl_tables::row(SPLMaxDbTable, SPLMaxDbTableLength, maxAmplIndex).value;
}

// NaN fails the first comparison and infinity the second test.
bool SplDistributions::isResolution(double r) { return r > 0.0 && std::isfinite(r); }

bool SplDistributions::isMinAmplIndex(int index) { return index >= 0 && index < SPLMinDbTableLength; }

bool SplDistributions::isMaxAmplIndex(int index) { return index >= 0 && index < SPLMaxDbTableLength; }

void SplDistributions::setResolution(double r)
{
    if (!isResolution(r))
        throw UserInputE("", "The resolution must be a positive distance.");
    // Nothing is redrawn here; planeResolution picks the value up when a plane is next laid out.
    resolution = r;
}

void SplDistributions::setMinAmpl(int index)
{
    // Checked before storing, so a refused index leaves the setting and the graph as they were.
    refuseIndex(isMinAmplIndex(index), index, SPLMinDbTableLength, "minimum");
    minAmplIndex = index;
    refreshGraphs();
}

void SplDistributions::setMaxAmpl(int index)
{
    refuseIndex(isMaxAmplIndex(index), index, SPLMaxDbTableLength, "maximum");
    maxAmplIndex = index;
    refreshGraphs();
}

void SplDistributions::showNormalGraph()
{
    visibleGraph = 1;
    refreshGraphs();
}

void SplDistributions::showAnimationGraph()
{
    visibleGraph = 2;
    refreshGraphs();
}

void SplDistributions::showAverageGraph()
{
    visibleGraph = 3;
    refreshGraphs();
}

std::vector<bool> SplDistributions::getSpkGroupList()
{
    return inGraphBits(venue != nullptr ? venue->speakers : nullptr);
}

// The index lists are derived from the members' flags, so the flags are set first. A shorter
// vector is allowed: three bits for five groups leave the last two groups unchanged.
void SplDistributions::setSpkGroupList(const std::vector<bool>& chosen)
{
    setInGraphBits(venue != nullptr ? venue->speakers : nullptr, chosen);
    animation->refreshSpkGroupsIndexList();
    average->refreshSpkGroupsIndexList();
    normal->refreshSpkGroupsIndexList();
}

std::vector<bool> SplDistributions::getAreasList()
{
    return inGraphBits(venue != nullptr ? venue->audAreas : nullptr);
}

// A chosen area can still be missing from the index lists, for instance a simple area that is
// disabled or has no size.
void SplDistributions::setAreasList(const std::vector<bool>& chosen)
{
    setInGraphBits(venue != nullptr ? venue->audAreas : nullptr, chosen);
    animation->refreshAreasIndexList();
    average->refreshAreasIndexList();
    normal->refreshAreasIndexList();
}

// Only the normal and average distributions are asked; the animation takes no part in the
// memories.
void SplDistributions::storeGraphInMemory(int m)
{
    normal->storeGraphInMemory(m);
    average->storeGraphInMemory(m);
}

void SplDistributions::clearMemory(int m)
{
    normal->clearMemory(m);
    average->clearMemory(m);
}

xmlNode* SplDistributions::createXmlNode()
{
    // The guard frees the node when a property can not be written and null is returned; on success
    // release hands the node to the caller.
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("SplDistributions")));
    try {
        xmlSetFloatProp(node.get(), "Density", resolution);
        xmlSetIntProp(node.get(), "MinAmplIndex", minAmplIndex);
        xmlSetIntProp(node.get(), "MaxAmplIndex", maxAmplIndex);
        xmlSetIntProp(node.get(), "ShownGraphMinAmplIndex", shownGraphMinAmplIndex);
        xmlSetIntProp(node.get(), "ShownGraphMaxAmplIndex", shownGraphMaxAmplIndex);
        xmlSetBoolProp(node.get(), "Mode3D", mode3D);
    } catch (const XmlPropE&) {
        return nullptr;
    }
    // A distribution that returns null adds no child. The animation is not asked, so nothing of it
    // is saved.
    if (xmlNode* child = normal->createXmlNode())
        xmlAddChild(node.get(), child);
    if (xmlNode* child = average->createXmlNode())
        xmlAddChild(node.get(), child);
    return node.release();
}

void SplDistributions::loadFromXml(xmlNode* node)
{
    // Read in order; a missing attribute ends the reading and keeps what was read before it, a bad
    // value refuses the element before anything changes.
    double density = resolution;
    int minIndex = minAmplIndex, maxIndex = maxAmplIndex;
    int shownMin = shownGraphMinAmplIndex, shownMax = shownGraphMaxAmplIndex;
    bool complete = false;
    try {
        density = xmlGetFloatProp(node, "Density");
        // Outside input: the calculations lay a grid of this spacing over every area.
        if (!isResolution(density))
            throw ProjectLoadE("The attribute \"Density\" of element \"SplDistributions\" must be a positive "
                               "number of metres.");
        minIndex = xmlGetIntProp(node, "MinAmplIndex");
        checkIndex(isMinAmplIndex(minIndex), minIndex, SPLMinDbTableLength, "MinAmplIndex");
        maxIndex = xmlGetIntProp(node, "MaxAmplIndex");
        checkIndex(isMaxAmplIndex(maxIndex), maxIndex, SPLMaxDbTableLength, "MaxAmplIndex");
        shownMin = xmlGetIntProp(node, "ShownGraphMinAmplIndex");
        shownMax = xmlGetIntProp(node, "ShownGraphMaxAmplIndex");
        // The value itself is dropped; reading it only confirms that the element has all its
        // attributes.
        xmlGetBoolProp(node, "Mode3D");
        complete = true;
    } catch (const XmlPropE&) {
        // Older files: what was read stays.
    }
    // Reached with all values or with a leading part of them. If MaxAmplIndex is missing, the
    // density and the minimum row read before it are taken, and the other three keep their current
    // values.
    resolution = density;
    minAmplIndex = minIndex;
    maxAmplIndex = maxIndex;
    shownGraphMinAmplIndex = shownMin;
    shownGraphMaxAmplIndex = shownMax;
    // The kind follows the project (the venue chose it before loading), not the file's "Mode3D".
    mode3D = dynamic_cast<SplDistribution2DBase*>(normal) == nullptr;
    // The children of an incomplete element are passed over. Otherwise a missing attribute in a
    // child ends the loop, and what was loaded before it stays.
    try {
        for (xmlNode* child : XmlElements(complete ? node : nullptr)) {
            if (xmlIsElement(child, "NormalSplDist"))
                normal->loadFromXml(child);
            else if (xmlIsElement(child, "AverageSplDist"))
                average->loadFromXml(child);
        }
    } catch (const XmlPropE&) {
    }
    // Loading ends on the normal graph, whichever one was visible before.
    showNormalGraph();
}
