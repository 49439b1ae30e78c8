#pragma once

// Shared pieces of the entity-tree XML readers and writers: safe parsing, element walking,
// locale-independent numbers and attribute access. Internal to the library.

#include <orbscene/BasicUnit.h>

#include <basetools/XmlGuards.h>

#include <libxml/tree.h>

#include <memory>
#include <string>

namespace orbxml {

// Largest entity-tree file read; a larger one is refused rather than loaded into memory.
constexpr long long maxFileBytes = 256LL * 1024 * 1024;
// Deepest nesting of entities a reader descends into; deeper branches are counted and skipped.
constexpr int maxEntityDepth = 200;

using DocPtr = XmlDocPtr;

// Parses an entity-tree file (read by the shared safe reader) with blank nodes dropped, no network
// and no external entities. Null when the file is not a readable regular file, is too large, is
// empty or is not well-formed XML.
DocPtr parseFile(const char* file);

// Writes the document indented through the shared atomic writer, so that a failed save leaves the
// old file as it was. 0 on success, 1 on failure.
int saveFile(xmlDoc* doc, const char* file);

// Attribute readers: true and `out` set when the attribute is present and valid; false, with
// `out` unchanged, when it is missing or not a number (numbers: the first whitespace-separated
// word must be a whole decimal number; doubles must be finite).
bool readString(xmlNode* n, const char* attr, std::string& out);
bool readInt(xmlNode* n, const char* attr, int& out);
bool readDouble(xmlNode* n, const char* attr, double& out);
bool readFloat(xmlNode* n, const char* attr, float& out);

// Attribute writers, for attributes not yet on the element. Integers in decimal, doubles and floats
// in the shortest text that reads back exactly. Text that XML cannot hold (control characters,
// broken UTF-8) is written as '?', so that every written file can be read back.
void setString(xmlNode* n, const char* attr, const std::string& v);
void setInt(xmlNode* n, const char* attr, int v);
void setDouble(xmlNode* n, const char* attr, double v);
// A float in the shortest text that reads back to the same float.
void setFloat(xmlNode* n, const char* attr, float v);

xmlNode* newNode(const char* name);

// A version 1.0 document with a name dictionary, for writing.
DocPtr newDocument();

// While it lives, new nodes of this thread belong to `doc` (and share its name dictionary), so
// that building a large tree costs no second pass to hand the nodes to the document.
class BuildScope {
public:
    explicit BuildScope(xmlDoc* doc);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    xmlDoc* previous_;
};
xmlNode* addChild(xmlNode* parent, xmlNode* child);

// The attributes "name", "id" and "type" every unit element starts with.
template <class U>
void setIdentity(xmlNode* n, const U& unit, bool withType = true)
{
    setString(n, "name", unit.name);
    setInt(n, "id", unit.ID);
    if (withType)
        setInt(n, "type", unit.type);
}

// Name and type of a unit element; one problem per missing or invalid attribute.
template <class U>
int readNameAndType(xmlNode* n, U& unit)
{
    int problems = 0;
    if (!readString(n, "name", unit.name))
        ++problems;
    if (!readInt(n, "type", unit.type))
        ++problems;
    return problems;
}

// The "arbdata" element of a unit's named numbers.
template <class U>
xmlNode* createArbDataNode(const U& unit)
{
    xmlNode* node = newNode("arbdata");
    for (const arbData& d : unit.arbDataList) {
        xmlNode* dn = addChild(node, newNode("datanode"));
        setString(dn, "string", d.text);
        setDouble(dn, "double", d.value);
    }
    return node;
}

// Reads an "arbdata" element: child k, whatever its name, is named number k.
template <class U>
int loadArbData(xmlNode* node, U& unit)
{
    if (!xmlIsElement(node, "arbdata"))
        return 1;
    int problems = 0;
    int k = 0;
    for (xmlNode* c : XmlElements(node)) {
        std::string text;
        double value = 0.0;
        if (static_cast<std::size_t>(k) >= unit.arbDataList.size())
            unit.setDataDouble(k, 0.0);
        if (readString(c, "string", text))
            unit.setDataString(k, text);
        else
            ++problems;
        if (readDouble(c, "double", value))
            unit.setDataDouble(k, value);
        else
            ++problems;
        ++k;
    }
    return problems;
}

// Nesting depth of the entity reader on this thread, held while one level is read.
class DepthGuard {
public:
    DepthGuard();
    ~DepthGuard();
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    bool tooDeep() const;
};

} // namespace orbxml
