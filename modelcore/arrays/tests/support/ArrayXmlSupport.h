#pragma once
// Reading and editing an array's project-file element in the tests: its children, its cabinets'
// elements, an owning handle, and the array made and attached as the project loader does it.

#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/XmlProp.h>

#include <libxml/tree.h>

#include <cstring>
#include <memory>

namespace array_xml_test {

inline const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// The first element child of that name, or null.
inline xmlNode* child(xmlNode* node, const char* name)
{
    for (xmlNode* c = node->children; c != nullptr; c = c->next)
        if (c->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(c->name), name) == 0)
            return c;
    return nullptr;
}

// The i-th child of "Cabinets", or null.
inline xmlNode* cabinetElement(xmlNode* node, int i)
{
    int k = 0;
    for (xmlNode* c = child(node, "Cabinets")->children; c != nullptr; c = c->next)
        if (c->type == XML_ELEMENT_NODE && k++ == i)
            return c;
    return nullptr;
}

struct NodeFree {
    void operator()(xmlNode* n) const { xmlFreeNode(n); }
};
using Node = std::unique_ptr<xmlNode, NodeFree>;

// The array's element as the collection writes it ("Type" added), without its configuration link,
// so that a second array can read it.
template <class ArrayT>
Node unlinkedElement(ArrayT& a)
{
    xmlNode* node = a.createXmlNode();
    xmlSetStrProp(node, "Type", a.getClassType());
    if (xmlNode* link = child(node, "PatchConfLinks")) {
        xmlUnlinkNode(link);
        xmlFreeNode(link);
    }
    return Node(node);
}

// A new array of the venue, made and attached as the project loader does, reading `node`.
template <class ArrayT>
ArrayT* loadNew(xmlNode* node)
{
    auto* a = static_cast<ArrayT*>(venue->speakers->create(ArrayT::getCreateType()));
    venue->speakers->appendSub(a);
    a->loadFromXml(node);
    return a;
}

} // namespace array_xml_test
