#pragma once

#include <modelcore/LinkGroup.h>
#include <modelcore/ObjFactoryTemplate.h>

#include <orbscene/Entity.h>

#include <libxml/tree.h>

#include <string>

class SpeakerGroup;

// The venue's speaker groups (flown arrays and ground stacks), created by class name, with the
// selected group and the links between groups.
class Speakers : public Entity {
public:
    // The speaker-group classes by name.
    class SpeakersFactory : public ObjFactoryTemplate<SpeakerGroup*> {
    public:
        SpeakersFactory();
    };

    // The three kinds of links between groups, input level, geometry and patch configuration.
    class LinkGrps {
    public:
        // Members are written to the file as their index in the collection.
        template <class T>
        class LinkGrpsContainerListFunctor : public ContainerListFunctor<T> {
        public:
            Speakers* speakers = nullptr;
            explicit LinkGrpsContainerListFunctor(Speakers* s) : speakers(s) {}
            int getIndexOf(T element) override { return speakers->getIndexOf(element); }
            T at(int index) override { return speakers->at(index); }
        };

        LinkGrpsContainerListFunctor<SpeakerGroup*> mapping;
        LinkGroupList<SpeakerGroup*> inputLinks;
        LinkGroupList<SpeakerGroup*> geometryLinks;
        LinkGroupList<SpeakerGroup*> patchConfLinks;

        explicit LinkGrps(Speakers* speakers);
        virtual ~LinkGrps() = default;

        // Takes the group out of every link group; the group's destructor calls it. A group
        // that is no longer one of the collection's groups also leaves the selection.
        void remove(SpeakerGroup* group);
        // Every member of the group's link groups but the master copies from the master.
        void replicate(SpeakerGroup* group);
        xmlNode* createXmlNode();
        void loadFromXml(xmlNode* node);

    private:
        void checkOneClassPerGroup(LinkGroupList<SpeakerGroup*>& list, xmlNode* listNode);
    };

    SpeakerGroup* selected = nullptr;
    LinkGrps linkGrps{this};
    std::string xmlNodeName = "Speakers";
    bool highlighting = false;
    double spkXMin = 0.0;
    double spkXMax = 0.0;
    double spkYMin = 0.0;
    double spkYMax = 0.0;
    double spkZMin = 0.0;
    double spkZMax = 0.0;
    SpeakersFactory factory;

    Speakers() = default;
    ~Speakers() override;

    int size() const;
    SpeakerGroup* at(int i) const;
    int getIndexOf(SpeakerGroup* group) const;
    int getSelectedIndex() const;

    // A new, initialised and selected group of that class; null, with nothing changed, for a
    // class that is not registered. A group whose init throws leaves the venue before the
    // exception passes on, and the former selection is restored.
    SpeakerGroup* add(std::string className);
    // The factory's object only, neither attached nor initialised; null for an unknown class.
    SpeakerGroup* create(std::string className);
    // Takes in a group made elsewhere as add does its own; the collection then owns it. Null, with
    // nothing changed and the caller still the owner, when the group can not be attached (null,
    // or already one of the groups). A group whose init throws is deleted and the former selection
    // restored before the exception passes on.
    SpeakerGroup* attach(SpeakerGroup* group);
    // Removes the selected group; the one before it, else the new first, is selected next. Patch
    // configurations that took their input level from it lose the link.
    void remove();
    void clearAll();
    // An index out of range keeps the recorded selection and shows it again.
    void select(int i);
    void setHighlighting(bool on);
    bool getHighlighting() const { return highlighting; }
    void changed() {}
    void refresh();

    // The box around every group, widened by 0.5 m on each side; all 0 without groups.
    virtual void getSpkBoudaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                 double& zMax);
    void calculateSpkBoundaries();

    xmlNode* createXmlNode();
    // First pass of loading: creates the groups named by the "SpeakerGroup" children.
    void createObjectsFromXml(xmlNode* node);
    // Second pass: fills the groups and their links.
    void loadFromXml(xmlNode* node);

private:
    // Refreshes the spot frequency response's list of groups after a removal.
    void refreshResponseGroups();
    // With dropOnFailure, a group whose init throws is deleted and `previous` selected again.
    void initAndSelect(SpeakerGroup* group, bool dropOnFailure = false, SpeakerGroup* previous = nullptr);
    void announceListChange();
};
