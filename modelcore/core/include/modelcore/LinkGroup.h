#pragma once

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <libxml/tree.h>

#include <algorithm>
#include <string>
#include <vector>

// A mapping between the elements of a container and their indexes, through which link groups
// write their members to the project file.
template <class T>
class ContainerListFunctor {
public:
    virtual ~ContainerListFunctor() = default;
    // -1 for an element the container does not hold.
    virtual int getIndexOf(T element) = 0;
    // Null for an index out of range.
    virtual T at(int index) = 0;
};

// Speaker groups tied to one master whose values the others copy; the members in the order they
// joined. The members are not owned.
template <class T>
class LinkGroup : public std::vector<T> {
public:
    T master = nullptr;
    ContainerListFunctor<T>* mapping = nullptr;

    explicit LinkGroup(ContainerListFunctor<T>* m) : mapping(m) {}
    virtual ~LinkGroup() = default;

    // The first member to join becomes the master.
    void addMember(T member)
    {
        this->push_back(member);
        if (master == nullptr)
            master = member;
    }

    // A master that leaves hands over to the first remaining member.
    void removeMember(T member)
    {
        auto found = std::find(this->begin(), this->end(), member);
        if (found == this->end())
            return;
        this->erase(found);
        if (master == member)
            master = this->empty() ? nullptr : this->front();
    }

    T getMaster() const { return master; }

    bool contains(T element) const { return std::find(this->begin(), this->end(), element) != this->end(); }

    // Members the container does not hold are left out, since no index could name them; when the
    // master is one of them, the first member written stands in for it. Null when no member is
    // left, so that no file ever holds a link group it could not read back.
    xmlNode* createXmlNode()
    {
        std::vector<int> indexes;
        for (T member : *this) {
            const int index = mapping->getIndexOf(member);
            if (index >= 0)
                indexes.push_back(index);
        }
        if (indexes.empty())
            return nullptr;
        int masterIndex = mapping->getIndexOf(master);
        if (masterIndex < 0 || std::find(indexes.begin(), indexes.end(), masterIndex) == indexes.end())
            masterIndex = indexes.front();
        XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("LinkGroup")));
        xmlSetIntProp(node.get(), "MasterIdx", masterIndex);
        for (int index : indexes) {
            xmlNode* element = xmlNewChild(node.get(), nullptr, reinterpret_cast<const xmlChar*>("Element"), nullptr);
            xmlSetIntProp(element, "Index", index);
        }
        return node.release();
    }

    // Every index must name an element of the container, none twice, and the master must be one
    // of the members: a null or foreign member could not copy from its master, and one that
    // is listed twice or a master that is no member would outlive its removal from the group.
    void loadFromXml(xmlNode* node)
    {
        if (!xmlIsElement(node, "LinkGroup"))
            throw ProjectLoadE("Wrong type of XML node.");
        this->clear();
        master = nullptr;
        T loadedMaster = resolve(node, "MasterIdx");
        for (xmlNode* child : XmlElements(node)) {
            T member = resolve(child, "Index");
            if (contains(member))
                throw ProjectLoadE(where(child, "Index") + " names the speaker group " +
                                   std::to_string(xmlGetIntProp(child, "Index")) +
                                   " a second time in the same link group.");
            this->push_back(member);
        }
        if (!contains(loadedMaster))
            throw ProjectLoadE(where(node, "MasterIdx") + " names the speaker group " +
                               std::to_string(xmlGetIntProp(node, "MasterIdx")) +
                               ", which is none of the link group's members.");
        master = loadedMaster;
    }

    // The text that names an attribute of an element, for the loader's messages.
    static std::string where(xmlNode* node, const char* attribute)
    {
        return "The attribute \"" + std::string(attribute) + "\" of element \"" +
               reinterpret_cast<const char*>(node->name) + "\"";
    }

private:
    T resolve(xmlNode* node, const char* attribute)
    {
        const int index = xmlGetIntProp(node, attribute);
        T element = mapping->at(index);
        if (element == nullptr)
            throw ProjectLoadE(where(node, attribute) + " is " + std::to_string(index) +
                               ", which names no speaker group.");
        return element;
    }
};

// The link groups of one kind (input level, geometry or patch configuration), owned.
template <class T>
class LinkGroupList {
public:
    std::vector<LinkGroup<T>*> groups;
    ContainerListFunctor<T>* mapping = nullptr;

    explicit LinkGroupList(ContainerListFunctor<T>* m) : mapping(m) {}
    virtual ~LinkGroupList() { clear(); }
    LinkGroupList(const LinkGroupList&) = delete;
    LinkGroupList& operator=(const LinkGroupList&) = delete;

    // The first group in list order that holds the element; null when none.
    LinkGroup<T>* findGroup(T element)
    {
        for (LinkGroup<T>* g : groups)
            if (g->contains(element))
                return g;
        return nullptr;
    }

    // The group the element follows: null when it is in none or is that group's master.
    LinkGroup<T>* findFollowingGroup(T element)
    {
        LinkGroup<T>* g = findGroup(element);
        return g != nullptr && g->getMaster() != element ? g : nullptr;
    }

    // The copy joins the source's group; without one, a new group of the source (its master)
    // and the copy.
    void link(T copy, T source)
    {
        if (LinkGroup<T>* g = findGroup(source)) {
            g->addMember(copy);
            return;
        }
        auto* g = new LinkGroup<T>(mapping);
        groups.push_back(g);
        g->addMember(source);
        g->addMember(copy);
    }

    void removeMember(T element)
    {
        if (LinkGroup<T>* g = findGroup(element))
            g->removeMember(element);
    }

    // Drops every group that links nothing any more.
    void removeSmallGroups()
    {
        std::vector<LinkGroup<T>*> kept;
        for (LinkGroup<T>* g : groups) {
            if (g->size() < 2)
                delete g;
            else
                kept.push_back(g);
        }
        groups.swap(kept);
    }

    void clear()
    {
        for (LinkGroup<T>* g : groups)
            delete g;
        groups.clear();
    }

    // One child per group in list order; a group none of whose members the container holds has
    // nothing to write and is left out.
    xmlNode* createXmlNode()
    {
        XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("LinkGroupList")));
        for (LinkGroup<T>* g : groups)
            if (xmlNode* child = g->createXmlNode())
                xmlAddChild(node.get(), child);
        return node.release();
    }

    // Replaces the list's groups by those of the element. An element must be in at most one group
    // of a list, or removing it from its group would leave it in another. On failure the groups
    // read before the faulty one stay.
    void loadFromXml(xmlNode* node)
    {
        if (!xmlIsElement(node, "LinkGroupList"))
            throw ProjectLoadE("Wrong type of XML node.");
        clear();
        for (xmlNode* child : XmlElements(node)) {
            auto* g = new LinkGroup<T>(mapping);
            try {
                g->loadFromXml(child);
                checkNotLinkedYet(child);
            } catch (...) {
                delete g;
                throw;
            }
            groups.push_back(g);
        }
    }

private:
    void checkNotLinkedYet(xmlNode* groupNode)
    {
        for (xmlNode* child : XmlElements(groupNode)) {
            const int index = xmlGetIntProp(child, "Index");
            if (findGroup(mapping->at(index)) != nullptr)
                throw ProjectLoadE(LinkGroup<T>::where(child, "Index") + " names the speaker group " +
                                   std::to_string(index) + ", which an earlier link group of the list holds.");
        }
    }
};
