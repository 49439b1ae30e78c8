#include "AudAreaSupport.h"

#include <modelcore/AudienceArea.h>
#include <modelcore/GlTextHelpers.h>
#include <modelcore/StringTokenizer.h>

#include <basetools/GraphTables.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

using SPLGraphTexture = AudienceArea::SPLGraphTexture;

namespace {

const char* const elementName = "SPLGraphTexture";

[[noreturn]] void refuse(const char* attribute, const std::string& why)
{
    throw ProjectLoadE(std::string("The ") + elementName + " element has a bad " + attribute + " attribute: " + why);
}

// Six significant digits, as the default text notation writes them. A non-finite coordinate is
// written as 0, so that the file can still be read.
void appendShort(std::string& out, double v)
{
    if (!std::isfinite(v))
        v = 0.0;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    out.append(buf, r.ptr);
    out += ',';
}

// The text of every byte value as a result's "Data" writes it ("-128," .. "127,"), made once.
struct ByteText {
    char text[8];
    std::size_t size;
};

const std::array<ByteText, 256>& byteTexts()
{
    static const std::array<ByteText, 256> table = [] {
        std::array<ByteText, 256> t{};
        for (int b = 0; b < 256; ++b) {
            ByteText& e = t[static_cast<std::size_t>(b)];
            auto r = std::to_chars(e.text, e.text + sizeof e.text, static_cast<int>(static_cast<signed char>(b)));
            *r.ptr++ = ',';
            e.size = static_cast<std::size_t>(r.ptr - e.text);
        }
        return t;
    }();
    return table;
}

// The "Data" attribute of the pixels, each byte's signed value followed by a comma. The text (the
// bulk of a project file) is built once, in libxml2's own memory, and handed to the attribute
// whole rather than copied; it is plain ASCII and needs no mending.
void setDataAttribute(xmlNode* node, const char* pixels, std::size_t bytes)
{
    const std::array<ByteText, 256>& table = byteTexts();
    std::size_t length = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        length += table[static_cast<unsigned char>(pixels[i])].size;
    // Each entry is copied whole, up to eight bytes, then the end moves on by its length.
    auto* text = static_cast<xmlChar*>(xmlMalloc(length + sizeof(ByteText::text)));
    xmlAttr* attr = text != nullptr ? xmlNewProp(node, reinterpret_cast<const xmlChar*>("Data"), nullptr) : nullptr;
    xmlNode* content = attr != nullptr ? xmlNewText(nullptr) : nullptr;
    if (content == nullptr) {
        xmlFree(text);
        if (attr != nullptr)
            xmlRemoveProp(attr);
        throw XmlPropE("SPLGraphTexture: the attribute \"Data\" could not be set.",
                       "The attribute \"Data\" could not be set.");
    }
    char* out = reinterpret_cast<char*>(text);
    for (std::size_t i = 0; i < bytes; ++i) {
        const ByteText& e = table[static_cast<unsigned char>(pixels[i])];
        std::memcpy(out, e.text, sizeof e.text);
        out += e.size;
    }
    text[length] = '\0';
    content->content = text;
    xmlAddChild(reinterpret_cast<xmlNode*>(attr), content);
}

bool parseWhole(const std::string& token, double& v)
{
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+')
        ++first;
    auto r = std::from_chars(first, last, v);
    return r.ec == std::errc() && r.ptr == last && first != last && std::isfinite(v);
}

bool parseWhole(std::string_view token, int& v)
{
    const char* first = token.data();
    const char* last = first + token.size();
    auto r = std::from_chars(first, last, v);
    return r.ec == std::errc() && r.ptr == last && first != last;
}

void checkAmpIndex(int index, int rows, const char* attribute)
{
    if (index < -1 || index >= rows)
        refuse(attribute, std::to_string(index) + " names no row of the colour-scale table (-1 to " +
                              std::to_string(rows - 1) + ").");
}

int readSide(xmlNode* node, const char* attribute)
{
    int side = xmlGetIntProp(node, attribute);
    if (side < 1 || side > Texture::maxSide)
        refuse(attribute, std::to_string(side) + " is not between 1 and " + std::to_string(Texture::maxSide) + ".");
    return side;
}

std::vector<point2d> parsePoints(const std::string& text)
{
    std::vector<point2d> points;
    StringTokenizer tokens(text, ",");
    std::vector<double> values;
    while (tokens.hasMoreTokens()) {
        std::string token = tokens.nextToken();
        double v = 0.0;
        if (!parseWhole(token, v))
            refuse("TexturePoints", std::string(1, '"').append(token, 0, 40).append("\" is not a finite number."));
        values.push_back(v);
    }
    if (values.size() % 2 != 0)
        refuse("TexturePoints", "it holds an odd number of values.");
    for (std::size_t i = 0; i < values.size(); i += 2)
        points.push_back(point2d{values[i], values[i + 1]});
    return points;
}

// Exactly `bytes` values from -128 to 255 separated by commas (the text's last comma ends the last
// value), read where the text lies, straight into the pixel buffer; the count is known to be
// plausible before anything of that size is allocated. Adjacent commas are an empty value.
std::unique_ptr<char[]> parseData(std::string_view text, std::size_t bytes)
{
    // Every value takes at least two characters ("0,").
    if (text.size() / 2 < bytes)
        refuse("Data", "it holds fewer than Width x Height x 4 values.");
    std::unique_ptr<char[]> pixels(new char[bytes]);
    const char* p = text.data();
    const char* const end = p + text.size();
    std::size_t n = 0;
    while (p < end) {
        const void* comma = std::memchr(p, ',', static_cast<std::size_t>(end - p));
        const char* stop = comma != nullptr ? static_cast<const char*>(comma) : end;
        const std::string_view token(p, static_cast<std::size_t>(stop - p));
        int v = 0;
        if (!parseWhole(token, v) || v < -128 || v > 255)
            refuse("Data", std::string(1, '"').append(token.substr(0, 40)).append("\" is not a byte value."));
        if (n == bytes)
            refuse("Data", "it holds more than Width x Height x 4 values.");
        pixels[n++] = static_cast<char>(v);
        p = stop == end ? end : stop + 1;
    }
    if (n != bytes)
        refuse("Data", "it holds fewer than Width x Height x 4 values.");
    return pixels;
}

// The text of an attribute where libxml2 holds it, when it is one text node (as every file the
// system writes has it); otherwise a copy of its value in `copy`. Nothing when it is absent.
std::optional<std::string_view> attributeText(xmlNode* node, const char* name, std::string& copy)
{
    xmlAttr* attr = xmlHasProp(node, reinterpret_cast<const xmlChar*>(name));
    if (attr == nullptr || attr->type != XML_ATTRIBUTE_NODE)
        return std::nullopt;
    const xmlNode* text = attr->children;
    if (text != nullptr && text->type == XML_TEXT_NODE && text->next == nullptr && text->content != nullptr)
        return std::string_view(reinterpret_cast<const char*>(text->content));
    copy = xmlGetStrProp(node, name);
    return std::string_view(copy);
}

} // namespace

