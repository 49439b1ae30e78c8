/*
 * Writes a Q4NC array as a project-file element and reads it back. loadFromXml is the full load
 * and depends on its order: the element is checked, the linked patch configuration bound, then
 * heights, rigging and cabinet count set before the single cabinets are read, with design flag and
 * tilt near the end. copyFromXmlNode takes over only heights, coverage start, cabinet count and
 * the base class's data, then designs the array anew. The coverage start point is stored and read
 * in 2D projects only.
 */
#include <modelcore/Q4NCSpeakerArray.h>

#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NCArrayPatchConf.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// A null node or one without a name matches nothing, so callers need no check of their own.
bool named(const xmlNode* node, const char* name)
{
    return node != nullptr && node->name != nullptr && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

bool is2DProject() { return venue != nullptr && venue->is2D; }

const char* const wrongNodeText = "The Q4NCSpeakerArray class can not load its data from the specified xml node";
const char* const secondLinkText = "The Q4NCSpeakerArray class can not load its data from the xml node because a "
                                   "patch configuration is all ready linked to this instance of Q4NCSpeakerArray";

// It never returns, and the loader relies on that: after a refused null pointer the next lines use
// the pointer unchecked.
[[noreturn]] void refuse(const std::string& attribute, const std::string& why)
{
    throw ProjectLoadE("Q4NCSpeakerArray",
                       "The attribute \"" + attribute + "\" of a Q4NCSpeakerArray element " + why + ".");
}

// Heights beyond any venue (or not numbers at all) would only come from a damaged file.
double heightProp(xmlNode* node, const char* attribute)
{
    const double v = xmlGetFloatProp(node, attribute);
    // NaN compares false with any limit, so the range test alone would let it through. Exactly
    // 100000 is still accepted.
    if (!std::isfinite(v) || std::fabs(v) > 100000.0)
        refuse(attribute, "must be a height within 100 km");
    return v;
}

} // namespace

xmlNode* Q4NCSpeakerArray::createXmlNode()
{
    xmlNode* node = SpeakerArray::createXmlNode();
    try {
        xmlSetFloatProp(node, "MaxHeight", getMaxHeight());
        xmlSetFloatProp(node, "MinHeight", getMinHeight());
        if (is2DProject()) {
            xmlSetFloatProp(node, "CovStartBk0", covStartBk[0]);
            xmlSetFloatProp(node, "CovStartBk1", covStartBk[1]);
            xmlSetFloatProp(node, "CovStartBk2", covStartBk[2]);
        }
        xmlSetBoolProp(node, "ManualDesign", getManualDesign());
        // The one-letter codes are stored as character numbers, so 'f' is written as 102 and 'n'
        // as 110.
        xmlSetIntProp(node, "GridType", static_cast<unsigned char>(gridType));
        xmlSetIntProp(node, "GridPosition", static_cast<unsigned char>(gridPosition));
        xmlSetBoolProp(node, "UseingLiftingBar", usingLiftingBar);
        xmlSetIntProp(node, "LiftingBarPosition", static_cast<unsigned char>(liftingBarPosition));
        xmlSetIntProp(node, "LiftingBarPickPointsNo", liftingBarPickPointsNo);
        xmlSetIntProp(node, "CabinetsNo", getCabinetsNo());

        xmlNode* list = xmlNewChild(node, nullptr, X("Cabinets"), nullptr);
        for (Cabinet* c : cabinets) {
            xmlNode* child = c->createXmlNode();
            // The child joins the tree before its type is set, so if that throws, freeing the root
            // frees the child too.
            xmlAddChild(list, child);
            xmlSetStrProp(child, "Type", c->getClassType());
        }
        // A configuration outside the venue's list has no index a file could name.
        const int index = (ownPatchConf != nullptr && venue != nullptr && venue->patchConfs != nullptr)
                              ? venue->patchConfs->getIndexOf(ownPatchConf)
                              : -1;
        if (index >= 0) {
            xmlNode* link = xmlNewChild(node, nullptr, X("PatchConfLinks"), nullptr);
            xmlSetIntProp(link, "PatchConfIndex", index);
        }
    } catch (...) {
        // Frees everything built so far, since the caller gets no pointer to it when an exception
        // leaves.
        xmlFreeNode(node);
        throw;
    }
    return node;
}

