/*
 * Stores the 2D SPL graph in the project file and reads it back: axes, the current curve set and
 * the three memories with their labels, slots and curves. Only source data is written; the
 * polylines used for drawing are derived again after loading. Reading checks names, indices and
 * counts as it goes and fills a separate graph, which replaces this one in a single move at the
 * end.
 */
#include <chartgen/Spl2dGraph.h>

#include "GraphXmlText.h"

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

// The graph's element in the project file:
//   <Spl2dGraph MinDist MaxDist MinAmpl MaxAmpl AmplDistance>
//     <CurveSet Name="Current|A|B|C" Shown>
//       <Frequency Label/> ...
//       <Slot Index><Curve StartDist EndDist Color Step Values="87.5,86,nan"/> ...</Slot> ...
//     </CurveSet> ...
//   </Spl2dGraph>

namespace {

constexpr const char* elementName = "Spl2dGraph";
constexpr const auto& setNames = graph_xml::resultNames;

[[noreturn]] void refuse(const std::string& what) { graph_xml::refuse(elementName, what); }
xmlNode* newChild(xmlNode* parent, const char* name) { return graph_xml::newChild(elementName, parent, name); }

// Maps a set name to 0 for the current set or 1 to 3 for the memories. An unknown name is refused,
// quoting at most 40 characters so that a damaged file cannot swell the message.
int setIndexOf(const std::string& name)
{
    const int i = graph_xml::resultIndex(name);
    if (i >= 0)
        return i;
    refuse("there is no curve set \"" + name.substr(0, 40) + "\"");
}

} // namespace

void Spl2dGraph::writeToXmlNode(xmlNode* parent) const
{
    xmlNode* node = graph_xml::newGraphElement(elementName, parent);
    writeAxes(node);
    for (int s = 0; s < 4; ++s) {
        const CurveSet& set = s == 0 ? current : memories[static_cast<std::size_t>(s - 1)];
        xmlNode* setNode = newChild(node, "CurveSet");
        xmlSetStrProp(setNode, "Name", setNames[s]);
        // The current set has no visibility flag, so Shown is written for memories alone.
        if (s > 0)
            xmlSetBoolProp(setNode, "Shown", memoryShown[static_cast<std::size_t>(s - 1)]);
        // Labels carry no index: their order in the file is what ties them to the slots.
        for (const std::string& label : set.labels)
            xmlSetStrProp(newChild(setNode, "Frequency"), "Label", label);
        for (int slot = 0; slot < slotsNo; ++slot) {
            const auto& curves = set.slots[static_cast<std::size_t>(slot)];
            // Empty slots are left out, which is why each written one carries its Index.
            if (curves.empty())
                continue;
            xmlNode* slotNode = newChild(setNode, "Slot");
            xmlSetIntProp(slotNode, "Index", slot);
            for (const FuncDataElement& e : curves) {
                xmlNode* curve = newChild(slotNode, "Curve");
                // Distances and step that are not finite are stored as 0, whereas missing levels
                // inside Values stay marked as nan.
                xmlSetFloatProp(curve, "StartDist", std::isfinite(e.startDist) ? e.startDist : 0.0);
                xmlSetFloatProp(curve, "EndDist", std::isfinite(e.endDist) ? e.endDist : 0.0);
                xmlSetUnsigIntProp(curve, "Color", e.color);
                xmlSetFloatProp(curve, "Step", std::isfinite(e.step) ? e.step : 0.0);
                xmlSetStrProp(curve, "Values", graph_xml::valuesText(e.values));
            }
        }
    }
}

void Spl2dGraph::readFromXmlNode(xmlNode* node)
{
    xmlNode* graph = graph_xml::graphElement(elementName, node);

    // Everything is read into a copy first, so that a refused file leaves the graph as it was.
    Spl2dGraph read;
    read.readAxes(graph);
    // A spacing of 0 would keep the grid loop in drawPanel doubling for ever.
    if (read.amplDistance <= 0.0)
        refuse("level spacing AmplDistance " + xmlGetStrProp(graph, "AmplDistance") + " is not positive");

    bool seen[4] = {false, false, false, false};
    for (xmlNode* setNode : XmlElements(graph, "CurveSet")) {
        int s = setIndexOf(xmlGetStrProp(setNode, "Name"));
        // A second set of the same name would append its labels and curves to the first, so it is
        // refused.
        if (seen[s])
            refuse(std::string("curve set ") + setNames[s] + " appears twice");
        seen[s] = true;
        CurveSet& set = s == 0 ? read.current : read.memories[static_cast<std::size_t>(s - 1)];
        if (s > 0)
            read.memoryShown[static_cast<std::size_t>(s - 1)] = xmlGetBoolProp(setNode, "Shown");
        // Starts afresh for each set: slot 2 may appear in both Current and A, but not twice in A.
        bool slotSeen[slotsNo] = {};
        for (xmlNode* child : XmlElements(setNode)) {
            if (xmlIsElement(child, "Frequency")) {
                if (set.labels.size() >= static_cast<std::size_t>(slotsNo))
                    refuse(std::string("curve set ") + setNames[s] + " names more than " + std::to_string(slotsNo) +
                           " frequencies");
                set.labels.push_back(xmlGetStrProp(child, "Label"));
                continue;
            }
            // Other elements are skipped without an error.
            if (!xmlIsElement(child, "Slot"))
                continue;
            int slot = xmlGetIntProp(child, "Index");
            if (slot < 0 || slot >= slotsNo)
                refuse("frequency slot " + std::to_string(slot) + " is not one of 0 to " + std::to_string(slotsNo - 1));
            if (slotSeen[slot])
                refuse("frequency slot " + std::to_string(slot) + " of curve set " + setNames[s] + " appears twice");
            slotSeen[slot] = true;
            auto& curves = set.slots[static_cast<std::size_t>(slot)];
            for (xmlNode* curve : XmlElements(child, "Curve")) {
                // Checked before each curve is parsed, so an oversized slot stops at the limit
                // instead of being read in full.
                if (curves.size() >= maxCurvesPerSlot)
                    refuse("frequency slot " + std::to_string(slot) + " holds more than " +
                           std::to_string(maxCurvesPerSlot) + " curves");
                FuncDataElement e;
                e.startDist = xmlGetFloatProp(curve, "StartDist");
                e.endDist = xmlGetFloatProp(curve, "EndDist");
                e.color = xmlGetUnsigIntProp(curve, "Color");
                e.step = xmlGetFloatProp(curve, "Step");
                // A step of 0 is accepted: pointOffsets then returns nothing, and linesOf spreads
                // the levels evenly between start and end.
                if (e.step < 0.0)
                    refuse("attribute Step " + xmlGetStrProp(curve, "Step") + " of a curve is negative");
                e.values = graph_xml::parseValues(elementName, xmlGetStrProp(curve, "Values"), maxValuesPerCurve, "a curve", "levels");
                curves.push_back(std::move(e));
            }
        }
    }
    // The polylines are not in the file, and hasData and panelSlots look at nothing else, so
    // without this a loaded graph would appear empty.
    read.refresh();
    for (int m = 0; m < memoriesNo; ++m)
        read.memoryLines[static_cast<std::size_t>(m)] = linesOf(read.memories[static_cast<std::size_t>(m)]);
    *this = std::move(read);
}