SPLGraphTexture::SPLGraphTexture() = default;

SPLGraphTexture::SPLGraphTexture(const SPLGraphTexture& src)
{
    set(src);
}

SPLGraphTexture::SPLGraphTexture(SPLGraphTexture&& src) noexcept
    : texture(std::exchange(src.texture, nullptr)), points(std::move(src.points)), label(std::move(src.label)),
      maxAmpIndex(src.maxAmpIndex), minAmpIndex(src.minAmpIndex),
      labelTexture(std::exchange(src.labelTexture, nullptr))
{
}

SPLGraphTexture& SPLGraphTexture::operator=(const SPLGraphTexture& src)
{
    set(src);
    return *this;
}

SPLGraphTexture& SPLGraphTexture::operator=(SPLGraphTexture&& src) noexcept
{
    if (this != &src) {
        clear();
        texture = std::exchange(src.texture, nullptr);
        labelTexture = std::exchange(src.labelTexture, nullptr);
        points = std::move(src.points);
        label = std::move(src.label);
        maxAmpIndex = src.maxAmpIndex;
        minAmpIndex = src.minAmpIndex;
    }
    return *this;
}

SPLGraphTexture::~SPLGraphTexture()
{
    clear();
}

void SPLGraphTexture::set(const SPLGraphTexture& src)
{
    if (&src == this)
        return;
    clear();
    int w = 0, h = 0;
    char* pixels = nullptr;
    TextureList* list = audarea::sceneTextures();
    if (src.isSet() && list != nullptr && src.texture->getTextureDataParms(&w, &h, &pixels) == 0) {
        Texture* copy = list->createTexture();
        if (copy != nullptr && copy->setTextureDataParms(w, h) == 0) {
            std::memcpy(copy->data.get(), pixels, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
            copy->generate();
            texture = copy;
            points = src.points;
        } else if (copy != nullptr) {
            list->deleteTexture(copy);
        }
    }
    label = src.label;
    minAmpIndex = src.minAmpIndex;
    maxAmpIndex = src.maxAmpIndex;
}

void SPLGraphTexture::set(Texture* t, std::vector<point2d>& pts)
{
    if (t != texture) {
        clear();
        texture = t;
    }
    points = pts;
}

void SPLGraphTexture::clear()
{
    audarea::releaseTexture(texture);
    audarea::releaseTexture(labelTexture);
    points.clear();
}

bool SPLGraphTexture::isSet() const
{
    return texture != nullptr;
}

Texture* SPLGraphTexture::getFreqLabelTexture()
{
    if (labelTexture == nullptr)
        labelTexture = glhCreateStrTexture(label + " ", 0);
    return labelTexture;
}

xmlNode* SPLGraphTexture::createXmlNode()
{
    XmlNodePtr node = audarea::newElement(elementName);
    int w = 0, h = 0;
    char* pixels = nullptr;
    // A texture without pixels could not be read back: it is written as unset.
    if (!isSet() || texture->getTextureDataParms(&w, &h, &pixels) != 0)
        return node.release();
    xmlSetIntProp(node.get(), "MaxAmpIndex", maxAmpIndex);
    xmlSetIntProp(node.get(), "MinAmpIndex", minAmpIndex);
    std::string coords;
    for (const point2d& p : points) {
        appendShort(coords, p.u);
        appendShort(coords, p.v);
    }
    xmlSetStrProp(node.get(), "TexturePoints", coords);
    xmlSetIntProp(node.get(), "Width", w);
    xmlSetIntProp(node.get(), "Height", h);
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    setDataAttribute(node.get(), pixels, bytes);
    return node.release();
}

void SPLGraphTexture::loadFromXml(xmlNode* node)
{
    // A missing attribute ends reading quietly (an unset result is an empty element); what is there
    // but wrong fails the load. Nothing is built before every attribute has been read and checked.
    std::string coords, copy;
    std::string_view data;
    int w = 0, h = 0;
    try {
        int maxIndex = xmlGetIntProp(node, "MaxAmpIndex");
        checkAmpIndex(maxIndex, SPLMaxDbTableLength, "MaxAmpIndex");
        maxAmpIndex = maxIndex;
        int minIndex = xmlGetIntProp(node, "MinAmpIndex");
        checkAmpIndex(minIndex, SPLMinDbTableLength, "MinAmpIndex");
        minAmpIndex = minIndex;
        coords = xmlGetStrProp(node, "TexturePoints");
        h = readSide(node, "Height");
        w = readSide(node, "Width");
        // The largest text of a project: read where it lies rather than copied.
        const std::optional<std::string_view> text = attributeText(node, "Data", copy);
        if (!text)
            return;
        data = *text;
    } catch (const XmlPropE&) {
        return;
    }
    std::vector<point2d> parsed = parsePoints(coords);
    std::unique_ptr<char[]> pixels = parseData(data, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    TextureList* list = audarea::sceneTextures();
    if (list == nullptr)
        return;
    Texture* t = list->createTexture();
    if (t == nullptr)
        return;
    // The sides are checked above as setTextureDataParms checks them; the parsed buffer becomes
    // the texture's.
    t->width = w;
    t->height = h;
    t->data = std::move(pixels);
    t->generate();
    clear();
    texture = t;
    points = std::move(parsed);
}
