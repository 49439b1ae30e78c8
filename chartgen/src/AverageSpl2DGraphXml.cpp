/*
 * Saves the band-average graph to its project file element and restores it. Writing stores the
 * settings and then one Result element per set result, with its three areas. Reading fills a
 * separate graph, checks sizes, area numbers, names, spacings and repeats on the way, and replaces
 * this graph in one move at the end. Both directions use the same result names and the same "nan"
 * marking for steps without a level, so a change to one side needs its counterpart on the other.
 */
#include <chartgen/AverageSpl2DGraph.h>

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
//   <AverageSpl2DGraph Width Height TextDpi MinDist MaxDist MinAmpl MaxAmpl AmplDistance DistDistance
//                      CovStart CovStop CovStartArea CovStopArea InputLevel Shown="Current|A|B|C" Order="0,1,2">
//     <Result Name="Current|A|B|C" MinAmplIndex MaxAmplIndex>
//       <Area Index Color Levels="87.5,nan,86"/> ...   (one level per 1 m step, nan where the area has none)
//     </Result> ...
//   </AverageSpl2DGraph>

namespace {

constexpr const char* elementName = "AverageSpl2DGraph";
constexpr const auto& resultNames = graph_xml::resultNames;

// Marked as not returning, which is why resultIndexOf can end with this call and have no return
// after it.
[[noreturn]] void refuse(const std::string& what) { graph_xml::refuse(elementName, what); }
xmlNode* newChild(xmlNode* parent, const char* name) { return graph_xml::newChild(elementName, parent, name); }

// A step marked as empty is written as nan whatever number it still carries: {true, 87.5}, {false,
// 3}, {true, 86} becomes 87.5, nan, 86, and the 3 is not kept.
std::string levelsText(const AverageSpl2DGraph::AreaLevels& levels)
{
    return graph_xml::levelsText(levels.size(), [&](std::size_t i) {
        return levels[i].first ? levels[i].second : std::nan("");
    });
}

AverageSpl2DGraph::AreaLevels levelsOf(const std::string& text)
{
    AverageSpl2DGraph::AreaLevels levels;
    graph_xml::parseLevels(elementName, text, AverageSpl2DGraph::maxStepsPerArea, "an area", "steps",
                           [&](bool has, double v) { levels.emplace_back(has, v); });
    return levels;
}

// The name comes from the file and may be very long, so the message quotes at most 40 characters
// of it.
int resultIndexOf(const std::string& name)
{
    const int i = graph_xml::resultIndex(name);
    if (i >= 0)
        return i;
    refuse("there is no result \"" + name.substr(0, 40) + "\"");
}

// Both ends are allowed: the coverage areas are read with -1 to areasNo - 1, where -1 stands for
// no area.
int boundedInt(xmlNode* node, const char* attribute, int lo, int hi)
{
    const int v = xmlGetIntProp(node, attribute);
    if (v < lo || v > hi)
        refuse(std::string("attribute ") + attribute + " " + std::to_string(v) + " is not from " + std::to_string(lo) +
               " to " + std::to_string(hi));
    return v;
}

} // namespace

void AverageSpl2DGraph::writeToXmlNode(xmlNode* parent) const
{
    xmlNode* node = graph_xml::newGraphElement(elementName, parent);
    xmlSetIntProp(node, "Width", width);
    xmlSetIntProp(node, "Height", height);
    xmlSetIntProp(node, "TextDpi", textDpi);
    writeAxes(node);
    xmlSetFloatProp(node, "DistDistance", distDistance);
    xmlSetFloatProp(node, "CovStart", covStart);
    xmlSetFloatProp(node, "CovStop", covStop);
    xmlSetIntProp(node, "CovStartArea", covStartArea);
    xmlSetIntProp(node, "CovStopArea", covStopArea);
    xmlSetFloatProp(node, "InputLevel", inputLevel);
    xmlSetStrProp(node, "Shown", resultNames[shown]);
    xmlSetStrProp(node, "Order",
                  std::to_string(order[0]) + "," + std::to_string(order[1]) + "," + std::to_string(order[2]));
    // Index 0 is the current result and 1 to 3 are the memories, matching resultNames. Unset
    // results are skipped, and since reading starts from a new graph, a missing element comes back
    // as unset.
    for (int k = 0; k < 4; ++k) {
        const Result& r = results[static_cast<std::size_t>(k)];
        if (!r.set)
            continue;
        xmlNode* resultNode = newChild(node, "Result");
        xmlSetStrProp(resultNode, "Name", resultNames[k]);
        xmlSetIntProp(resultNode, "MinAmplIndex", r.minRow);
        xmlSetIntProp(resultNode, "MaxAmplIndex", r.maxRow);
        for (int a = 0; a < areasNo; ++a) {
            xmlNode* area = newChild(resultNode, "Area");
            xmlSetIntProp(area, "Index", a);
            xmlSetUnsigIntProp(area, "Color", r.colors[static_cast<std::size_t>(a)]);
            xmlSetStrProp(area, "Levels", levelsText(r.areas[static_cast<std::size_t>(a)]));
        }
    }
}

