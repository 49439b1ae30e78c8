/*
 * Reads and writes typed attributes of libxml2 elements, throwing when a value is missing,
 * unreadable or can not be stored. The getters fetch the text through readAttribute, mostly by way
 * of requireAttribute, and then parse it strictly. The setters format the value and pass it to
 * writeAttribute, which checks the element and the attribute name before changing the tree. Free
 * text is first made valid for XML by xmlSafeText. The public function's name is handed down so
 * that the detailed error text can say where it failed.
 */
#include <basetools/XmlProp.h>

#include <basetools/DistanceLimit.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>

#include "NumberText.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <optional>

using namespace basetools::detail;

namespace {

std::string elementName(const xmlNode* node)
{
    return node->name ? reinterpret_cast<const char*>(node->name) : std::string();
}

[[noreturn]] void fail(const char* function, const std::string& message)
{
    // The first argument adds the function name for diagnosis; the second is the plain message.
    throw XmlPropE(std::string(function) + ": " + message, message);
}

void requireElement(const xmlNode* node, const std::string& attribute, const char* function)
{
    // This must precede any use of the node, since elementName and the later messages dereference
    // it.
    if (!node)
        fail(function, "The attribute \"" + attribute + "\" can not be used: there is no element.");
    if (node->type != XML_ELEMENT_NODE)
        fail(function, "The attribute \"" + attribute + "\" can not be used: the node \"" + elementName(node) +
                           "\" is no element.");
}

// The attribute's text, or nothing when the element has no such attribute.
std::optional<std::string> readAttribute(xmlNode* node, const std::string& attribute, const char* function)
{
    requireElement(node, attribute, function);
    // xmlGetProp returns an allocated copy, or null when the attribute is absent. An attribute
    // with an empty value is present and yields an empty string.
    const XmlString text(xmlGetProp(node, reinterpret_cast<const xmlChar*>(attribute.c_str())));
    if (!text)
        return std::nullopt;
    return text.str();
}

std::string requireAttribute(xmlNode* node, const std::string& attribute, const char* function)
{
    auto text = readAttribute(node, attribute, function);
    if (!text)
        fail(function, "The element \"" + elementName(node) + "\" has no attribute \"" + attribute + "\".");
    return *text;
}

[[noreturn]] void unreadable(xmlNode* node, const std::string& attribute, const std::string& text, const char* what,
                             const char* function)
{
    fail(function, "The attribute \"" + attribute + "\" of the element \"" + elementName(node) + "\" holds " +
                       quoted(text) + ", which is " + what + ".");
}

long long readInteger(xmlNode* node, const std::string& attribute, long long lowest, long long highest,
                      const char* what, const char* function)
{
    const std::string text = requireAttribute(node, attribute, function);
    long long value = 0;
    // The bounds are checked while the value is still a long long, so "-1" read as unsigned is
    // refused instead of wrapping to 4294967295.
    if (parseLong(text, value) != ParseResult::ok || value < lowest || value > highest)
        unreadable(node, attribute, text, what, function);
    return value;
}

char charFromText(xmlNode* node, const std::string& attribute, const std::string& text, const char* function)
{
    // An untrimmed single character is taken first, so " " stays a space and "7" means the digit,
    // not code 7. Longer text is trimmed, so " a " gives 'a'.
    if (text.size() == 1)
        return text.front();
    const std::string_view trimmed = trimBlanks(text);
    if (trimmed.size() == 1)
        return trimmed.front();
    long long code = 0;
    // Negative codes are accepted as well as unsigned ones: -28 and 228 both end as byte 0xE4
    // after the mask below.
    if (parseLong(text, code) != ParseResult::ok || code < -128 || code > UCHAR_MAX)
        unreadable(node, attribute, text, "not a single character or character code", function);
    return static_cast<char>(static_cast<unsigned char>(code & 0xFF));
}

void writeAttribute(xmlNode* node, const std::string& attribute, const std::string& text, const char* function)
{
    requireElement(node, attribute, function);
    const auto* name = reinterpret_cast<const xmlChar*>(attribute.c_str());
    // xmlValidateName returns 0 for a valid name; the second argument 0 forbids surrounding
    // blanks.
    if (attribute.empty() || xmlValidateName(name, 0) != 0)
        fail(function, quoted(attribute) + " is no valid attribute name.");
    if (!xmlSetProp(node, name, reinterpret_cast<const xmlChar*>(text.c_str())))
        fail(function, "The attribute \"" + attribute + "\" could not be set on the element \"" + elementName(node) +
                           "\".");
}

void appendReplacement(std::string& out) { out += "\xEF\xBF\xBD"; }

// Whether the text is plain printable ASCII (with tabs and line ends), which XML holds as it is:
// the texts of numbers and most names.
bool plainAscii(const std::string& in)
{
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    // Tab, line feed and carriage return are the only control characters below 0x20 that XML 1.0
    // allows.
    auto plain = [](unsigned c) { return c < 0x80 && (c >= 0x20 || c == '\t' || c == '\n' || c == '\r'); };
    // Eight bytes at a time, so that the megabytes of a result pass quickly: none with its high bit
    // set, and none below 0x20 (a word with such a byte is looked at byte by byte).
    constexpr std::uint64_t high = 0x8080808080808080ULL;
    constexpr std::uint64_t space = 0x2020202020202020ULL;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w = 0;
        // Copying into the word avoids an unaligned or wrongly typed read. Byte order does not
        // matter, since the tests only ask whether some byte matches.
        std::memcpy(&w, p + i, sizeof w);
        if ((w & high) != 0)
            return false;
        // Subtracting 0x20 sets the high bit for smaller bytes: 0x41 gives 0x21, but a line feed
        // gives 0xEA. A borrow may also mark a neighbouring byte, which is harmless because the
        // byte loop decides.
        if (((w - space) & ~w & high) != 0)
            for (std::size_t k = 0; k < 8; ++k)
                if (!plain(p[i + k]))
                    return false;
    }
    for (; i < n; ++i)
        if (!plain(p[i]))
            return false;
    return true;
}

