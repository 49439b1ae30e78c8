#include <modelcore/FlownSpeakerArray.h>

#include "../../core/src/GroupElement.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Cabinet.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <cmath>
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
    if (position != 'f' && position != 'r')
        refuse("GridPosition", "holds the code " + std::to_string(static_cast<unsigned char>(position)) +
                                   "; it must be 102 (front) or 114 (rear)");
    gridPosition = position;
}

xmlNode* FlownSpeakerArray::createXmlNode()
{
    XmlNodePtr node(SpeakerArray::createXmlNode());
    xmlSetFloatProp(node.get(), "MaxHeight", getMaxHeight());
    xmlSetFloatProp(node.get(), "MinHeight", getMinHeight());
    if (in2DProject()) {
        writeCoverageStartBackups(node.get(), covStartBk);
    }
    xmlSetBoolProp(node.get(), "ManualDesign", getManualDesign());
    writeRiggingAttributes(node.get());
    xmlSetIntProp(node.get(), "CabinetsNo", getCabinetsNo());
    writeAfterCabinetsNo(node.get());

    xmlNode* list = xmlNewChild(node.get(), nullptr, xmlElementName("Cabinets"), nullptr);
    for (Cabinet* c : cabinets) {
        xmlNode* child = c->createXmlNode();
        xmlAddChild(list, child);
        xmlSetStrProp(child, "Type", c->getClassType());
    }
    // A configuration outside the venue's list has no index a file could name.
    const int index = (ownPatchConf != nullptr && venue != nullptr && venue->patchConfs != nullptr)
                          ? venue->patchConfs->getIndexOf(ownPatchConf)
                          : -1;
    if (index >= 0) {
        xmlNode* link = xmlNewChild(node.get(), nullptr, xmlElementName("PatchConfLinks"), nullptr);
        xmlSetIntProp(link, "PatchConfIndex", index);
        writeLinkAttributes(link);
    }
    return node.release();
}

void FlownSpeakerArray::loadFromXml(xmlNode* node)
{
    const std::string secondLinkText = std::string("The ") + type.className +
                                       " class can not load its data from the xml node because a patch configuration "
                                       "is " + type.linkedWording + " linked to this instance of " +
                                       type.className;
    const GroupElementParts parts = groupElementParts(node, type.className);
    xmlNode* cabinetsNode = parts.cabinets;
    xmlNode* linksNode = parts.links;

    if (linksNode != nullptr) {
        const auto [typed, index] =
            linkedPatchConf(linksNode, ownPatchConf != nullptr || patchConf != nullptr, type.className, type.patchConfClass,
                            secondLinkText, [this](PatchConf* c) { return ownTypeOf(c); });
        linkLoadedPatchConf(linksNode, typed, index);
    }

    // Every step below updates the geometry, often many times over (each automatic design does);
    // the final update works the cabinets' rays out for what the load leaves.
    RayDeferral deferral(*this);
    init();
    if (type.sharedAttributesFirst)
        SpeakerArray::loadFromXml(node);

    setMaxHeight(heightProp(node, "MaxHeight"));
    setMinHeight(heightProp(node, "MinHeight"));
    if (in2DProject()) {
        readCoverageStartBackups(node, type.className, covStartBk);
    }
    rebuildPatchConf();
    setManualDesign(false);

    loadRiggingAttributes(node);

    readBeforeCabinetsNo(node);
    setCabinetsNo(xmlGetIntProp(node, "CabinetsNo"));
    readAfterCabinetsNo(node);

    if (cabinetsNode != nullptr) {
        // Every index is checked before any cabinet takes its values.
        for (xmlNode* child : XmlElements(cabinetsNode)) {
            const int index = xmlGetIntProp(child, "CabinetIndex");
            if (cabinetAt(index) == nullptr)
                refuse("CabinetIndex", std::to_string(index) + " names no cabinet of the array (0 to " +
                                           std::to_string(cabinetsSize() - 1) + ")");
        }
        for (xmlNode* child : XmlElements(cabinetsNode))
            cabinetAt(xmlGetIntProp(child, "CabinetIndex"))->loadFromXml(child);
        positionCabinets();
    }

    setManualDesign(xmlGetBoolProp(node, "ManualDesign"));
    const double tilt = xmlGetFloatProp(node, "Tilt");
    if (!std::isfinite(tilt) || std::fabs(tilt) > 3600.0)
        refuse("Tilt", "must be an angle within 3600 degrees");
    setTilt(tilt);
    readAfterTilt(node);
    if (!type.sharedAttributesFirst)
        SpeakerArray::loadFromXml(node);
    deferral.end();
    geometryChanged();
}

void FlownSpeakerArray::copyDesignValues(xmlNode* node)
{
    // Each group stops at its first missing attribute; the others are still taken.
    try {
        setMaxHeight(heightProp(node, "MaxHeight"));
        setMinHeight(heightProp(node, "MinHeight"));
    } catch (const RecoverableException&) {
    }
    if (in2DProject()) {
        try {
            readCoverageStartBackups(node, type.className, covStartBk);
        } catch (const RecoverableException&) {
        }
    }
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
    autoDesignArray();
}
