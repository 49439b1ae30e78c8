#include "SceneStore.h"

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <hookrelay/CallBacks.h>
#include <orbscene/GInterface.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using scene_store::storeSceneTree;

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

const char* const wrongNodeText = "The Speakers class can not load its data from a xml node with the specified name";

} // namespace

// Link groups -------------------------------------------------------------------------------

Speakers::LinkGrps::LinkGrps(Speakers* speakers)
    : mapping(speakers), inputLinks(&mapping), geometryLinks(&mapping), patchConfLinks(&mapping)
{
}

void Speakers::LinkGrps::remove(SpeakerGroup* group)
{
    for (LinkGroupList<SpeakerGroup*>* list : {&inputLinks, &geometryLinks, &patchConfLinks}) {
        // Repeated so that no copy of the pointer survives, whatever a list was given.
        while (list->findGroup(group) != nullptr)
            list->removeMember(group);
        list->removeSmallGroups();
    }
    // A group on its way out (its destructor calls this) must not stay selected.
    Speakers* speakers = mapping.speakers;
    if (speakers != nullptr && speakers->selected == group && speakers->getIndexOf(group) < 0)
        speakers->selected = nullptr;
}

namespace {

// The members copy in member order; the list is copied first, since a copy operation may change
// the groups it reaches.
template <class Copy>
void copyFromMaster(LinkGroup<SpeakerGroup*>* linkGroup, Copy copy)
{
    if (linkGroup == nullptr || linkGroup->getMaster() == nullptr)
        return;
    SpeakerGroup* master = linkGroup->getMaster();
    const std::vector<SpeakerGroup*> members(linkGroup->begin(), linkGroup->end());
    for (SpeakerGroup* member : members)
        if (member != master && member != nullptr)
            copy(member, master);
}

} // namespace

void Speakers::LinkGrps::replicate(SpeakerGroup* group)
{
    copyFromMaster(inputLinks.findGroup(group), [](SpeakerGroup* m, SpeakerGroup* s) { m->copyInputLevelFrom(s); });
    copyFromMaster(geometryLinks.findGroup(group), [](SpeakerGroup* m, SpeakerGroup* s) { m->copyGeometryFrom(s); });
    copyFromMaster(patchConfLinks.findGroup(group), [](SpeakerGroup* m, SpeakerGroup* s) { m->copyPatchConfFrom(s); });
}

xmlNode* Speakers::LinkGrps::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, X("Links")));
    const std::pair<LinkGroupList<SpeakerGroup*>*, const char*> kinds[] = {
        {&inputLinks, "Input"}, {&geometryLinks, "Geometry"}, {&patchConfLinks, "PatchConf"}};
    for (const auto& [list, kind] : kinds) {
        XmlNodePtr child(list->createXmlNode());
        xmlSetStrProp(child.get(), "Kind", kind);
        xmlAddChild(node.get(), child.release());
    }
    return node.release();
}

void Speakers::LinkGrps::loadFromXml(xmlNode* node)
{
    if (!xmlIsElement(node, "Links"))
        throw ProjectLoadE("Wrong type of XML node.");
    for (xmlNode* child : XmlElements(node)) {
        const std::string kind = xmlGetStrProp(child, "Kind");
        LinkGroupList<SpeakerGroup*>* list = nullptr;
        if (kind == "Input")
            list = &inputLinks;
        else if (kind == "Geometry")
            list = &geometryLinks;
        else if (kind == "PatchConf")
            list = &patchConfLinks;
        if (list == nullptr)
            continue;
        list->loadFromXml(child);
        checkOneClassPerGroup(*list, child);
    }
}

// The copy operations take a source of their own class (duplicates are always of the source's
// class); a file that links groups of two classes would have one read the other as its own.
void Speakers::LinkGrps::checkOneClassPerGroup(LinkGroupList<SpeakerGroup*>& list, xmlNode* listNode)
{
    std::size_t g = 0;
    for (xmlNode* groupNode : XmlElements(listNode)) {
        if (g >= list.groups.size())
            break;
        const std::string masterClass = list.groups[g]->getMaster()->getClassType();
        for (xmlNode* child : XmlElements(groupNode)) {
            const int index = xmlGetIntProp(child, "Index");
            const std::string memberClass = mapping.at(index)->getClassType();
            if (memberClass == masterClass)
                continue;
            // What was read before the faulty group stays, as for any other fault of the list.
            for (std::size_t d = g; d < list.groups.size(); ++d)
                delete list.groups[d];
            list.groups.resize(g);
            throw ProjectLoadE(LinkGroup<SpeakerGroup*>::where(child, "Index") + " names the speaker group " +
                               std::to_string(index) + " of type \"" + memberClass +
                               "\", which can not follow a master of type \"" + masterClass + "\".");
        }
        ++g;
    }
}

// The collection -----------------------------------------------------------------------------

Speakers::~Speakers()
{
    // The venue is going away: no scene to store and nobody to tell.
    selected = nullptr;
    while (!subEntities.units.empty())
        deleteSub(subEntities.units.back());
}

