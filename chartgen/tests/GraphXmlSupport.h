#pragma once

// A graph's element in a document, as a distribution's element holds it: written, saved as text and read back.

#include <basetools/XmlGuards.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <string>

namespace chartgen_test {

// A document with an empty root element `root`.
inline XmlDocPtr newDoc(const char* root)
{
    XmlDocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    xmlDocSetRootElement(doc.get(), xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(root)));
    return doc;
}

// The graph's element written into such a document, as text, to compare two graphs by what they save.
template <class Graph>
std::string saved(const Graph& graph, const char* root)
{
    XmlDocPtr doc = newDoc(root);
    graph.writeToXmlNode(xmlDocGetRootElement(doc.get()));
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(doc.get(), &text, &size);
    const XmlString owned(text);
    return std::string(owned.c_str(), static_cast<std::size_t>(size));
}

inline XmlDocPtr parse(const std::string& text)
{
    return XmlDocPtr(xmlReadMemory(text.data(), static_cast<int>(text.size()), "graph.xml", nullptr, XML_PARSE_NONET));
}

} // namespace chartgen_test
