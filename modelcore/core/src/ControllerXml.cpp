/*
 * Gives the controller classes their common way of writing and reading XML attributes. Plain
 * values are read leniently, with false returned and the target left alone on failure. Channel,
 * filter and link indices are read strictly and throw ProjectLoadE, since they select array
 * entries or refer to other channels.
 */
#include "ControllerXml.h"

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <cmath>
#include <locale>
#include <sstream>

namespace controllerxml {

namespace {

// It does not return, so callers need no exit path after it.
[[noreturn]] void refuse(xmlNode* node, const char* attribute, const std::string& why)
{
    throw ProjectLoadE("The \"" + elementName(node) + "\" element has a bad \"" + attribute + "\" attribute: " +
                       why);
}

// The attribute's text; false when absent.
bool attributeText(xmlNode* node, const char* attribute, std::string& text)
{
    const XmlString raw(xmlGetProp(node, reinterpret_cast<const xmlChar*>(attribute)));
    if (!raw)
        return false;
    text = raw.str();
    return true;
}

} // namespace

// Throws instead of returning null, so callers can use the node without a test.
XmlNodePtr newElement(const std::string& name)
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(name.c_str())));
    if (!node)
        throw XmlPropE("The element \"" + name + "\" could not be created.");
    return node;
}

std::string elementName(const xmlNode* node)
{
    return node != nullptr && node->name != nullptr ? reinterpret_cast<const char*>(node->name) : std::string();
}

// Infinity and NaN are refused before anything is written.
void setDouble(xmlNode* node, const char* attribute, double value)
{
    if (!std::isfinite(value))
        throw XmlPropE("The attribute \"" + std::string(attribute) + "\" of the element \"" + elementName(node) +
                       "\" can not hold a non-finite number.");
    std::ostringstream text;
    // The classic locale fixes the decimal point, so 1.5 never becomes "1,5". The stream's default
    // precision keeps six significant digits: 12.345678 is written as 12.3457.
    text.imbue(std::locale::classic());
    text << value;
    xmlSetStrProp(node, attribute, text.str());
}

void setInt(xmlNode* node, const char* attribute, int value) { xmlSetIntProp(node, attribute, value); }

void setBool(xmlNode* node, const char* attribute, bool value) { xmlSetBoolProp(node, attribute, value); }

// The assignment happens only after a successful read, so a caller can preset value with its
// default. Missing and malformed attributes both give false, and exceptions other than XmlPropE
// pass through.
bool readDouble(xmlNode* node, const char* attribute, double& value)
{
    try {
        value = xmlGetFloatProp(node, attribute);
        return true;
    } catch (const XmlPropE&) {
        return false;
    }
}

bool readInt(xmlNode* node, const char* attribute, int& value)
{
    try {
        value = xmlGetIntProp(node, attribute);
        return true;
    } catch (const XmlPropE&) {
        return false;
    }
}

bool readBool(xmlNode* node, const char* attribute, bool& value)
{
    try {
        value = xmlGetBoolProp(node, attribute);
        return true;
    } catch (const XmlPropE&) {
        return false;
    }
}

// Index 7 in a list of 5 gives 4, and -1 gives 0. An empty list also gives 0, so the caller must
// still check the length.
int clampRow(int index, int length)
{
    if (length <= 0 || index < 0)
        return 0;
    return index < length ? index : length - 1;
}

// The range matches the six channels built by Controller, which uses the result as an index
// without further checks.
int readChannelIndex(xmlNode* channelElement)
{
    std::string text;
    if (!attributeText(channelElement, "channelIndex", text))
        refuse(channelElement, "channelIndex", "it is missing.");
    int index = -1;
    if (!readInt(channelElement, "channelIndex", index) || index < 0 || index > 5)
        refuse(channelElement, "channelIndex", "\"" + text + "\" names no channel 0 to 5.");
    return index;
}

int readFilterIndex(xmlNode* psFilterElement)
{
    std::string text;
    if (!attributeText(psFilterElement, "filterIndex", text))
        refuse(psFilterElement, "filterIndex", "it is missing.");
    // Compares the raw text, so exactly one digit is accepted: "3" gives 3, while "03" or "+3" is
    // refused.
    if (text.size() != 1 || text[0] < '0' || text[0] > '4')
        refuse(psFilterElement, "filterIndex", "\"" + text + "\" names no parametric filter 0 to 4.");
    return text[0] - '0';
}

// An absent link returns false and leaves link as it was, but a present one that is not a number
// from -1 to 5 throws. The starting value -2 lies outside that range.
bool readDelayLink(xmlNode* delayElement, int& link)
{
    std::string text;
    if (!attributeText(delayElement, "link", text))
        return false;
    int value = -2;
    if (!readInt(delayElement, "link", value) || value < -1 || value > 5)
        refuse(delayElement, "link", "\"" + text + "\" names no channel 0 to 5 (or -1 for none).");
    link = value;
    return true;
}

// A trial run whose results are dropped; only the exceptions count. Callers use it to reject an
// element before changing any setting, and a null element passes.
void checkChannelElement(xmlNode* channelElement)
{
    if (channelElement == nullptr)
        return;
    for (xmlNode* child : XmlElements(channelElement)) {
        if (xmlIsElement(child, "PSFilter")) {
            readFilterIndex(child);
        } else if (xmlIsElement(child, "TimeDelay")) {
            int link = -1;
            readDelayLink(child, link);
        }
    }
}

} // namespace controllerxml