void Q4NCSpeakerArray::loadFromXml(xmlNode* node)
{
    if (!named(node, SpeakerGroup::xmlNodeName.c_str()))
        throw ProjectLoadE(wrongNodeText);
    std::string type;
    try {
        type = xmlGetStrProp(node, "Type");
    } catch (const XmlPropE&) {
        // A missing type is reported just like a wrong one: the element is not for this class.
        throw ProjectLoadE(wrongNodeText);
    }
    if (type != classType)
        throw ProjectLoadE(wrongNodeText);

    // The children are only located here, because the link is needed before init and the cabinets
    // long after it. Text between elements is skipped, and of repeated elements the last one
    // counts.
    xmlNode* cabinetsNode = nullptr;
    xmlNode* linksNode = nullptr;
    for (xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (named(child, "Cabinets"))
            cabinetsNode = child;
        else if (named(child, "PatchConfLinks"))
            linksNode = child;
    }

    if (linksNode != nullptr) {
        const int index = xmlGetIntProp(linksNode, "PatchConfIndex");
        // An array takes a configuration from the file only while it has none, so loading a link
        // into an already linked array fails.
        if (ownPatchConf != nullptr || patchConf != nullptr)
            throw ProjectLoadE(secondLinkText);
        PatchConfs* confs = venue != nullptr ? venue->patchConfs : nullptr;
        PatchConf* conf = confs != nullptr ? confs->at(index) : nullptr;
        if (conf == nullptr)
            refuse("PatchConfIndex", std::to_string(index) + " names no patch configuration of the project");
        auto* typed = dynamic_cast<Q4NCArrayPatchConf*>(conf);
        if (typed == nullptr)
            refuse("PatchConfIndex", std::to_string(index) + " names a " + conf->getClassType() +
                                         ", not a Q4NCArrayPatchConf");
        // Two arrays on one configuration would both delete it.
        if (typed->speakerGroup != nullptr && typed->speakerGroup != this)
            refuse("PatchConfIndex", std::to_string(index) + " names a configuration that serves another array");
        bindPatchConf(conf);
    }

    init();

    setMaxHeight(heightProp(node, "MaxHeight"));
    setMinHeight(heightProp(node, "MinHeight"));
    if (is2DProject()) {
        covStartBk[0] = heightProp(node, "CovStartBk0");
        covStartBk[1] = heightProp(node, "CovStartBk1");
        covStartBk[2] = heightProp(node, "CovStartBk2");
    }
    rebuildPatchConf();
    // Design stays automatic while the array is being filled; the stored flag is applied further
    // down.
    setManualDesign(false);

    loadRiggingCodes(node, riggingCodes());

    // The cabinets must exist before their elements are read, as cabinetAt finds each by its
    // index: with a count of 4, indexes 0 to 3 are accepted and 4 is refused.
    setCabinetsNo(xmlGetIntProp(node, "CabinetsNo"));

    if (cabinetsNode != nullptr) {
        for (xmlNode* child = cabinetsNode->children; child != nullptr; child = child->next) {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            const int index = xmlGetIntProp(child, "CabinetIndex");
            Cabinet* cabinet = cabinetAt(index);
            if (cabinet == nullptr)
                refuse("CabinetIndex", std::to_string(index) + " names no cabinet of the array (0 to " +
                                           std::to_string(cabinetsSize() - 1) + ")");
            cabinet->loadFromXml(child);
        }
        // Loading a cabinet sets its splay index without moving anything, so the array is
        // positioned once after all of them.
        positionCabinets();
    }

    setManualDesign(xmlGetBoolProp(node, "ManualDesign"));
    const double tilt = xmlGetFloatProp(node, "Tilt");
    // Rejects NaN and infinity as well as angles beyond ten full turns before they reach the
    // geometry.
    if (!std::isfinite(tilt) || std::fabs(tilt) > 3600.0)
        refuse("Tilt", "must be an angle within 3600 degrees");
    setTilt(tilt);
    SpeakerArray::loadFromXml(node);
    geometryChanged();
}

// Patch link, rigging codes and cabinet elements are not read here, so the array keeps its own
// rigging and configuration.
void Q4NCSpeakerArray::copyFromXmlNode(xmlNode* node)
{
    // Each group stops at its first missing attribute; the others are still taken.
    try {
        setMaxHeight(heightProp(node, "MaxHeight"));
        setMinHeight(heightProp(node, "MinHeight"));
    } catch (const RecoverableException&) {
    }
    if (is2DProject()) {
        try {
            const double b0 = heightProp(node, "CovStartBk0");
            covStartBk[0] = b0;
            const double b1 = heightProp(node, "CovStartBk1");
            covStartBk[1] = b1;
            covStartBk[2] = heightProp(node, "CovStartBk2");
        } catch (const RecoverableException&) {
        }
    }
    // A refused height above does not stop the count from being taken, as each group has its own
    // try block.
    try {
        setCabinetsNo(xmlGetIntProp(node, "CabinetsNo"));
    } catch (const RecoverableException&) {
    }
    // Stands outside the try blocks, so a failure here reaches the caller and the array is not
    // redesigned.
    SpeakerArray::loadFromXml(node);
    autoDesignArray();
}
