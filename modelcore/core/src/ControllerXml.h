#pragma once
// Attribute reading and writing shared by the controller, its channels and their filters.

#include <basetools/XmlGuards.h>

#include <libxml/tree.h>

#include <string>

namespace controllerxml {

// A new element, freed unless it is released to its parent (when a later attribute fails).
XmlNodePtr newElement(const std::string& name);
std::string elementName(const xmlNode* node);

// Six significant digits in the general notation, never locale-dependent. A non-finite value is
// refused with XmlPropE: its text would make the file unreadable.
void setDouble(xmlNode* node, const char* attribute, double value);
void setInt(xmlNode* node, const char* attribute, int value);
void setBool(xmlNode* node, const char* attribute, bool value);

// Tolerant reads: a missing or unreadable attribute leaves `value` as it was and returns false.
bool readDouble(xmlNode* node, const char* attribute, double& value);
bool readInt(xmlNode* node, const char* attribute, int& value);
bool readBool(xmlNode* node, const char* attribute, bool& value);

// index brought within a table of `length` rows.
int clampRow(int index, int length);

// Strict reads of the indexes that pick a channel, a filter or a followed delay: anything but a
// valid one throws ProjectLoadE naming the element and the attribute.
int readChannelIndex(xmlNode* channelElement);
int readFilterIndex(xmlNode* psFilterElement);
// The "link" of a "TimeDelay" element (-1..5); false when it has none.
bool readDelayLink(xmlNode* delayElement, int& link);
// Checks every index a "ControllerChannel" element holds in its children, without loading it.
void checkChannelElement(xmlNode* channelElement);

} // namespace controllerxml