// The text with every byte sequence that XML 1.0 can not hold mended: stray bytes are read as
// Latin-1, forbidden characters (controls, surrogates, U+FFFE, U+FFFF) become U+FFFD.
std::string xmlSafeText(const std::string& in)
{
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            // A zero byte is replaced here too; otherwise the c_str() in writeAttribute would end
            // the value at that point.
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                appendReplacement(out);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The lead byte gives the sequence length. 0 marks bytes that can not start one:
        // continuation bytes, 0xC0 and 0xC1 (overlong forms only), and those above 0xF4.
        const std::size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        // The length test must come first, as it keeps the loop below from reading past the end of
        // the text.
        bool valid = length != 0 && i + length <= in.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(in[i + k]) & 0xC0) == 0x80;
        if (valid) {
            const auto second = static_cast<unsigned char>(in[i + 1]);
            // Refuses overlong three- and four-byte forms and code points above U+10FFFF, which
            // the continuation test alone would let through.
            valid = !(c == 0xE0 && second < 0xA0) && !(c == 0xF0 && second < 0x90) && !(c == 0xF4 && second > 0x8F);
        }
        if (!valid) {
            // The byte is re-encoded as two UTF-8 bytes: 0xE4 becomes 0xC3 0xA4. Only one input
            // byte is consumed, so the following bytes are judged afresh.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
            ++i;
            continue;
        }
        const auto second = static_cast<unsigned char>(in[i + 1]);
        // 0xED followed by 0xA0 or more encodes U+D800 to U+DFFF, the surrogate range.
        const bool surrogate = c == 0xED && second >= 0xA0;
        const bool nonCharacter = length == 3 && c == 0xEF && second == 0xBF &&
                                  (static_cast<unsigned char>(in[i + 2]) == 0xBE ||
                                   static_cast<unsigned char>(in[i + 2]) == 0xBF);
        if (surrogate || nonCharacter)
            appendReplacement(out);
        else
            out.append(in, i, length);
        // The whole sequence is skipped, so a forbidden character yields one replacement, not one
        // for each byte.
        i += length;
    }
    return out;
}

} // namespace

bool xmlGetBoolProp(xmlNode* node, std::string attribute)
{
    const std::string text = requireAttribute(node, attribute, "xmlGetBoolProp");
    const std::string_view trimmed = trimBlanks(text);
    // The comparison is case-sensitive: "True" is refused.
    if (trimmed == "1" || trimmed == "true")
        return true;
    if (trimmed == "0" || trimmed == "false")
        return false;
    unreadable(node, attribute, text, "not 1, 0, true or false", "xmlGetBoolProp");
}

char xmlGetCharProp(xmlNode* node, std::string attribute)
{
    return charFromText(node, attribute, requireAttribute(node, attribute, "xmlGetCharProp"), "xmlGetCharProp");
}

