#pragma once
// What every speaker-group class checks first when it reads its element: that it is a group element
// of its own class (else ProjectLoadE with the class's message), and where its cabinets and its
// patch-configuration link stand.

#include <modelcore/SpeakerGroup.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <libxml/tree.h>

#include <string>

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
