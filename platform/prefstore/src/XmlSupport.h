#pragma once

#include <basetools/XmlGuards.h>

#include <libxml/tree.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace prefstore {

// Parses a whole document held in memory, without network access, entity expansion or messages
// on the console. Throws PrefStoreE naming `source` and the line of the first error; documents
// with a DOCTYPE are refused, so nothing of them is fetched or expanded.
XmlDocPtr parseXml(const std::string& bytes, const std::filesystem::path& source);

// The document as UTF-8 text, indented.
std::string serializeXml(xmlDoc* doc);

// A new document whose root element has the given name.
XmlDocPtr newXmlDoc(const char* rootName);

// The attribute's value, or nothing when it is absent.
std::optional<std::string> attribute(const xmlNode* node, const char* name);

// Any byte string can be kept: text that XML can carry goes into the attribute `name` as it is;
// anything else (bytes that are no UTF-8, control characters, NUL) goes hex-encoded into
// `name` + "Hex", so a value is never altered or lost.
void setTextAttribute(xmlNode* node, const char* name, const std::string& value);

// Reads what setTextAttribute wrote. Nothing when neither form is present; throws PrefStoreE
// (with `source` and the node's line) when both are, or the hex form is broken.
std::optional<std::string> textAttribute(const xmlNode* node, const char* name,
                                         const std::filesystem::path& source);

// True when `text` is UTF-8 made only of characters that XML 1.0 allows.
bool isXmlText(std::string_view text);

// Removes comments, processing instructions and white-space-only text below `node`, so that the
// element children the readers walk are the elements written. Other text is kept, or refused
// with a PrefStoreE when `textIsError`.
void dropIgnorable(xmlNode* node, bool textIsError, const std::filesystem::path& source);

// "<file>: line <n>: <what>" for messages about one place of a file.
std::string where(const std::filesystem::path& source, const xmlNode* node);

} // namespace prefstore
