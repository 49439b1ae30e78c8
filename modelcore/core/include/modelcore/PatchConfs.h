#pragma once

#include <modelcore/ObjFactoryTemplate.h>

#include <libxml/tree.h>

#include <string>
#include <vector>

class PatchConf;

// The venue's patch configurations, one per speaker group, created by class name; not a scene
// entity.
class PatchConfs {
public:
    // The patch-configuration classes by name.
    class PatchConfFactory : public ObjFactoryTemplate<PatchConf*> {
    public:
        PatchConfFactory();
    };

    // Owned, in creation order.
    std::vector<PatchConf*> patchConfs;
    PatchConf* selected = nullptr;
    std::string xmlNodeName = "PatchConfs";
    PatchConfFactory factory;

    PatchConfs() = default;
    virtual ~PatchConfs();
    PatchConfs(const PatchConfs&) = delete;
    PatchConfs& operator=(const PatchConfs&) = delete;

    int size() const;
    // A new selected configuration of that class; null, with nothing changed, for a class that
    // is not registered.
    PatchConf* add(std::string className);
    // Deletes conf if it is in the list (and unselects it); a configuration of no list is left alone.
    void remove(PatchConf* conf);
    // Deletes the selected configuration, if any.
    void remove();
    // Deletes every configuration, the last first.
    void clearAll();
    // Out of range changes nothing.
    void select(int i);
    PatchConf* at(int i) const;
    int getIndexOf(PatchConf* conf) const;
    int getSelectedIndex() const;

    // "PatchConfs" with each configuration's element, marked with its class in "Type".
    xmlNode* createXmlNode();
    // First pass of loading: appends one configuration per child element, of the class its
    // "Type" names. A "Type" that names no registered class throws ProjectLoadE and a missing one
    // XmlPropE; either way nothing is appended.
    void createObjectsFromXml(xmlNode* element);
    // Second pass: the k-th child element fills the k-th configuration; children beyond the
    // configurations load nothing. A child whose "Type" names another class than its
    // configuration's throws ProjectLoadE.
    void loadFromXml(xmlNode* element);
};
