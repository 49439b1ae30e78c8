#pragma once
// What every speaker-group class checks first when it reads its element: that it is a group element
// of its own class (else ProjectLoadE with the class's message), and where its cabinets and its
// patch-configuration link stand; the refusals of its attributes and the configuration its link names;
// and the parts the flown arrays and the stacks write and read alike (the cabinet list, the link, the
// heights, the tilt and the coverage-start backups).

#include <modelcore/Cabinet.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Venue.h>

#include <basetools/DistanceLimit.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <libxml/tree.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

// A C string as the name libxml takes.
inline const xmlChar* xmlElementName(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// Whether the venue holds a 2D project.
inline bool in2DProject() { return venue != nullptr && venue->is2D; }

struct GroupElementParts {
    xmlNode* cabinets = nullptr;
    xmlNode* links = nullptr;
};

inline GroupElementParts groupElementParts(xmlNode* node, const std::string& className)
{
    const std::string wrongNodeText = "The " + className + " class can not load its data from the specified xml node";
    if (!xmlIsElement(node, SpeakerGroup::xmlNodeName))
        throw ProjectLoadE(wrongNodeText);
    std::string typeName;
    try {
        typeName = xmlGetStrProp(node, "Type");
    } catch (const XmlPropE&) {
        throw ProjectLoadE(wrongNodeText);
    }
    if (typeName != className)
        throw ProjectLoadE(wrongNodeText);
    GroupElementParts parts;
    for (xmlNode* child : XmlElements(node)) {
        if (xmlIsElement(child, "Cabinets"))
            parts.cabinets = child;
        else if (xmlIsElement(child, "PatchConfLinks"))
            parts.links = child;
    }
    return parts;
}

[[noreturn]] inline void refuseGroupAttribute(const std::string& className, const std::string& attribute,
                                              const std::string& why)
{
    throw ProjectLoadE(className, "The attribute \"" + attribute + "\" of a " + className + " element " + why + ".");
}

// Heights beyond any venue (or no numbers at all) only come from a damaged file.
inline double checkedGroupHeight(double v, const char* attribute, const std::string& className)
{
    if (!withinDistanceLimit(v))
        refuseGroupAttribute(className, attribute, mustBeWithinDistanceLimit("height"));
    return v;
}

inline double groupHeightProp(xmlNode* node, const char* attribute, const std::string& className)
{
    return checkedGroupHeight(xmlGetFloatProp(node, attribute), attribute, className);
}

// The same for an attribute an element may lack: `missing` then.
inline double optionalGroupHeightProp(xmlNode* node, const char* attribute, const std::string& className,
                                      double missing)
{
    double v = 0.0;
    try {
        v = xmlGetFloatProp(node, attribute);
    } catch (const XmlPropE&) {
        return missing;
    }
    return checkedGroupHeight(v, attribute, className);
}

// "Tilt" within 3600 degrees either way.
inline double groupTiltProp(xmlNode* node, const std::string& className)
{
    const double tilt = xmlGetFloatProp(node, "Tilt");
    if (!std::isfinite(tilt) || std::fabs(tilt) > 3600.0)
        refuseGroupAttribute(className, "Tilt", "must be an angle within 3600 degrees");
    return tilt;
}

// The configuration the link's "PatchConfIndex" names, of the group's own configuration class
// (`ownTypeOf` gives it, or null), with its index. A group already linked refuses a second link.
// `linkedWording` is the word of the second link's refusal ("all ready", or "already" for the
// types whose text spells it so).
template <class OwnTypeOf>
auto linkedPatchConf(xmlNode* links, bool alreadyLinked, const std::string& className,
                     const std::string& patchConfClass, const char* linkedWording, OwnTypeOf ownTypeOf)
{
    const int index = xmlGetIntProp(links, "PatchConfIndex");
    if (alreadyLinked)
        throw ProjectLoadE("The " + className +
                           " class can not load its data from the xml node because a patch configuration is " +
                           linkedWording + " linked to this instance of " + className);
    PatchConfs* confs = venue != nullptr ? venue->patchConfs : nullptr;
    PatchConf* conf = confs != nullptr ? confs->at(index) : nullptr;
    if (conf == nullptr)
        refuseGroupAttribute(className, "PatchConfIndex",
                             std::to_string(index) + " names no patch configuration of the project");
    auto* typed = ownTypeOf(conf);
    if (typed == nullptr)
        refuseGroupAttribute(className, "PatchConfIndex",
                             std::to_string(index) + " names a " + conf->getClassType() + ", not a " + patchConfClass);
    return std::pair{typed, index};
}

// The element's parts, its link's configuration (as linkedPatchConf finds it) first handed to
// `bind` (link, configuration, index) before anything else of the element is read.
template <class OwnTypeOf, class Bind>
GroupElementParts linkedGroupElement(xmlNode* node, bool alreadyLinked, const std::string& className,
                                     const std::string& patchConfClass, const char* linkedWording, OwnTypeOf ownTypeOf,
                                     Bind bind)
{
    const GroupElementParts parts = groupElementParts(node, className);
    if (parts.links != nullptr) {
        const auto [typed, index] =
            linkedPatchConf(parts.links, alreadyLinked, className, patchConfClass, linkedWording, ownTypeOf);
        bind(parts.links, typed, index);
    }
    return parts;
}

// The coverage-start backups a 2D project keeps with each group, as attributes in order; none
// outside a 2D project.
inline void writeCoverageStartBackups(xmlNode* node, const double (&backups)[3])
{
    if (!in2DProject())
        return;
    xmlSetFloatProp(node, "CovStartBk0", backups[0]);
    xmlSetFloatProp(node, "CovStartBk1", backups[1]);
    xmlSetFloatProp(node, "CovStartBk2", backups[2]);
}

// Read in order: the first that is no height is refused (ProjectLoadE), the earlier ones are taken.
inline void readCoverageStartBackups(xmlNode* node, const std::string& className, double (&backups)[3])
{
    backups[0] = groupHeightProp(node, "CovStartBk0", className);
    backups[1] = groupHeightProp(node, "CovStartBk1", className);
    backups[2] = groupHeightProp(node, "CovStartBk2", className);
}

// "GridPosition" as read: front or rear, anything else a damaged file.
inline void checkGridPositionCode(char position, const std::string& className)
{
    if (position != 'f' && position != 'r')
        refuseGroupAttribute(className, "GridPosition",
                             "holds the code " + std::to_string(static_cast<unsigned char>(position)) +
                                 "; it must be 102 (front) or 114 (rear)");
}

// The group's heights and, in a 2D project, its coverage-start backups, each refused when it is no
// height.
inline void readGroupHeights(SpeakerGroup& group, xmlNode* node, const std::string& className)
{
    group.setMaxHeight(groupHeightProp(node, "MaxHeight", className));
    group.setMinHeight(groupHeightProp(node, "MinHeight", className));
    if (in2DProject())
        readCoverageStartBackups(node, className, group.covStartBk);
}

// A copy from an element takes the backups up to the first it can not read.
inline void copyCoverageStartBackups(xmlNode* node, const std::string& className, double (&backups)[3])
{
    if (!in2DProject())
        return;
    try {
        readCoverageStartBackups(node, className, backups);
    } catch (const RecoverableException&) {
    }
}

// The "Cabinets" child: each cabinet's element with its class as "Type".
inline void writeCabinetElements(xmlNode* node, const std::vector<Cabinet*>& cabinets)
{
    xmlNode* list = xmlNewChild(node, nullptr, xmlElementName("Cabinets"), nullptr);
    for (Cabinet* c : cabinets) {
        xmlNode* child = c->createXmlNode();
        xmlAddChild(list, child);
        xmlSetStrProp(child, "Type", c->getClassType());
    }
}

// The "PatchConfLinks" child naming the configuration's "PatchConfIndex"; none (null) for a
// configuration outside the venue's list, which has no index a file could name.
inline xmlNode* writePatchConfLink(xmlNode* node, PatchConf* conf)
{
    PatchConfs* confs = venue != nullptr ? venue->patchConfs : nullptr;
    const int index = (conf != nullptr && confs != nullptr) ? confs->getIndexOf(conf) : -1;
    if (index < 0)
        return nullptr;
    xmlNode* link = xmlNewChild(node, nullptr, xmlElementName("PatchConfLinks"), nullptr);
    xmlSetIntProp(link, "PatchConfIndex", index);
    return link;
}

// The cabinets' elements by their "CabinetIndex": every index is checked before any cabinet takes its
// values; one that names no cabinet of the `kind` ("array", "stack") is refused.
inline void loadCabinetElements(SpeakerGroup& group, xmlNode* cabinetsNode, const std::string& className,
                                const char* kind)
{
    for (xmlNode* child : XmlElements(cabinetsNode)) {
        const int index = xmlGetIntProp(child, "CabinetIndex");
        if (group.cabinetAt(index) == nullptr)
            refuseGroupAttribute(className, "CabinetIndex",
                                 std::to_string(index) + " names no cabinet of the " + kind + " (0 to " +
                                     std::to_string(group.cabinetsSize() - 1) + ")");
    }
    for (xmlNode* child : XmlElements(cabinetsNode))
        group.cabinetAt(xmlGetIntProp(child, "CabinetIndex"))->loadFromXml(child);
}
