/*
 * Supplies the XML layer for entity trees: parsing and saving files, reading and writing
 * attributes, and the vertex, coordsys and poly2d elements. To write, a document is made and a
 * BuildScope names it as the owner of new nodes; the createXmlNode methods then build the elements
 * and saveFile stores the result. To read, parseFile yields a document whose elements the
 * loadFromXml methods go through, counting bad attributes as problems instead of stopping at them.
 */
#include "EntityTreeXml.h"

#include <orbscene/CoordSystem.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/vertex.h>

#include <basetools/AtomicFile.h>
#include <basetools/SafeFileRead.h>

#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlsave.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace orbxml {

namespace {


bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The first whitespace-separated word of a text, without a leading '+'.
std::string_view firstWord(const char* text)
{
    std::string_view s(text);
    std::size_t b = 0;
    while (b < s.size() && isXmlSpace(s[b]))
        ++b;
    std::size_t e = b;
    while (e < s.size() && !isXmlSpace(s[e]))
        ++e;
    std::string_view w = s.substr(b, e - b);
    // from_chars accepts no leading plus, so "+5" becomes "5". "+-5" and a lone "+" stay whole and
    // fail later as numbers.
    if (w.size() > 1 && w[0] == '+' && w[1] != '-')
        w.remove_prefix(1);
    return w;
}

// Length of the valid UTF-8 sequence of an XML character at s[i], or 0 when there is none.
std::size_t xmlCharLength(const std::string& s, std::size_t i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80)
        return (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') ? 1 : 0;
    std::size_t n = 0;
    unsigned cp = 0;
    // The lead byte gives the length and the first bits; each further byte adds six. C3 A9 gives
    // 3, then 3 * 64 + 0x29 = 0xE9.
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // which is below 0x80, so this overlong form is refused.
    static const unsigned minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
        return 0;
    return n;
}

std::string xmlSafe(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = xmlCharLength(s, i);
        if (n == 0) {
            out.push_back('?');
            ++i;
        } else {
            out.append(s, i, n);
            i += n;
        }
    }
    return out;
}

thread_local int entityDepth = 0;

} // namespace

DocPtr parseFile(const char* file)
{
    if (file == nullptr)
        return nullptr;
    std::string text;
    try {
        text = readRegularFile(file, static_cast<std::size_t>(maxFileBytes));
    } catch (const FileReadE&) {
        return nullptr;
    }
    if (text.empty())
        return nullptr;
    // No XML_PARSE_NOENT, DTDLOAD or HUGE: external entities stay unloaded, libxml2's depth and
    // entity-amplification limits stay on.
    const int options = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    return DocPtr(parseXmlBytes(nullptr, text, std::string(), options));
}

int saveFile(xmlDoc* doc, const char* file)
{
    if (doc == nullptr || file == nullptr || *file == '\0')
        return 1;
    try {
        AtomicFileWriter writer(file, 0666);
        xmlOutputBuffer* out = xmlOutputBufferCreateFd(writer.fd(), nullptr);
        // Closes the buffer (not the descriptor) and reports any write error.
        if (out == nullptr || xmlSaveFormatFileTo(out, doc, nullptr, 1) < 0)
            return 1;
        writer.commit();
        return 0;
    } catch (const FileWriteE&) {
        return 1;
    }
}

namespace {

// The value of an attribute (any namespace, as xmlGetProp matches), or null when it is missing.
// A plain text value is read in place; anything else (entity references) is copied into `holder`.
const char* attributeText(xmlNode* n, const char* attr, XmlString& holder)
{
    if (n == nullptr || n->type != XML_ELEMENT_NODE)
        return nullptr;
    for (xmlAttr* a = n->properties; a != nullptr; a = a->next) {
        if (a->name == nullptr || std::strcmp(reinterpret_cast<const char*>(a->name), attr) != 0)
            continue;
        xmlNode* c = a->children;
        if (c == nullptr)
            return "";
        if (c->next == nullptr && c->type == XML_TEXT_NODE && c->content != nullptr)
            return reinterpret_cast<const char*>(c->content);
        // The copy belongs to holder, so the caller must keep holder alive while it uses the
        // pointer; text returned in place lives as long as the tree leaves it unchanged.
        holder.reset(xmlNodeListGetString(n->doc, c, 1));
        return holder ? reinterpret_cast<const char*>(holder.get()) : "";
    }
    return nullptr;
}

} // namespace