int Speakers::size() const { return static_cast<int>(subEntities.units.size()); }

SpeakerGroup* Speakers::at(int i) const
{
    if (i < 0 || i >= size())
        return nullptr;
    return static_cast<SpeakerGroup*>(subEntities.units[static_cast<std::size_t>(i)]);
}

int Speakers::getIndexOf(SpeakerGroup* group) const
{
    for (int i = 0; i < size(); ++i)
        if (at(i) == group)
            return i;
    return -1;
}

int Speakers::getSelectedIndex() const { return selected == nullptr ? -1 : getIndexOf(selected); }

SpeakerGroup* Speakers::create(std::string className) { return factory.create(className); }

SpeakerGroup* Speakers::add(std::string className)
{
    // An unknown class adds nothing and leaves the selection as it was.
    const auto registered = factory.creators.find(className);
    if (registered == factory.creators.end() || registered->second == nullptr)
        return nullptr;
    SpeakerGroup* const previous = selected;
    if (selected != nullptr)
        selected->unselectThis();
    SpeakerGroup* group = nullptr;
    try {
        group = factory.create(className);
    } catch (...) {
        if (selected != nullptr)
            selected->selectThis();
        throw;
    }
    if (group == nullptr || appendSub(group) != 0) {
        delete group;
        if (selected != nullptr)
            selected->selectThis();
        return nullptr;
    }
    initAndSelect(group, true, previous);
    return group;
}

SpeakerGroup* Speakers::attach(SpeakerGroup* group)
{
    // A group that belongs to an entity already would then have two owners.
    if (group == nullptr || group->parent != nullptr)
        return nullptr;
    SpeakerGroup* const previous = selected;
    if (selected != nullptr)
        selected->unselectThis();
    if (appendSub(group) != 0) {
        if (selected != nullptr)
            selected->selectThis();
        return nullptr;
    }
    // The collection owns the group from here: one whose init fails goes again, as with add.
    initAndSelect(group, true, previous);
    return group;
}

void Speakers::initAndSelect(SpeakerGroup* group, bool dropOnFailure, SpeakerGroup* previous)
{
    storeSceneTree();
    try {
        group->init();
    } catch (...) {
        // A group that its init could not complete would stay in the venue half made: it leaves the
        // venue, and the former selection comes back, before the failure passes on.
        if (dropOnFailure) {
            deleteSub(group);
            storeSceneTree();
            selected = previous;
            if (selected != nullptr)
                selected->selectThis();
        }
        throw;
    }
    selected = group;
    selected->selectThis();
    announceListChange();
}

void Speakers::announceListChange()
{
    if (venue != nullptr) {
        if (venue->splDistributions != nullptr)
            venue->splDistributions->refreshGraphs();
        if (venue->spotFreqResponse != nullptr)
            venue->spotFreqResponse->refreshSpkArraysIndexList();
    }
    callBacks->venueViewCallBacks.setNeedUpdate();
    callBacks->venueEntryCallBacks.speakerCallBacks.updateSpkArrayList();
    callBacks->venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSel();
    callBacks->venueEntryCallBacks.speakerCallBacks.updateSplayAngleList();
    callBacks->patchConfCallBacks.updatePatchConfSel();
    callBacks->analysisCallBacks.polarPatternCallBacks.refreshFrame();
}

void Speakers::remove()
{
    if (selected == nullptr)
        return;
    selected->unselectThis();
    const int i = getIndexOf(selected);
    // Configurations that take their input level from the group would read it through a dangling
    // pointer; they fall back to their own default level.
    if (venue != nullptr && venue->patchConfs != nullptr)
        for (int c = 0; c < venue->patchConfs->size(); ++c)
            if (PatchConf* conf = venue->patchConfs->at(c); conf != nullptr && conf->getInputLevelLink() == selected)
                conf->setInputLevelLink(nullptr);
    // Deleting goes by id: a pointer that is none of the groups must not take another group along.
    if (i >= 0)
        deleteSub(selected);
    selected = nullptr;
    storeSceneTree();
    if (i > 0)
        selected = at(i - 1);
    else if (size() > 0)
        selected = at(0);
    if (selected != nullptr)
        selected->selectThis();
    refreshResponseGroups();
    callBacks->venueViewCallBacks.setNeedUpdate();
    callBacks->venueEntryCallBacks.speakerCallBacks.updateSpkArrayList();
    callBacks->venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSel();
    callBacks->venueEntryCallBacks.speakerCallBacks.updateSplayAngleList();
    callBacks->patchConfCallBacks.updatePatchConfSel();
    callBacks->analysisCallBacks.polarPatternCallBacks.refreshFrame();
}

void Speakers::clearAll()
{
    selected = nullptr;
    while (!subEntities.units.empty())
        deleteSub(subEntities.units.back());
    // Without groups no link can remain, not even one a failed load left half read.
    for (LinkGroupList<SpeakerGroup*>* list : {&linkGrps.inputLinks, &linkGrps.geometryLinks, &linkGrps.patchConfLinks})
        list->clear();
    calculateSpkBoundaries();
    storeSceneTree();
    refreshResponseGroups();
}

