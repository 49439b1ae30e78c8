#pragma once
// What every speaker-group class checks first when it reads its element: that it is a group element
// of its own class (else ProjectLoadE with the class's message), and where its cabinets and its
// patch-configuration link stand; the refusals of its attributes and the configuration its link names.

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <libxml/tree.h>

#include <cmath>
#include <string>
#include <utility>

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
inline double groupHeightProp(xmlNode* node, const char* attribute, const std::string& className)
{
    const double v = xmlGetFloatProp(node, attribute);
    if (!SpeakerGroup::withinDistanceLimit(v))
        refuseGroupAttribute(className, attribute, "must be a height within 100 km");
    return v;
}

// The configuration the link's "PatchConfIndex" names, of the group's own configuration class
// (`ownTypeOf` gives it, or null), with its index. A group already linked refuses a second link.
template <class OwnTypeOf>
auto linkedPatchConf(xmlNode* links, bool alreadyLinked, const std::string& className,
                     const std::string& patchConfClass, const std::string& secondLinkText, OwnTypeOf ownTypeOf)
{
    const int index = xmlGetIntProp(links, "PatchConfIndex");
    if (alreadyLinked)
        throw ProjectLoadE(secondLinkText);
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

// The coverage-start backups a 2D project keeps with each group, as attributes in order.
inline void writeCoverageStartBackups(xmlNode* node, const double (&backups)[3])
{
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
