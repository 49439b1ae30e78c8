#pragma once
// What the graphs' project-file elements share: their two kinds of refusal, adding a child, finding the
// graph's element, the curves kept by result and place, and the comma-separated level lists ("nan" where
// there is no level).

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

namespace graph_xml {

// The current result and the three memories, as every graph's element names them.
inline constexpr const char* resultNames[4] = {"Current", "A", "B", "C"};

// The index of a result name, -1 for none.
inline int resultIndex(const std::string& name)
{
    for (int i = 0; i < 4; ++i)
        if (name == resultNames[i])
            return i;
    return -1;
}

// Content that is there and readable but cannot be a graph: the project file is damaged.
[[noreturn]] inline void refuse(const char* element, const std::string& what)
{
    throw ProjectLoadE(std::string(element) + ": " + what);
}

// Content that is missing or unreadable, as the attribute getters report it.
[[noreturn]] inline void unreadable(const char* element, const std::string& what)
{
    throw XmlPropE(std::string(element) + ": " + what);
}

inline xmlNode* newChild(const char* element, xmlNode* parent, const char* name)
{
    xmlNode* child = xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
    if (child == nullptr)
        unreadable(element, std::string("element ") + name + " cannot be added");
    return child;
}

// The child `element` that a graph writes itself into; XmlPropE without a parent.
inline xmlNode* newGraphElement(const char* element, xmlNode* parent)
{
    if (parent == nullptr)
        unreadable(element, "there is no element to write into");
    return newChild(element, parent, element);
}

// The graph's element handed to its reader: `node` itself or its first child of that name; XmlPropE when
// there is neither.
inline xmlNode* graphElement(const char* element, xmlNode* node)
{
    if (node == nullptr)
        unreadable(element, "there is no element to read");
    xmlNode* graph = xmlIsElement(node, element) ? node : xmlFirstElement(node, element);
    if (graph == nullptr)
        unreadable(element, std::string("element ") + reinterpret_cast<const char*>(node->name) + " holds no " +
                                element + " element");
    return graph;
}

// The element a graph that is its own element reads: XmlPropE when it is missing.
inline void requireElement(const char* element, const xmlNode* node)
{
    if (node == nullptr || node->type != XML_ELEMENT_NODE)
        throw XmlPropE(std::string(element) + ": the element is missing");
}

// The curves of a graph that keeps a curve per result and place (its slot, its point), each curve that is
// set as a "Curve" child of `parent` in result and place order: the result's name under "Set", the place
// under `placeAttribute`, then what write(child, curve) adds.
template <class Results, class Write>
void writeCurves(const char* element, xmlNode* parent, const Results& results, const char* placeAttribute,
                 Write write)
{
    for (std::size_t r = 0; r < results.size(); ++r) {
        for (std::size_t place = 0; place < results[r].size(); ++place) {
            const auto& curve = results[r][place];
            if (!curve.set)
                continue;
            xmlNode* child = newChild(element, parent, "Curve");
            xmlSetStrProp(child, "Set", resultNames[r]);
            xmlSetIntProp(child, placeAttribute, static_cast<int>(place));
            write(child, curve);
        }
    }
}

// The curve of `read` (per result, an array of places whose curves have a `set` flag) that a child of the
// graph's element names, marked as read. Refuses a child other than "Curve", a set or a place that is none
// and a curve given twice; `place` is the place's word in the refusals ("slot").
template <class Results>
auto& readCurve(const char* element, xmlNode* child, Results& read, const char* placeAttribute,
                const char* place)
{
    if (!xmlIsElement(child, "Curve"))
        refuse(element, "unknown part \"" + std::string(reinterpret_cast<const char*>(child->name)) + "\"");
    const std::string set = xmlGetStrProp(child, "Set");
    const int found = resultIndex(set);
    if (found < 0)
        refuse(element, "a curve belongs to no set \"" + set + "\"");
    auto& places = read[static_cast<std::size_t>(found)];
    const int at = xmlGetIntProp(child, placeAttribute);
    if (at < 0 || at >= static_cast<int>(places.size()))
        refuse(element, std::string("a curve has ") + place + " " + std::to_string(at) + ", not 0 to " +
                            std::to_string(places.size() - 1));
    auto& curve = places[static_cast<std::size_t>(at)];
    if (curve.set)
        refuse(element, std::string(place) + " " + std::to_string(at) + " of set " + set + " is given twice");
    curve.set = true;
    return curve;
}

// Levels as the shortest text that reads back to the same double; levelAt(i) gives NaN where there is none.
template <class LevelAt>
std::string levelsText(std::size_t count, LevelAt levelAt)
{
    std::string text;
    char buffer[32];
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        const double v = levelAt(i);
        if (!std::isfinite(v)) {
            text += "nan";
            continue;
        }
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        text.append(buffer, result.ptr);
    }
    return text;
}

// Reads a level list of at most `limit` levels, handing each to add(has, level); an empty piece (an empty
// list, a trailing comma) is no level. `holder` and `unit` name what holds the levels in the refusal.
template <class Add>
void parseLevels(const char* element, const std::string& text, std::size_t limit, const char* holder,
                 const char* unit, Add add)
{
    const auto tooMany = [&](std::size_t n) {
        refuse(element, std::string(holder) + " holds " + std::to_string(n) + " " + unit + ", more than " +
                            std::to_string(limit));
    };
    const std::size_t count = 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
    if (count > limit + 1)
        tooMany(count);
    std::size_t start = 0, read = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string token = text.substr(start, end - start);
        start = end + 1;
        if (token.empty())
            continue;
        ++read;
        if (token == "nan") {
            add(false, 0.0);
            continue;
        }
        double v = 0.0;
        const auto result = std::from_chars(token.data(), token.data() + token.size(), v);
        if (result.ec != std::errc() || result.ptr != token.data() + token.size() || !std::isfinite(v))
            unreadable(element, "level \"" + token.substr(0, 40) + "\" is not a finite number");
        add(true, v);
    }
    if (read > limit)
        tooMany(read);
}

// A curve's values, NaN where a level is missing.
inline std::string valuesText(const std::vector<double>& values)
{
    return levelsText(values.size(), [&](std::size_t i) { return values[i]; });
}

inline std::vector<double> parseValues(const char* element, const std::string& text, std::size_t limit,
                                       const char* holder, const char* unit)
{
    std::vector<double> values;
    parseLevels(element, text, limit, holder, unit,
                [&](bool has, double v) { values.push_back(has ? v : std::nan("")); });
    return values;
}

} // namespace graph_xml
