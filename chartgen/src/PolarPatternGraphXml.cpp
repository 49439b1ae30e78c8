/*
 * Converts the polar pattern graph's curve sets to and from an XML element. The graph_xml helpers
 * walk the sets and slots, while the code here supplies the fields of one curve, so the attribute
 * names must match in both directions. Loading fills a local array and replaces results only at
 * the end.
 */
#include <chartgen/PolarPatternGraph.h>

#include "GraphXmlText.h"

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

[[noreturn]] void refuse(const std::string& what) { graph_xml::refuse(elementName, what); }

} // namespace

xmlNode* PolarPatternGraph::createXmlNode() const
{
    // The guard holds the node until release() hands it to the caller, so an exception while the
    // curves are written does not leak it.
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(elementName)));
    graph_xml::writeCurves(elementName, node.get(), results, "Slot", [](xmlNode* child, const Curve& c) {
        xmlSetFloatProp(child, "Frequency", c.frequency);
        xmlSetStrProp(child, "Label", c.label);
        xmlSetStrProp(child, "Smoothing", c.smoothingLabel);
        xmlSetFloatProp(child, "ReferenceLevel", c.referenceLevel);
        xmlSetStrProp(child, "Relative", graph_xml::valuesText(c.relative));
        xmlSetStrProp(child, "Absolute", graph_xml::valuesText(c.absolute));
    });
    return node.release();
}

void PolarPatternGraph::loadFromXml(xmlNode* node)
{
    graph_xml::requireElement(elementName, node);
    std::array<Slots, 1 + memoriesNo> read;
    for (xmlNode* child : XmlElements(node)) {
        Curve& c = graph_xml::readCurve(elementName, child, read, "Slot", "slot");
        c.frequency = xmlGetFloatProp(child, "Frequency");
        c.label = xmlGetStrProp(child, "Label");
        c.smoothingLabel = xmlGetStrProp(child, "Smoothing");
        c.referenceLevel = xmlGetFloatProp(child, "ReferenceLevel");
        c.relative = graph_xml::parseValues(elementName, xmlGetStrProp(child, "Relative"), anglesNo, "a curve", "values");
        c.absolute = graph_xml::parseValues(elementName, xmlGetStrProp(child, "Absolute"), anglesNo, "a curve", "values");
        // Both lists need exactly anglesNo levels: 180 relative levels with 181 absolute ones
        // refuse the whole element.
        if (c.relative.size() != anglesNo || c.absolute.size() != anglesNo)
            refuse("a curve must hold " + std::to_string(anglesNo) + " levels");
    }
    // Reached only when no curve was refused; until here the graph still holds its former curves.
    results = std::move(read);
}