// The spot frequency response lists groups by index: a removed group must leave that list, or the
// next save names a group the file does not hold and the project no longer opens.
void Speakers::refreshResponseGroups()
{
    if (venue != nullptr && venue->spotFreqResponse != nullptr)
        venue->spotFreqResponse->refreshSpkArraysIndexList();
}

void Speakers::select(int i)
{
    if (selected != nullptr)
        selected->unselectThis();
    if (i >= 0 && i < size())
        selected = at(i);
    if (selected != nullptr)
        selected->selectThis();
    callBacks->venueViewCallBacks.setNeedUpdate();
    callBacks->patchDiagramCallBacks.cnavasRefresh();
    callBacks->riggingInfoCallBacks.updateRiggingInfoDrawing();
    callBacks->venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSel();
    callBacks->venueEntryCallBacks.speakerCallBacks.updateSplayAngleList();
    callBacks->patchConfCallBacks.updatePatchConfSel();
    callBacks->analysisCallBacks.polarPatternCallBacks.refreshFrame();
}

void Speakers::setHighlighting(bool on)
{
    highlighting = on;
    if (selected == nullptr)
        return;
    if (on)
        selected->highlight();
    else
        selected->unhighlight();
}

void Speakers::refresh()
{
    for (int i = 0; i < size(); ++i) {
        at(i)->geometryChanged();
        at(i)->refresh();
    }
}

void Speakers::getSpkBoudaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin, double& zMax)
{
    calculateSpkBoundaries();
    xMin = spkXMin;
    xMax = spkXMax;
    yMin = spkYMin;
    yMax = spkYMax;
    zMin = spkZMin;
    zMax = spkZMax;
}

void Speakers::calculateSpkBoundaries()
{
    spkXMin = spkXMax = spkYMin = spkYMax = spkZMin = spkZMax = 0.0;
    if (size() == 0)
        return;
    double box[6];
    at(0)->getSpkBoundaries(box[0], box[1], box[2], box[3], box[4], box[5]);
    for (int i = 1; i < size(); ++i) {
        double b[6];
        at(i)->getSpkBoundaries(b[0], b[1], b[2], b[3], b[4], b[5]);
        for (int k = 0; k < 6; k += 2) {
            box[k] = std::min(box[k], b[k]);
            box[k + 1] = std::max(box[k + 1], b[k + 1]);
        }
    }
    const double margin = 0.5;
    spkXMin = box[0] - margin;
    spkXMax = box[1] + margin;
    spkYMin = box[2] - margin;
    spkYMax = box[3] + margin;
    spkZMin = box[4] - margin;
    spkZMax = box[5] + margin;
}

xmlNode* Speakers::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, X(xmlNodeName.c_str())));
    for (int i = 0; i < size(); ++i) {
        xmlNode* child = at(i)->createXmlNode();
        // A group left out would be lost from the file without a word.
        if (child == nullptr)
            throw RecoverableException("The speaker group \"" + at(i)->getName() + "\" could not be written.");
        xmlAddChild(node.get(), child);
        xmlSetStrProp(child, "Type", at(i)->getClassType());
    }
    xmlAddChild(node.get(), linkGrps.createXmlNode());
    return node.release();
}

void Speakers::createObjectsFromXml(xmlNode* node)
{
    if (!xmlIsElement(node, xmlNodeName))
        throw ProjectLoadE(wrongNodeText);
    if (selected != nullptr)
        selected->unselectThis();
    selected = nullptr;
    for (xmlNode* child : XmlElements(node, SpeakerGroup::xmlNodeName)) {
        const std::string type = xmlGetStrProp(child, "Type");
        SpeakerGroup* group = factory.create(type);
        // A group that can not be made would shift every later group onto the wrong element.
        if (group == nullptr)
            throw ProjectLoadE("The attribute \"Type\" of element \"" + SpeakerGroup::xmlNodeName +
                               "\" names the unknown type \"" + type + "\".");
        if (appendSub(group) != 0) {
            delete group;
            throw ProjectLoadE("The speaker group of type \"" + type + "\" could not be added to the venue.");
        }
        storeSceneTree();
    }
}

void Speakers::loadFromXml(xmlNode* node)
{
    if (!xmlIsElement(node, xmlNodeName))
        throw ProjectLoadE(wrongNodeText);
    if (selected != nullptr)
        selected->unselectThis();
    selected = nullptr;
    int k = 0;
    for (xmlNode* child : XmlElements(node)) {
        if (xmlIsElement(child, SpeakerGroup::xmlNodeName)) {
            SpeakerGroup* group = at(k);
            if (group == nullptr)
                throw ProjectLoadE("The element \"" + SpeakerGroup::xmlNodeName + "\" number " +
                                   std::to_string(k + 1) + " has no speaker group to load it.");
            group->loadFromXml(child);
            ++k;
        } else if (xmlIsElement(child, "Links")) {
            linkGrps.loadFromXml(child);
        }
    }
    if (size() > 0) {
        selected = at(0);
        selected->selectThis();
    }
    announceListChange();
}