char xmlGetCharProp(xmlNode* node, std::string attribute, char absent)
{
    const auto text = readAttribute(node, attribute, "xmlGetCharProp");
    // The fallback covers only a missing attribute; one that is present but unreadable still
    // throws.
    return text ? charFromText(node, attribute, *text, "xmlGetCharProp") : absent;
}

double xmlGetFloatProp(xmlNode* node, std::string attribute)
{
    const std::string text = requireAttribute(node, attribute, "xmlGetFloatProp");
    double value = 0.0;
    switch (parseDouble(text, value)) {
    case ParseResult::ok:
        return value;
    case ParseResult::notFinite:
    case ParseResult::outOfRange:
        unreadable(node, attribute, text, "not a finite number", "xmlGetFloatProp");
    default:
        unreadable(node, attribute, text, "not a number", "xmlGetFloatProp");
    }
}

double xmlGetDistanceProp(xmlNode* node, std::string attribute, const char* quantity)
{
    const double value = xmlGetFloatProp(node, attribute);
    // The value is checked as stored, without unit conversion. A breach throws ProjectLoadE,
    // whereas a missing or malformed number throws XmlPropE from xmlGetFloatProp.
    if (!withinDistanceLimit(value))
        throw ProjectLoadE("The attribute \"" + attribute + "\" of element \"" + elementName(node) + "\" " +
                           mustBeWithinDistanceLimit(quantity) + ".");
    return value;
}

int xmlGetIntProp(xmlNode* node, std::string attribute)
{
    return static_cast<int>(
        readInteger(node, attribute, INT_MIN, INT_MAX, "not a whole number within the int range", "xmlGetIntProp"));
}

unsigned int xmlGetUnsigIntProp(xmlNode* node, std::string attribute)
{
    return static_cast<unsigned int>(readInteger(node, attribute, 0, UINT_MAX,
                                                 "not a whole number from 0 to 4294967295", "xmlGetUnsigIntProp"));
}

std::string xmlGetStrProp(xmlNode* node, std::string attribute)
{
    return requireAttribute(node, attribute, "xmlGetStrProp");
}

void xmlSetBoolProp(xmlNode* node, std::string attribute, bool value)
{
    writeAttribute(node, attribute, value ? "1" : "0", "xmlSetBoolProp");
}

void xmlSetCharProp(xmlNode* node, std::string attribute, char value)
{
    // Going through unsigned char makes negative values codes from 128 to 255, which charFromText
    // maps back to the same byte.
    const auto code = static_cast<unsigned char>(value);
    std::string text;
    // Visible ASCII is written as itself, other values as decimal codes: a space becomes "32" and
    // code 5 becomes "05". Blanks written raw could be lost to trimming or attribute
    // normalisation.
    if (code > 0x20 && code < 0x7F) {
        text.assign(1, value);
    } else {
        // Two digits at least, so that the code never reads back as a single digit character.
        text = integerText(code);
        if (text.size() < 2)
            text.insert(text.begin(), '0');
    }
    writeAttribute(node, attribute, text, "xmlSetCharProp");
}

void xmlSetFloatProp(xmlNode* node, std::string attribute, double value)
{
    if (!std::isfinite(value)) {
        // The element is checked here because the message below reads its name before
        // writeAttribute could check it.
        requireElement(node, attribute, "xmlSetFloatProp");
        fail("xmlSetFloatProp", "The attribute \"" + attribute + "\" of the element \"" + elementName(node) +
                                    "\" can not hold " + shortestText(value) + ": only finite numbers are saved.");
    }
    writeAttribute(node, attribute, shortestText(value), "xmlSetFloatProp");
}

void xmlSetIntProp(xmlNode* node, std::string attribute, int value)
{
    writeAttribute(node, attribute, integerText(value), "xmlSetIntProp");
}

void xmlSetUnsigIntProp(xmlNode* node, std::string attribute, unsigned int value)
{
    writeAttribute(node, attribute, integerText(value), "xmlSetUnsigIntProp");
}

void xmlSetStrProp(xmlNode* node, const std::string& attribute, const std::string& value)
{
    // Plain text is written without building a mended copy. Other text may be changed by
    // xmlSafeText, so invalid bytes do not read back as they were given.
    if (plainAscii(value))
        writeAttribute(node, attribute, value, "xmlSetStrProp");
    else
        writeAttribute(node, attribute, xmlSafeText(value), "xmlSetStrProp");
}
