/*
 * Writes an array to a project file element, reads it back, and takes over design values from
 * another element. Loading binds the linked configuration first, initialises the array, and then
 * applies heights, rigging, cabinet count, cabinets, design mode and tilt in that order. Hooks
 * around the count and the tilt let derived arrays add attributes of their own at fixed points.
 * The type decides whether the attributes shared by all arrays are read before or after these.
 */
#include <modelcore/FlownSpeakerArray.h>

#include "GroupElement.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <string>

void FlownSpeakerArray::refuse(const std::string& attribute, const std::string& why) const
{
    refuseGroupAttribute(type.className, attribute, why);
}

double FlownSpeakerArray::heightProp(xmlNode* node, const char* attribute) const
{
    return groupHeightProp(node, attribute, type.className);
}

void FlownSpeakerArray::writeRiggingAttributes(xmlNode* node)
{
    // The letter is stored as its character code, so 'f' is written as 102. The unsigned cast
    // keeps the number from being negative.
    xmlSetIntProp(node, "GridPosition", static_cast<unsigned char>(gridPosition));
}

void FlownSpeakerArray::writeLiftingBarGridAttributes(xmlNode* node)
{
    xmlSetIntProp(node, "GridType", static_cast<unsigned char>(gridType));
    xmlSetIntProp(node, "GridPosition", static_cast<unsigned char>(gridPosition));
    xmlSetBoolProp(node, "UseingLiftingBar", usingLiftingBar);
    xmlSetIntProp(node, "LiftingBarPosition", static_cast<unsigned char>(liftingBarPosition));
    xmlSetIntProp(node, "LiftingBarPickPointsNo", liftingBarPickPointsNo);
}

// Both values are constants and do not reflect the state of the array.
void FlownSpeakerArray::writeAfterCabinetsNo(xmlNode* node)
{
    xmlSetIntProp(node, "DownCabinetsNo", 0);
    xmlSetBoolProp(node, "AutoAttenuation", true);
}

void FlownSpeakerArray::linkLoadedPatchConf(xmlNode* link, ArrayPatchConf* conf, int index)
{
    (void)link;
    // Two arrays on one configuration would both delete it.
    if (conf->speakerGroup != nullptr && conf->speakerGroup != this)
        refuse("PatchConfIndex", std::to_string(index) + " names a configuration that serves another array");
    // Reached only for a configuration that serves nobody yet or already serves this array.
    bindPatchConf(conf);
}

void FlownSpeakerArray::loadRiggingAttributes(xmlNode* node)
{
    char position = 'f';
    try {
        position = xmlGetCharProp(node, "GridPosition");
    } catch (const XmlPropE&) {
        // Files without it hang the array from the front pick point.
    }
    // The array can only be set to these; anything else is a damaged file.
    checkGridPositionCode(position, type.className);
    // Assigned after the check, so a refused code leaves the old position in place.
    gridPosition = position;
}

xmlNode* FlownSpeakerArray::createXmlNode()
{
    // The smart pointer owns the element until release, so it is freed if one of the writers
    // throws.
    XmlNodePtr node(SpeakerArray::createXmlNode());
    xmlSetFloatProp(node.get(), "MaxHeight", getMaxHeight());
    xmlSetFloatProp(node.get(), "MinHeight", getMinHeight());
    writeCoverageStartBackups(node.get(), covStartBk);
    xmlSetBoolProp(node.get(), "ManualDesign", getManualDesign());
    writeRiggingAttributes(node.get());
    xmlSetIntProp(node.get(), "CabinetsNo", getCabinetsNo());
    writeAfterCabinetsNo(node.get());

    writeCabinetElements(node.get(), cabinets);
    // Without a link element there is nowhere to put link attributes, so they are left out.
    if (xmlNode* link = writePatchConfLink(node.get(), ownPatchConf))
        writeLinkAttributes(link);
    return node.release();
}

void FlownSpeakerArray::loadFromXml(xmlNode* node)
{
    // The configuration is bound before init runs. init then finds ownPatchConf set and does not
    // create a second one.
    xmlNode* cabinetsNode =
        linkedGroupElement(node, ownPatchConf != nullptr || patchConf != nullptr, type.className, type.patchConfClass,
                           type.linkedWording, [this](PatchConf* c) { return ownTypeOf(c); },
                           [this](xmlNode* link, ArrayPatchConf* c, int index) { linkLoadedPatchConf(link, c, index); })
            .cabinets;

    // Every step below updates the geometry, often many times over (each automatic design does);
    // the final update works the cabinets' rays out for what the load leaves.
    RayDeferral deferral(*this);
    init();
    if (type.sharedAttributesFirst)
        SpeakerArray::loadFromXml(node);

    readGroupHeights(*this, node, type.className);
    rebuildPatchConf();
    // Automatic design stays on while the values arrive; the mode from the file is applied only
    // after the cabinets are loaded.
    setManualDesign(false);

    loadRiggingAttributes(node);

    readBeforeCabinetsNo(node);
    // The count must be set first, so that the cabinets exist before their elements are read into
    // them.
    setCabinetsNo(xmlGetIntProp(node, "CabinetsNo"));
    readAfterCabinetsNo(node);

    if (cabinetsNode != nullptr) {
        loadCabinetElements(*this, cabinetsNode, type.className, "array");
        // The loaded cabinets bring their own splay angles, which move every cabinet below them.
        positionCabinets();
    }

    setManualDesign(xmlGetBoolProp(node, "ManualDesign"));
    setTilt(groupTiltProp(node, type.className));
    readAfterTilt(node);
    if (!type.sharedAttributesFirst)
        SpeakerArray::loadFromXml(node);
    // The deferral has to end before the last update, otherwise that update would leave the rays
    // out as well.
    deferral.end();
    geometryChanged();
}

void FlownSpeakerArray::copyDesignValues(xmlNode* node)
{
    // Each group stops at its first missing attribute; the others are still taken.
    try {
        // A missing MaxHeight skips MinHeight too, while a missing MinHeight leaves the new
        // MaxHeight in place.
        setMaxHeight(heightProp(node, "MaxHeight"));
        setMinHeight(heightProp(node, "MinHeight"));
    } catch (const RecoverableException&) {
    }
    copyCoverageStartBackups(node, type.className, covStartBk);
    try {
        setCabinetsNo(xmlGetIntProp(node, "CabinetsNo"));
    } catch (const RecoverableException&) {
    }
    copyAfterCabinetsNo(node);
}

void FlownSpeakerArray::copyFromXmlNode(xmlNode* node)
{
    if (type.sharedAttributesFirst)
        SpeakerArray::loadFromXml(node);
    copyDesignValues(node);
    if (!type.sharedAttributesFirst)
        SpeakerArray::loadFromXml(node);
    // The design runs once all values are in, so the splay angles follow the copied heights,
    // coverage and count.
    autoDesignArray();
}
