#pragma once
// Typed attributes of libxml2 elements. Getters throw XmlPropE for an absent or unreadable
// attribute, naming the attribute and the element; setters add or replace the attribute and throw
// XmlPropE when they can not. Every value a setter writes reads back equal through its getter;
// the texts never depend on the C locale.

#include <libxml/tree.h>

#include <string>

bool xmlGetBoolProp(xmlNode* node, std::string attribute);
// A single character, or a decimal character code (so codes written as ints read back).
char xmlGetCharProp(xmlNode* node, std::string attribute);
// As above, but `absent` when the element has no such attribute.
char xmlGetCharProp(xmlNode* node, std::string attribute, char absent);
double xmlGetFloatProp(xmlNode* node, std::string attribute);
// A distance in metres (DistanceLimit.h): absent or unreadable as for xmlGetFloatProp (XmlPropE), and a
// number beyond the range throws ProjectLoadE "The attribute \"ATTRIBUTE\" of element \"ELEMENT\" must be
// a distance within 100 km." (`quantity` names what it is: "distance", "height").
double xmlGetDistanceProp(xmlNode* node, std::string attribute, const char* quantity = "distance");
int xmlGetIntProp(xmlNode* node, std::string attribute);
unsigned int xmlGetUnsigIntProp(xmlNode* node, std::string attribute);
std::string xmlGetStrProp(xmlNode* node, std::string attribute);

// "1" or "0".
void xmlSetBoolProp(xmlNode* node, std::string attribute, bool value);
// Printable ASCII as itself, any other byte as its decimal code of at least two digits.
void xmlSetCharProp(xmlNode* node, std::string attribute, char value);
// The shortest text that reads back to the same double; NaN and infinities are refused.
void xmlSetFloatProp(xmlNode* node, std::string attribute, double value);
void xmlSetIntProp(xmlNode* node, std::string attribute, int value);
void xmlSetUnsigIntProp(xmlNode* node, std::string attribute, unsigned int value);
// Valid UTF-8 text is stored as it is. Bytes that are no UTF-8 are taken as Latin-1 and characters
// that XML can not hold become U+FFFD, so that a saved project can always be read again.
// The text is read where it lies (it may be the many megabytes of a result) and copied only where a
// byte needs mending.
void xmlSetStrProp(xmlNode* node, const std::string& attribute, const std::string& value);
