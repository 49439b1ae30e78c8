#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const wrongNodeText = "The PatchConfs class can not load its data from a xml node with the specified name";

std::string elementName(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// The attribute's text, empty when the element has none.
std::string attributeText(xmlNode* node, const char* attribute)
{
    return XmlString(xmlGetProp(node, reinterpret_cast<const xmlChar*>(attribute))).str();
}

} // namespace

PatchConfs::~PatchConfs() { clearAll(); }

int PatchConfs::size() const { return static_cast<int>(patchConfs.size()); }

PatchConf* PatchConfs::add(std::string className)
{
    std::unique_ptr<PatchConf> conf(factory.create(className));
    if (conf == nullptr)
        return nullptr;
    patchConfs.push_back(conf.get());
    selected = conf.release();
    return selected;
}

void PatchConfs::remove(PatchConf* conf)
{
    auto found = std::find(patchConfs.begin(), patchConfs.end(), conf);
    if (found == patchConfs.end())
        return;
    if (selected == conf)
        selected = nullptr;
    patchConfs.erase(found);
    delete conf;
}

void PatchConfs::remove()
{
    if (selected != nullptr)
        remove(selected);
}

void PatchConfs::clearAll()
{
    selected = nullptr;
    while (!patchConfs.empty()) {
        PatchConf* last = patchConfs.back();
        patchConfs.pop_back();
        delete last;
    }
}

void PatchConfs::select(int i)
{
    if (i >= 0 && i < size())
        selected = patchConfs[static_cast<std::size_t>(i)];
}

PatchConf* PatchConfs::at(int i) const
{
    if (i < 0 || i >= size())
        return nullptr;
    return patchConfs[static_cast<std::size_t>(i)];
}

int PatchConfs::getIndexOf(PatchConf* conf) const
{
    for (int i = 0; i < size(); ++i)
        if (patchConfs[static_cast<std::size_t>(i)] == conf)
            return i;
    return -1;
}

int PatchConfs::getSelectedIndex() const { return selected == nullptr ? -1 : getIndexOf(selected); }

xmlNode* PatchConfs::createXmlNode()
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(xmlNodeName.c_str())));
    if (node == nullptr)
        throw XmlPropE("The element \"" + xmlNodeName + "\" could not be created.");
    for (PatchConf* conf : patchConfs) {
        xmlNode* child = conf->createXmlNode();
        // A configuration left out would shift every later one onto the wrong speaker group.
        if (child == nullptr)
            throw RecoverableException("The patch configuration of type \"" + conf->getClassType() +
                                       "\" could not be written.");
        // Linked first, so that a failing attribute frees it with the rest.
        xmlAddChild(node.get(), child);
        xmlSetStrProp(child, "Type", conf->getClassType());
    }
    return node.release();
}

void PatchConfs::createObjectsFromXml(xmlNode* element)
{
    if (!xmlIsElement(element, xmlNodeName))
        throw ProjectLoadE(wrongNodeText);
    selected = nullptr;
    // Made aside and appended together, so a refused file adds no configuration at all.
    std::vector<std::unique_ptr<PatchConf>> made;
    int position = 0;
    for (xmlNode* child : XmlElements(element)) {
        ++position;
        const std::string type = xmlGetStrProp(child, "Type");
        std::unique_ptr<PatchConf> conf(factory.create(type));
        // No null entry may enter the list: every later configuration would be paired with the
        // wrong element and the wrong speaker group.
        if (conf == nullptr)
            throw ProjectLoadE("The PatchConfs class can not create a patch configuration of the unknown type \"" +
                               type + "\": the \"Type\" attribute of the \"" + elementName(child) + "\" element " +
                               std::to_string(position) + " of \"PatchConfs\" names no patch-configuration class");
        made.push_back(std::move(conf));
    }
    patchConfs.reserve(patchConfs.size() + made.size());
    for (std::unique_ptr<PatchConf>& conf : made)
        patchConfs.push_back(conf.release());
}

void PatchConfs::loadFromXml(xmlNode* element)
{
    if (!xmlIsElement(element, xmlNodeName))
        throw ProjectLoadE(wrongNodeText);
    int k = 0;
    for (xmlNode* child : XmlElements(element)) {
        PatchConf* conf = at(k);
        ++k;
        // A child beyond the configurations loads nothing.
        if (conf == nullptr)
            continue;
        // An element read into a configuration of another class would be misread field by field.
        const std::string type = attributeText(child, "Type");
        if (!type.empty() && type != conf->getClassType())
            throw ProjectLoadE("The PatchConfs class can not load patch configuration " + std::to_string(k) +
                               ", a \"" + conf->getClassType() + "\", from the \"" + elementName(child) +
                               "\" element whose \"Type\" attribute is \"" + type + "\"");
        conf->loadFromXml(child);
    }
}
