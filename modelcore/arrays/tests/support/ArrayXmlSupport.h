#pragma once
// Reading and editing an array's project-file element in the tests: its children, its cabinets'
// elements, an owning handle, and the array made and attached as the project loader does it.

#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <libxml/tree.h>

#include <basetools/RecoverableException.h>
#include <modelcore/PatchConfs.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

using Node = XmlNodePtr;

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

// `load` must fail with ProjectLoadE, its text holding `named`.
inline void expectLoadFails(const std::function<void()>& load, const std::string& named)
{
    try {
        load();
        ADD_FAILURE() << "accepted";
    } catch (const ProjectLoadE& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(named), std::string::npos) << text;
    }
}

// The names of the element's last `n` attributes, in their order.
inline std::vector<std::string> lastAttributes(xmlNode* node, std::size_t n)
{
    std::vector<std::string> order;
    for (xmlAttr* p = node->properties; p != nullptr; p = p->next)
        order.emplace_back(reinterpret_cast<const char*>(p->name));
    EXPECT_GE(order.size(), n);
    return std::vector<std::string>(order.end() - static_cast<long>(std::min(n, order.size())), order.end());
}

// An edit of an array's element that the load must refuse, with the text the error must contain.
template <class Fixture>
struct BadCase {
    const char* name;
    std::function<void(xmlNode*, Fixture&)> edit;
    std::string named;
};

template <class Fixture>
std::string badCaseName(const ::testing::TestParamInfo<BadCase<Fixture>>& info)
{
    return info.param.name;
}

// The refusals every array on the lifting-bar grids shares: a foreign element name, the rigging
// codes the calculator can not take, and a configuration link that names nothing or another array's.
template <class Fixture>
std::vector<BadCase<Fixture>> liftingBarBadCases(const std::string& arrayClass, std::vector<BadCase<Fixture>> own)
{
    std::vector<BadCase<Fixture>> cases = {
        {"ForeignName", [](xmlNode* n, Fixture&) { xmlNodeSetName(n, X("Speaker")); },
         "The " + arrayClass + " class can not load its data from the specified xml node"},
        {"GridTypeLowCost", [](xmlNode* n, Fixture&) { xmlSetProp(n, X("GridType"), X("108")); }, "GridType"},
        {"GridPositionMiddle", [](xmlNode* n, Fixture&) { xmlSetProp(n, X("GridPosition"), X("109")); },
         "GridPosition"},
        {"BarPositionUnknown", [](xmlNode* n, Fixture&) { xmlSetProp(n, X("LiftingBarPosition"), X("x")); },
         "LiftingBarPosition"},
        {"BarPositionUnknownCode", [](xmlNode* n, Fixture&) { xmlSetProp(n, X("LiftingBarPosition"), X("120")); },
         "LiftingBarPosition"},
        {"ThreePickPoints", [](xmlNode* n, Fixture&) { xmlSetProp(n, X("LiftingBarPickPointsNo"), X("3")); },
         "LiftingBarPickPointsNo"},
        {"NoSuchConfiguration",
         [](xmlNode* n, Fixture&) {
             xmlNode* link = xmlNewChild(n, nullptr, X("PatchConfLinks"), nullptr);
             xmlSetIntProp(link, "PatchConfIndex", 7);
         },
         "PatchConfIndex"},
        {"ConfigurationOfAnotherArray",
         [](xmlNode* n, Fixture& f) {
             xmlNode* link = xmlNewChild(n, nullptr, X("PatchConfLinks"), nullptr);
             xmlSetIntProp(link, "PatchConfIndex", venue->patchConfs->getIndexOf(f.array->ownPatchConf));
         },
         "PatchConfIndex"},
    };
    cases.insert(cases.begin(), own.begin(), own.end());
    return cases;
}

// An array that has its configuration already must refuse a second link before loading anything,
// keeping its maximum height.
template <class ArrayT>
void expectSecondLinkRefused(ArrayT& a)
{
    const double maxHeight = a.getMaxHeight();
    Node node(a.createXmlNode());
    xmlSetStrProp(node.get(), "Type", a.getClassType());
    xmlSetFloatProp(node.get(), "MaxHeight", maxHeight - 7.0);
    const std::string type = a.getClassType();
    expectLoadFails([&] { a.loadFromXml(node.get()); },
                    "The " + type + " class can not load its data from the xml node because a patch configuration "
                                    "is all ready linked to this instance of " + type);
    EXPECT_EQ(a.getMaxHeight(), maxHeight);
}

} // namespace array_xml_test
