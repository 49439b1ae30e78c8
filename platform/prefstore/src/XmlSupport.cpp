/*
 * Converts between bytes and libxml2 trees, and carries arbitrary byte strings through attributes
 * that can hold only XML characters. A tree from parseXml still contains comments and indentation
 * until dropIgnorable strips them. isXmlText decides which of two attribute forms setTextAttribute
 * writes, and textAttribute accepts either, so the "Hex" suffix must stay the same in both.
 * Failures leave as PrefStoreE, with where supplying the file and line for faults found after
 * parsing.
 */
#include "XmlSupport.h"

#include <prefstore/PrefStoreE.h>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <cstdint>
#include <limits>

namespace fs = std::filesystem;

namespace prefstore {

namespace {

const xmlChar* x(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

std::string trimmed(const char* text)
{
    std::string s = text ? text : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

// Null content counts as blank. Only the four XML white-space characters do otherwise, so a
// no-break space is text.
bool isBlank(const xmlChar* text)
{
    if (!text)
        return true;
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r')
            return false;
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

XmlDocPtr parseXml(const std::string& bytes, const fs::path& source)
{
    xmlInitParser();
    // libxml2 takes the length as an int, so a larger size must be stopped before the cast below
    // narrows it.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw PrefStoreE("\"" + source.string() + "\" is too large to be read.");
    XmlParserCtxtPtr ctxt(xmlNewParserCtxt());
    if (!ctxt)
        throw PrefStoreE("Cannot read \"" + source.string() + "\": out of memory.");
    // The silenced errors are still recorded in the context, which the message below relies on.
    // XML_PARSE_NODICT gives nodes their own copies of names instead of pointers into a shared
    // dictionary.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NODICT;
    XmlDocPtr doc(xmlCtxtReadMemory(ctxt.get(), bytes.data(), static_cast<int>(bytes.size()),
                                    source.c_str(), nullptr, options));
    const xmlError* error = xmlCtxtGetLastError(ctxt.get());
    // A document can be well-formed and still have an error, for example an undeclared namespace
    // prefix; the level test refuses that too, while mere warnings pass.
    if (!doc || !ctxt->wellFormed || (error && error->level >= XML_ERR_ERROR)) {
        std::string text = "\"" + source.string() + "\" is no readable XML file";
        if (error && error->message)
            text += ": line " + std::to_string(error->line) + ": " + trimmed(error->message);
        throw PrefStoreE(text + ".");
    }
    if (doc->intSubset || doc->extSubset)
        throw PrefStoreE("\"" + source.string() + "\" has a DOCTYPE declaration, which is not accepted.");
    if (!xmlDocGetRootElement(doc.get()))
        throw PrefStoreE("\"" + source.string() + "\" has no root element.");
    return doc;
}

std::string serializeXml(xmlDoc* doc)
{
    xmlChar* memory = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &memory, &size, "UTF-8", 1);
    const XmlString owned(memory);
    if (!owned || size < 0)
        throw PrefStoreE("Cannot write the settings document: out of memory.");
    return std::string(owned.c_str(), static_cast<std::size_t>(size));
}

XmlDocPtr newXmlDoc(const char* rootName)
{
    XmlDocPtr doc(xmlNewDoc(x("1.0")));
    if (!doc)
        throw PrefStoreE("Cannot create a settings document: out of memory.");
    xmlNode* root = xmlNewDocNode(doc.get(), nullptr, x(rootName), nullptr);
    if (!root)
        throw PrefStoreE("Cannot create a settings document: out of memory.");
    // Until this call the root belongs to no tree; from here on it is freed with the document.
    xmlDocSetRootElement(doc.get(), root);
    return doc;
}

// An empty attribute gives an empty string, not nullopt, so callers can tell it from an absent
// one.
std::optional<std::string> attribute(const xmlNode* node, const char* name)
{
    const XmlString value(xmlGetNoNsProp(node, x(name)));
    if (!value)
        return std::nullopt;
    return value.str();
}

// Decodes one code point per pass. The bytes E2 82 AC start with 0x2, become 0x82 and then 0x20AC,
// which is allowed; E0 80 AF gives 0x2F, below 0x800, and is refused as over-long. Empty text
// passes.
bool isXmlText(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        unsigned char lead = byte(i);
        std::uint32_t cp = 0;
        std::size_t length = 0;
        if (lead < 0x80) {
            cp = lead;
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // Leads C0 and C1 could only start over-long forms, so leaving them out spares
            // two-byte sequences the later length check.
            cp = lead & 0x1Fu;
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            cp = lead & 0x0Fu;
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            cp = lead & 0x07u;
            length = 4;
        } else {
            return false;
        }
        // Must precede the loop, because string_view indexing does not check for a sequence cut
        // off at the end.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0u) != 0x80u)
                return false;
            cp = (cp << 6) | (byte(i + k) & 0x3Fu);
        }
        // Over-long forms, surrogates and values past Unicode are no characters.
        if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        bool allowed = cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF)
            || (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
        if (!allowed)
            return false;
        i += length;
    }
    return true;
}

void setTextAttribute(xmlNode* node, const char* name, const std::string& value)
{
    // Text that passes contains no NUL, so c_str() hands over the whole value. The other form is
    // not removed here, so the node must not already have it: textAttribute refuses both together.
    if (isXmlText(value)) {
        if (!xmlSetProp(node, x(name), x(value.c_str())))
            throw PrefStoreE("Cannot build the settings document: out of memory.");
        return;
    }
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(value.size() * 2);
    // The unsigned type keeps the index in range: 0xE9 gives digits[14] and digits[9], "e9", where
    // a negative char would index before the table.
    for (unsigned char c : value) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 0x0F]);
    }
    std::string hexName = std::string(name) + "Hex";
    if (!xmlSetProp(node, x(hexName.c_str()), x(hex.c_str())))
        throw PrefStoreE("Cannot build the settings document: out of memory.");
}

