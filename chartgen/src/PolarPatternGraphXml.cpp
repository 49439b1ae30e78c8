#include <chartgen/PolarPatternGraph.h>

#include "GraphXmlText.h"

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <string>

// The graph's element in the project file:
//   <PolarPatternGraph>
//     <Curve Set="Current|A|B|C" Slot="0..3" Frequency Label Smoothing ReferenceLevel
//            Relative="181 levels" Absolute="181 levels"/> ...
//   </PolarPatternGraph>
// one Curve per set curve; what is not listed is unset.

namespace {

constexpr const char* elementName = "PolarPatternGraph";
constexpr const auto& setNames = graph_xml::resultNames;

[[noreturn]] void refuse(const std::string& what) { throw ProjectLoadE(std::string(elementName) + ": " + what); }

} // namespace

xmlNode* PolarPatternGraph::createXmlNode() const
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(elementName)));
    for (std::size_t r = 0; r < results.size(); ++r) {
        for (std::size_t s = 0; s < results[r].size(); ++s) {
            const Curve& c = results[r][s];
            if (!c.set)
                continue;
            xmlNode* child = graph_xml::newChild(elementName, node.get(), "Curve");
            xmlSetStrProp(child, "Set", setNames[r]);
            xmlSetIntProp(child, "Slot", static_cast<int>(s));
            xmlSetFloatProp(child, "Frequency", c.frequency);
            xmlSetStrProp(child, "Label", c.label);
            xmlSetStrProp(child, "Smoothing", c.smoothingLabel);
            xmlSetFloatProp(child, "ReferenceLevel", c.referenceLevel);
            xmlSetStrProp(child, "Relative", graph_xml::valuesText(c.relative));
            xmlSetStrProp(child, "Absolute", graph_xml::valuesText(c.absolute));
        }
    }
    return node.release();
}

void PolarPatternGraph::loadFromXml(xmlNode* node)
{
    if (node == nullptr || node->type != XML_ELEMENT_NODE)
        throw XmlPropE(std::string(elementName) + ": the element is missing");
    std::array<Slots, 1 + memoriesNo> read;
    for (xmlNode* child : XmlElements(node)) {
        if (!xmlIsElement(child, "Curve"))
            refuse("unknown part \"" + std::string(reinterpret_cast<const char*>(child->name)) + "\"");
        const std::string set = xmlGetStrProp(child, "Set");
        const int found = graph_xml::resultIndex(set);
        if (found < 0)
            refuse("a curve belongs to no set \"" + set + "\"");
        const std::size_t r = static_cast<std::size_t>(found);
        const int slot = xmlGetIntProp(child, "Slot");
        if (slot < 0 || slot >= slotsNo)
            refuse("a curve has slot " + std::to_string(slot) + ", not 0 to 3");
        Curve& c = read[r][static_cast<std::size_t>(slot)];
        if (c.set)
            refuse("slot " + std::to_string(slot) + " of set " + set + " is given twice");
        c.set = true;
        c.frequency = xmlGetFloatProp(child, "Frequency");
        c.label = xmlGetStrProp(child, "Label");
        c.smoothingLabel = xmlGetStrProp(child, "Smoothing");
        c.referenceLevel = xmlGetFloatProp(child, "ReferenceLevel");
        c.relative = graph_xml::parseValues(elementName, xmlGetStrProp(child, "Relative"), anglesNo, "a curve", "values");
        c.absolute = graph_xml::parseValues(elementName, xmlGetStrProp(child, "Absolute"), anglesNo, "a curve", "values");
        if (c.relative.size() != anglesNo || c.absolute.size() != anglesNo)
            refuse("a curve must hold " + std::to_string(anglesNo) + " levels");
    }
    results = std::move(read);
}
