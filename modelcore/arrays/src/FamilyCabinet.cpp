#include <modelcore/FamilyCabinet.h>

#include "ArraySupport.h"

#include <modelcore/PatchConf.h>
#include <modelcore/Section.h>
#include <modelcore/SpeakerGroup.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>
#include <hookrelay/CallBacks.h>
#include <prefstore/Settings.h>

#include <orbscene/GInterface.h>

#include <cstring>
#include <numbers>
#include <string>

namespace {

using array_support::degreesToRadians;
using array_support::speakerRelay;
using array_support::storeSceneTree;

std::string settingsString(int position)
{
    return settings != nullptr ? settings->stringAt(position) : std::string();
}

} // namespace

FamilyCabinet::FamilyCabinet(const CabinetType& type)
    : SectionedCabinet(type.frontStep, type.refDepth, type.refDrop, type.fourthDim), row(type)
{
    rayLength = 10.0;
}

SpeakerGroup* FamilyCabinet::group() const
{
    for (Entity* e = parent; e != nullptr; e = (e->parent == e ? nullptr : e->parent))
        if (auto* g = dynamic_cast<SpeakerGroup*>(e))
            return g;
    return nullptr;
}

void FamilyCabinet::init()
{
    moveto(0.0, 0.0, 0.0);
    createRayObject();

    AcousticalSourceReference* reference = createReference();
    appendSub(reference);
    reference->moveto(0.0, 0.0, 0.0);
    acousticalSrcRefs.push_back(reference);
    storeSceneTree();
    refreshRay();

    createIcon(settingsString(1) + row.iconFile);
    storeSceneTree();

    // Built at the world origin; now turned as the group's tilt frame is.
    movetoParent(0.0, 0.0, 0.0);
    if (SpeakerGroup* g = group()) {
        rotateThis(0.0, 0.0, g->getRotation() * degreesToRadians);
        rotateThis(0.0, -g->getTilt() * degreesToRadians, 0.0);
    }
    storeSceneTree();

    for (Section* s : radiatingSections())
        reference->sources.push_back(s);
}

std::vector<Section*> FamilyCabinet::radiatingSections()
{
    std::vector<Section*> sections;
    for (Section* s : {lfSection, mfSection, hfSection})
        if (s != nullptr)
            sections.push_back(s);
    return sections;
}

splaytables::SplayTableView FamilyCabinet::currentTable() const
{
    if (placementMode == STACKED && !row.stacked.empty())
        return row.stacked;
    if (placementMode == STACKGRID && !row.stackGrid.empty())
        return row.stackGrid;
    return row.flown;
}

// An index past the stored rows is never produced by the model; it reads as no row rather than as
// whatever memory follows the table.
const SplayAngleEntry* FamilyCabinet::entryAt(int i) const
{
    if (placementMode == STACKED && row.stackedFixed != nullptr)
        return row.stackedFixed;
    const splaytables::SplayTableView table = currentTable();
    if (i < 0 || static_cast<std::size_t>(i) >= table.rows.size())
        return nullptr;
    return &table.rows[static_cast<std::size_t>(i)];
}

double FamilyCabinet::getRealSplayAngle() { return getSplayAngleVal(splayAngleIndex); }

double FamilyCabinet::getSplayAngleVal(int i)
{
    const SplayAngleEntry* e = entryAt(i == -1 ? splayAngleIndex : i);
    return e != nullptr ? e->value : 0.0;
}

const char* FamilyCabinet::getSplayAngleLit(int i)
{
    const SplayAngleEntry* e = entryAt(i == -1 ? splayAngleIndex : i);
    return e != nullptr ? e->label : "";
}

void FamilyCabinet::setSplayAngleIndex(const int i)
{
    splayAngleIndex = i;
    if (SpeakerGroup* g = group()) {
        if (g->patchConf != nullptr)
            g->patchConf->loadDefaultConfIfNecesary(false);
        g->positionCabinets();
    }
    speakerRelay().updateSpkArrayListSel();
}

void FamilyCabinet::increaseSplayAngle(const int step)
{
    const int count = currentTable().length;
    switch (row.stepRule) {
    case CabinetType::StepRule::Plain:
        break;
    case CabinetType::StepRule::StackedEndFiresSelection:
        if (placementMode == STACKED && splayAngleIndex == count) {
            speakerRelay().updateSpkArrayListSel();
            return;
        }
        break;
    case CabinetType::StepRule::StackedEndSilent:
        if (placementMode == STACKED && splayAngleIndex == count)
            return;
        break;
    case CabinetType::StepRule::DownFill:
        if (splayAngleIndex >= count)
            return;
        if (cabinetIndex == 0) {
            speakerRelay().updateSpkArrayListSel();
            return;
        }
        break;
    }

    const int next = splayAngleIndex + step;
    SpeakerGroup* g = group();
    if (next >= 0 && next < count && g != nullptr && g->getManualDesign()) {
        splayAngleIndex = next;
        g->positionCabinets();
        if (g->patchConf != nullptr)
            g->patchConf->loadDefaultConfIfNecesary(false);
        speakerRelay().updateSplayAngleList();
    }
    speakerRelay().updateSpkArrayListSel();
}

xmlNode* FamilyCabinet::createXmlNode()
{
    XmlNodePtr node(Cabinet::createXmlNode());
    xmlSetIntProp(node.get(), "CabinetIndex", cabinetIndex);
    xmlSetIntProp(node.get(), "SplayAngleIdx", getSplayAngleIndex());
    return node.release();
}

void FamilyCabinet::loadFromXml(xmlNode* node)
{
    const std::string refused =
        std::string("The ") + row.className + " class can not load its data form a xml node with the specified name";
    if (!xmlIsElement(node, xmlNodeName))
        throw ProjectLoadE(refused);
    int index = -1;
    std::string type;
    try {
        index = xmlGetIntProp(node, "CabinetIndex");
        type = xmlGetStrProp(node, "Type");
    } catch (const XmlPropE&) {
        throw ProjectLoadE(refused);
    }
    if (index != cabinetIndex || type != row.className)
        throw ProjectLoadE(refused);

    // Rows behind a count are legal (the stacks use them); past the stored rows nothing is.
    const int splay = xmlGetIntProp(node, "SplayAngleIdx");
    const std::size_t rows = currentTable().rows.size();
    if (splay < 0 || static_cast<std::size_t>(splay) >= rows)
        throw ProjectLoadE(std::string(row.className) + " " + std::to_string(cabinetIndex),
                           "The \"SplayAngleIdx\" " + std::to_string(splay) + " of cabinet " +
                               std::to_string(cabinetIndex) + " names no splay angle of the " + row.className +
                               " (0 to " + std::to_string(rows - 1) + ").");
    splayAngleIndex = splay;
}

std::string FamilyCabinetRef::getDataFilePath() { return settingsString(dataFileString); }