std::optional<std::string> textAttribute(const xmlNode* node, const char* name, const fs::path& source)
{
    std::string hexName = std::string(name) + "Hex";
    std::optional<std::string> plain = attribute(node, name);
    std::optional<std::string> hex = attribute(node, hexName.c_str());
    if (plain && hex)
        throw PrefStoreE(where(source, node) + "both \"" + name + "\" and \"" + hexName + "\" are given.");
    if (!hex)
        return plain;
    // An even length guarantees that the loop can read i + 1. An empty hex text is valid and gives
    // an empty value.
    if (hex->size() % 2 != 0)
        throw PrefStoreE(where(source, node) + "\"" + hexName + "\" is no hex text.");
    std::string value;
    value.reserve(hex->size() / 2);
    for (std::size_t i = 0; i < hex->size(); i += 2) {
        int high = hexDigit((*hex)[i]);
        int low = hexDigit((*hex)[i + 1]);
        if (high < 0 || low < 0)
            throw PrefStoreE(where(source, node) + "\"" + hexName + "\" is no hex text.");
        // "61" becomes 6 * 16 + 1 = 97, the letter a.
        value.push_back(static_cast<char>(high * 16 + low));
    }
    return value;
}

// Works depth-first and changes the tree as it goes, so a throw leaves it partly stripped. In an
// element holding a line break, a child element and "junk", the break is freed, the child is
// searched in turn, and "junk" is kept or refused.
void dropIgnorable(xmlNode* node, bool textIsError, const fs::path& source)
{
    xmlNode* child = node->children;
    while (child) {
        // Read before the child may be freed, since its own link is gone afterwards.
        xmlNode* next = child->next;
        bool drop = child->type == XML_COMMENT_NODE || child->type == XML_PI_NODE
            || ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
                && isBlank(child->content));
        if (drop) {
            // xmlFreeNode does not repair the links of parent and siblings, so the node has to be
            // taken out first.
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        } else if (child->type == XML_ELEMENT_NODE) {
            dropIgnorable(child, textIsError, source);
        } else if (textIsError) {
            throw PrefStoreE(where(source, child) + "text is not expected here.");
        }
        child = next;
    }
}

std::string where(const fs::path& source, const xmlNode* node)
{
    long line = node ? xmlGetLineNo(node) : -1;
    std::string text = "\"" + source.string() + "\"";
    if (line > 0)
        text += ": line " + std::to_string(line);
    return text + ": ";
}

} // namespace prefstore