bool readString(xmlNode* n, const char* attr, std::string& out)
{
    XmlString holder;
    const char* v = attributeText(n, attr, holder);
    if (v == nullptr)
        return false;
    out = v;
    return true;
}

bool readInt(xmlNode* n, const char* attr, int& out)
{
    XmlString holder;
    const char* v = attributeText(n, attr, holder);
    if (v == nullptr)
        return false;
    std::string_view w = firstWord(v);
    int value = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value, 10);
    // The number must fill the whole word: "12 m" gives 12, but "12m" stops early and "2147483648"
    // overflows an int, so both fail.
    if (w.empty() || ec != std::errc() || end != w.data() + w.size())
        return false;
    out = value;
    return true;
}

bool readDouble(xmlNode* n, const char* attr, double& out)
{
    XmlString holder;
    const char* v = attributeText(n, attr, holder);
    if (v == nullptr)
        return false;
    std::string_view w = firstWord(v);
    double value = 0.0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value, std::chars_format::general);
    // from_chars also takes "inf" and "nan", which isfinite turns away; "1e999" is already out of
    // range, and "0,5" stops at the comma.
    if (w.empty() || ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool readFloat(xmlNode* n, const char* attr, float& out)
{
    XmlString holder;
    const char* v = attributeText(n, attr, holder);
    if (v == nullptr)
        return false;
    std::string_view w = firstWord(v);
    float value = 0.0f;
    // Parsed directly as a float, which avoids rounding twice through a double; "1e39" is too
    // large for a float and fails.
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value, std::chars_format::general);
    if (w.empty() || ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

namespace {

// The attributes are new on a new element, so no search for an old value is needed.
void addAttribute(xmlNode* n, const char* attr, const char* value)
{
    if (n != nullptr)
        xmlNewProp(n, reinterpret_cast<const xmlChar*>(attr), reinterpret_cast<const xmlChar*>(value));
}

bool plainAscii(const std::string& s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

void setString(xmlNode* n, const char* attr, const std::string& v)
{
    // Plain text needs no cleaned copy. Tabs, line breaks and valid UTF-8 go through xmlSafe and
    // come out unchanged.
    if (plainAscii(v))
        addAttribute(n, attr, v.c_str());
    else
        addAttribute(n, attr, xmlSafe(v).c_str());
}

void setInt(xmlNode* n, const char* attr, int v)
{
    char buf[16];
    // to_chars writes no terminator, so one byte is held back for it. The longest int,
    // -2147483648, takes 11 characters.
    auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
    *res.ptr = '\0';
    addAttribute(n, attr, buf);
}

void setFloat(xmlNode* n, const char* attr, float v)
{
    char buf[32];
    // The float overload matters: 0.1f is written as 0.1, where a widened double would give
    // 0.10000000149011612.
    auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
    *res.ptr = '\0';
    addAttribute(n, attr, buf);
}

void setDouble(xmlNode* n, const char* attr, double v)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
    *res.ptr = '\0';
    addAttribute(n, attr, buf);
}

namespace {

thread_local xmlDoc* documentBeingBuilt = nullptr;

} // namespace

xmlNode* newNode(const char* name)
{
    return xmlNewDocNode(documentBeingBuilt, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
}

// Remembers the document in use before, so that nested scopes can restore it. They must end in
// reverse order, and doc must stay alive while nodes are made under it.
BuildScope::BuildScope(xmlDoc* doc) : previous_(documentBeingBuilt)
{
    documentBeingBuilt = doc;
}

BuildScope::~BuildScope()
{
    documentBeingBuilt = previous_;
}

DocPtr newDocument()
{
    // The dictionary has to be in place before the first node, since a name is shared or copied
    // when its node is created. Freeing the document releases it.
    DocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    // Element and attribute names shared through one dictionary rather than copied per node.
    if (doc)
        doc->dict = xmlDictCreate();
    return doc;
}

// Returns the child, so a new element can be made, attached and kept in one expression. Pass
// elements, not text: xmlAddChild may merge a text node into its neighbour and free it.
xmlNode* addChild(xmlNode* parent, xmlNode* child)
{
    if (parent != nullptr && child != nullptr)
        xmlAddChild(parent, child);
    return child;
}

DepthGuard::DepthGuard()
{
    ++entityDepth;
}

DepthGuard::~DepthGuard()
{
    --entityDepth;
}

bool DepthGuard::tooDeep() const
{
    // The level being read is already counted, so the 200th nested entity is read and the 201st
    // refused.
    return entityDepth > maxEntityDepth;
}

} // namespace orbxml

using namespace orbxml;

// Pool vertex --------------------------------------------------------------

xmlNode* vertex::createXmlNode()
{
    xmlNode* node = newNode("vertex");
    setIdentity(node, *this, false);
    setDouble(node, "x_coord", x);
    setDouble(node, "y_coord", y);
    setDouble(node, "z_coord", z);
    return node;
}

int vertex::loadFromXml(xmlNode* node)
{
    if (!xmlIsElement(node, "vertex"))
        return 1;
    int problems = 0;
    problems += !readString(node, "name", name);
    problems += !readDouble(node, "x_coord", x);
    problems += !readDouble(node, "y_coord", y);
    problems += !readDouble(node, "z_coord", z);
    return problems;
}

// Coordinate system ----------------------------------------------------------

xmlNode* CoordSystem::createXmlNode()
{
    xmlNode* node = newNode("coordsys");
    // Axes are stored as end points, not directions: with the centre at (5, 0, 0), an x axis of
    // length 1 along x has xx = 6. Their starts are not stored, as the loader puts them at the
    // centre.
    setDouble(node, "cx", center->x);
    setDouble(node, "cy", center->y);
    setDouble(node, "cz", center->z);
    setDouble(node, "xx", xAxis.end->x);
    setDouble(node, "xy", xAxis.end->y);
    setDouble(node, "xz", xAxis.end->z);
    setDouble(node, "yx", yAxis.end->x);
    setDouble(node, "yy", yAxis.end->y);
    setDouble(node, "yz", yAxis.end->z);
    setDouble(node, "zx", zAxis.end->x);
    setDouble(node, "zy", zAxis.end->y);
    setDouble(node, "zz", zAxis.end->z);
    return node;
}

int CoordSystem::loadFromXml(xmlNode* node)
{
    if (!xmlIsElement(node, "coordsys"))
        return 1;
    int problems = 0;
    // Starting from the present values, a missing attribute leaves its coordinate alone and only
    // counts as a problem.
    double c[3] = {center->x, center->y, center->z};
    problems += !readDouble(node, "cx", c[0]);
    problems += !readDouble(node, "cy", c[1]);
    problems += !readDouble(node, "cz", c[2]);
    AdvancedVektor* axes[3] = {&xAxis, &yAxis, &zAxis};
    static const char* const names[3][3] = {{"xx", "xy", "xz"}, {"yx", "yy", "yz"}, {"zx", "zy", "zz"}};
    for (int a = 0; a < 3; ++a) {
        vertex* e = axes[a]->end;
        double p[3] = {e->x, e->y, e->z};
        for (int k = 0; k < 3; ++k)
            problems += !readDouble(node, names[a][k], p[k]);
        axes[a]->start->moveto(c[0], c[1], c[2]);
        e->moveto(p[0], p[1], p[2]);
    }
    // An axis without direction would turn every later move along it into NaN.
    bool degenerate = false;
    for (AdvancedVektor* a : axes) {
        double len = a->length();
        // The negated test also catches NaN. Finite ends can still give an infinite length: a
        // component of 1e200 overflows when squared.
        degenerate = degenerate || !(len > 0.0) || !std::isfinite(len);
    }
    if (degenerate) {
        ++problems;
        // One bad axis resets the whole frame; the centre that was read is then put back.
        CoordSystemReset();
        MoveTo(c[0], c[1], c[2]);
    }
    return problems;
}

// Face -----------------------------------------------------------------------

xmlNode* poly2d::createXmlNode(BasicUnit<Texture, void, void>& textures)
{
    xmlNode* node = newNode("poly2d");
    setIdentity(node, *this);
    // An ID that the list does not know makes the face count as untextured, so flag and name in
    // the file agree.
    Texture* tex = textured ? textures.getUnitByID(textureId) : nullptr;
    setString(node, "textured", tex != nullptr ? "true" : "false");
    setString(node, "texture", tex != nullptr ? tex->fileName : std::string("none"));
    setString(node, "transparent", transparent ? "true" : "false");
    setFloat(node, "alpha", alpha);
    for (int i = 0; i < count; ++i) {
        vertex* corner = units[static_cast<std::size_t>(i)];
        // units and cornerData run in parallel: record i holds corner i's colour in x, y and z,
        // plus its texture position. Without a record, the face colour and 0 are written.
        vertex* record = cornerData.getUnitAt(i);
        xmlNode* c = addChild(node, newNode("vertex"));
        setInt(c, "vertex_id", corner->ID);
        setDouble(c, "color_r", record != nullptr ? record->x : color[0]);
        setDouble(c, "color_g", record != nullptr ? record->y : color[1]);
        setDouble(c, "color_b", record != nullptr ? record->z : color[2]);
        setDouble(c, "texture_x", record != nullptr ? record->textureX : 0.0);
        setDouble(c, "texture_y", record != nullptr ? record->textureY : 0.0);
    }
    return node;
}

int poly2d::loadFromXml(xmlNode* node, BasicUnit<vertex, void, poly3d>& pool, TextureList& /*textures*/)
{
    if (!xmlIsElement(node, "poly2d"))
        return 1;
    int problems = 0;
    problems += !readString(node, "name", name);
    std::string text;
    // A missing type is allowed and means 0; one that is present but not a number counts as a
    // problem.
    if (readString(node, "type", text))
        problems += !readInt(node, "type", type);
    else
        type = 0;
    // Texture pixels are not stored, so a face always comes back untextured.
    textured = false;
    if (readString(node, "transparent", text)) {
        transparent = text == "true";
        if (transparent)
            problems += !readFloat(node, "alpha", alpha);
    } else {
        ++problems;
    }
    if (xmlFirstElement(node) == nullptr)
        return problems + 1;
    for (xmlNode* c : XmlElements(node, "vertex")) {
        int vid = 0;
        // Corners refer to pool vertices by ID, so the pool must be filled before its faces are
        // read. An unknown ID drops that corner and the face goes on with the rest.
        vertex* corner = readInt(c, "vertex_id", vid) ? pool.getUnitByID(vid) : nullptr;
        if (corner == nullptr) {
            ++problems;
            continue;
        }
        if (attachVertex(corner) != 0) {
            ++problems;
            continue;
        }
        // attachVertex has just added this corner's record at the end, so the last record is the
        // one to fill.
        vertex* record = cornerData.getUnitAt(cornerData.count - 1);
        problems += !readDouble(c, "color_r", record->x);
        problems += !readDouble(c, "color_g", record->y);
        problems += !readDouble(c, "color_b", record->z);
        problems += !readDouble(c, "texture_x", record->textureX);
        problems += !readDouble(c, "texture_y", record->textureY);
    }
    // The face colour is taken from the first corner; with no corner record it stays as it was.
    if (vertex* first = cornerData.getUnitAt(0)) {
        color[0] = first->x;
        color[1] = first->y;
        color[2] = first->z;
    }
    return problems;
}