void AverageSpl2DGraph::readFromXmlNode(xmlNode* node)
{
    xmlNode* graph = graph_xml::graphElement(elementName, node);

    // Read into a copy, so that a refused element leaves the graph as it was.
    AverageSpl2DGraph read;
    read.width = boundedInt(graph, "Width", 1, maxSide);
    read.height = boundedInt(graph, "Height", 1, maxSide);
    read.textDpi = boundedInt(graph, "TextDpi", 1, maxSide);
    read.readAxes(graph);
    read.distDistance = xmlGetFloatProp(graph, "DistDistance");
    // Written as negated comparisons so that NaN is refused too. draw divides by both spacings and
    // doubles them, which needs a positive start.
    if (!(read.amplDistance > 0.0) || !(read.distDistance > 0.0))
        refuse("the grid spacings AmplDistance and DistDistance must be positive");
    read.covStart = xmlGetFloatProp(graph, "CovStart");
    read.covStop = xmlGetFloatProp(graph, "CovStop");
    read.covStartArea = boundedInt(graph, "CovStartArea", -1, areasNo - 1);
    read.covStopArea = boundedInt(graph, "CovStopArea", -1, areasNo - 1);
    read.inputLevel = xmlGetFloatProp(graph, "InputLevel");
    // The name has to be a known one, but its result may be absent from the file; hasPicture is
    // then false after loading.
    read.shown = resultIndexOf(xmlGetStrProp(graph, "Shown"));
    const std::string orderText = xmlGetStrProp(graph, "Order");
    std::array<int, areasNo> order{};
    std::array<bool, areasNo> named{};
    std::size_t start = 0;
    // Takes one number per turn, up to the next comma or the end of the text. For "2,0,1" the
    // parts start at 0, 2 and 4 and give the areas 2, 0 and 1. from_chars skips no blanks and the
    // number must fill its part, so "0, 1,2" is refused, as are "0,1" for its missing part and
    // "0,1,2," for its extra comma. The range test on `a` stands before named[a] because it guards
    // that index.
    for (int i = 0; i < areasNo; ++i) {
        const std::size_t end = std::min(orderText.find(',', start), orderText.size());
        int a = -1;
        const auto r = std::from_chars(orderText.data() + start, orderText.data() + end, a);
        if (r.ec != std::errc() || r.ptr != orderText.data() + end || a < 0 || a >= areasNo || named[a] ||
            (i < areasNo - 1 && end == orderText.size()) || (i == areasNo - 1 && end != orderText.size()))
            refuse("attribute Order \"" + orderText.substr(0, 40) + "\" does not name the areas 0, 1 and 2 once each");
        named[static_cast<std::size_t>(a)] = true;
        order[static_cast<std::size_t>(i)] = a;
        start = end + 1;
    }
    read.order = order;

    // Results may come in any order, but a second one of the same name is refused instead of
    // overwriting the first.
    bool seen[4] = {false, false, false, false};
    for (xmlNode* resultNode : XmlElements(graph, "Result")) {
        const int k = resultIndexOf(xmlGetStrProp(resultNode, "Name"));
        if (seen[k])
            refuse(std::string("result ") + resultNames[k] + " appears twice");
        seen[k] = true;
        // Filled in place within the separate graph. An area with no element of its own keeps its
        // initial colour and an empty list of levels.
        Result& r = read.results[static_cast<std::size_t>(k)];
        r.set = true;
        r.minRow = xmlGetIntProp(resultNode, "MinAmplIndex");
        r.maxRow = xmlGetIntProp(resultNode, "MaxAmplIndex");
        bool areaSeen[areasNo] = {};
        for (xmlNode* area : XmlElements(resultNode, "Area")) {
            const int a = boundedInt(area, "Index", 0, areasNo - 1);
            if (areaSeen[a])
                refuse(std::string("area ") + std::to_string(a) + " of result " + resultNames[k] + " appears twice");
            areaSeen[a] = true;
            // Cut to 24 bits as in setAreaColor, so loaded and set colours have the same range.
            r.colors[static_cast<std::size_t>(a)] = xmlGetUnsigIntProp(area, "Color") & 0xFFFFFFu;
            r.areas[static_cast<std::size_t>(a)] = levelsOf(xmlGetStrProp(area, "Levels"));
        }
    }
    // The colours for the next result are not part of the file, so the present ones are carried
    // over; otherwise the move below would reset them to their initial values.
    read.nextColors = nextColors;
    *this = std::move(read);
}
