#pragma once
// Ownership of what libxml2 hands out (documents, detached nodes, parser contexts, strings), and
// a walk over the element children of a node. With these no code frees an XML object by hand:
// an exception on the way leaves nothing behind, and a node handed over to a tree is released.

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlmemory.h>

#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

struct XmlDocFree {
    void operator()(xmlDoc* doc) const noexcept { xmlFreeDoc(doc); }
};
// A document; freed with all its nodes.
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

struct XmlNodeFree {
    void operator()(xmlNode* node) const noexcept { xmlFreeNode(node); }
};
// A node that belongs to no tree yet, freed with its subtree unless it is handed over: add it
// with `xmlAddChild(parent, node.release())` once nothing can throw before the hand-over.
using XmlNodePtr = std::unique_ptr<xmlNode, XmlNodeFree>;

struct XmlParserCtxtFree {
    void operator()(xmlParserCtxt* ctxt) const noexcept { xmlFreeParserCtxt(ctxt); }
};
using XmlParserCtxtPtr = std::unique_ptr<xmlParserCtxt, XmlParserCtxtFree>;

// A string libxml2 allocated for the caller (xmlGetProp, xmlGetNoNsProp, xmlNodeGetContent,
// xmlNodeListGetString, xmlDocDumpMemory, ...), freed with xmlFree. Null when the call gave none
// (an absent attribute): test it before reading.
class XmlString {
public:
    XmlString() noexcept = default;
    explicit XmlString(xmlChar* owned) noexcept : text_(owned) {}
    ~XmlString() { reset(); }
    XmlString(XmlString&& other) noexcept : text_(other.release()) {}
    XmlString& operator=(XmlString&& other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    XmlString(const XmlString&) = delete;
    XmlString& operator=(const XmlString&) = delete;

    explicit operator bool() const noexcept { return text_ != nullptr; }
    xmlChar* get() const noexcept { return text_; }
    // The text as chars; null when there is none.
    const char* c_str() const noexcept { return reinterpret_cast<const char*>(text_); }
    // A copy of the text; empty when there is none.
    std::string str() const { return text_ != nullptr ? std::string(c_str()) : std::string(); }

    void reset(xmlChar* owned = nullptr) noexcept
    {
        xmlChar* old = std::exchange(text_, owned);
        if (old != nullptr)
            xmlFree(old);
    }
    xmlChar* release() noexcept { return std::exchange(text_, nullptr); }

private:
    xmlChar* text_ = nullptr;
};

// True when `node` is an element and, with a name, has that name (namespaces are not looked at).
// A null node is none.
inline bool xmlIsElement(const xmlNode* node, const char* name = nullptr)
{
    return node != nullptr && node->type == XML_ELEMENT_NODE &&
           (name == nullptr ||
            (node->name != nullptr && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0));
}
inline bool xmlIsElement(const xmlNode* node, const std::string& name) { return xmlIsElement(node, name.c_str()); }

// The first element at or after `node` among its siblings (of that name, when one is given).
inline xmlNode* xmlElementFrom(const xmlNode* node, const char* name = nullptr)
{
    while (node != nullptr && !xmlIsElement(node, name))
        node = node->next;
    return const_cast<xmlNode*>(node);
}

// The first element child of `parent` (of that name, when one is given); null when there is none
// or no parent. Text, comments and processing instructions are stepped over.
inline xmlNode* xmlFirstElement(const xmlNode* parent, const char* name = nullptr)
{
    return parent != nullptr ? xmlElementFrom(parent->children, name) : nullptr;
}
inline xmlNode* xmlFirstElement(const xmlNode* parent, const std::string& name)
{
    return xmlFirstElement(parent, name.c_str());
}

// The next element sibling after `node` (of that name, when one is given); null at the end.
inline xmlNode* xmlNextElement(const xmlNode* node, const char* name = nullptr)
{
    return node != nullptr ? xmlElementFrom(node->next, name) : nullptr;
}

// The element children of a node in document order, optionally only those of one name:
//     for (xmlNode* child : XmlElements(node, "Curve")) ...
// A null parent has none. The walk reads the next sibling after the loop's body has run, so the
// body must not unlink or free the element it is given.
class XmlElements {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = xmlNode*;
        using difference_type = std::ptrdiff_t;
        using pointer = xmlNode* const*;
        using reference = xmlNode* const&;

        iterator() noexcept = default;
        iterator(xmlNode* at, const char* name) noexcept : at_(at), name_(name) {}
        reference operator*() const noexcept { return at_; }
        iterator& operator++() noexcept
        {
            at_ = xmlNextElement(at_, name_);
            return *this;
        }
        iterator operator++(int) noexcept
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) noexcept { return a.at_ == b.at_; }

    private:
        xmlNode* at_ = nullptr;
        const char* name_ = nullptr;
    };

    explicit XmlElements(const xmlNode* parent, const char* name = nullptr) noexcept
        : first_(xmlFirstElement(parent, name)), name_(name)
    {
    }
    // The name is only pointed to: it must outlive the walk.
    XmlElements(const xmlNode* parent, const std::string& name) noexcept : XmlElements(parent, name.c_str()) {}
    XmlElements(const xmlNode*, std::string&&) = delete;

    iterator begin() const noexcept { return iterator(first_, name_); }
    iterator end() const noexcept { return iterator(); }
    bool empty() const noexcept { return first_ == nullptr; }

private:
    xmlNode* first_;
    const char* name_;
};
