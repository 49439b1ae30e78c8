#pragma once
// A venue whose speaker collection knows two recording group classes, and a relay that writes
// the collection's callbacks into the same log as the groups' own events, so that tests can read
// the order in which things happened.

#include "VenueFixture.h"

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>

#include <basetools/XmlProp.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/world.h>

#include <algorithm>
#include <string>
#include <vector>

namespace speakers_test {

// Everything the groups and the relay reported since the last clear, in order.
inline std::vector<std::string> events;

// A speaker group that logs what the collection and the link groups ask of it. Its label ("g1",
// "g2", ... in the order of construction, or what a file gave it) names it in the log.
class TestGroup : public SpeakerGroup {
public:
    static inline int made = 0;
    static SpeakerGroup* create() { return new TestGroup(); }

    std::string label;
    // What getSpkBoundaries hands out: min x, max x, min y, max y, min z, max z.
    double box[6] = {0.0, 1.0, 0.0, 1.0, 0.0, 1.0};
    // Drawn, so that the scene's flat list shows whether the group is in the stored tree.
    AdvancedObject* body = nullptr;

    TestGroup() : label("g" + std::to_string(++made))
    {
        body = createObject();
        events.push_back("new " + label);
    }
    ~TestGroup() override { events.push_back("delete " + label); }

    static std::string labelOf(SpeakerGroup* g)
    {
        auto* t = dynamic_cast<TestGroup*>(g);
        return t != nullptr ? t->label : "?";
    }

    std::string getClassType() override { return "TestGroup"; }
    void init() override { events.push_back("init " + label); }
    void copyFromXmlNode(xmlNode*) override {}
    void copyInputLevelFrom(SpeakerGroup* m) override { events.push_back("input " + label + "<-" + labelOf(m)); }
    void copyGeometryFrom(SpeakerGroup* m) override { events.push_back("geometry " + label + "<-" + labelOf(m)); }
    void copyPatchConfFrom(SpeakerGroup* m) override { events.push_back("patch " + label + "<-" + labelOf(m)); }
    void highlight() override { events.push_back("highlight " + label); }
    void unhighlight() override { events.push_back("unhighlight " + label); }
    void getSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                          double& zMax) override
    {
        xMin = box[0];
        xMax = box[1];
        yMin = box[2];
        yMax = box[3];
        zMin = box[4];
        zMax = box[5];
    }
    xmlNode* createXmlNode() override
    {
        // What every group's element carries, then the label.
        xmlNode* n = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("SpeakerGroup"));
        xmlSetStrProp(n, "Name", name);
        xmlSetFloatProp(n, "XCoord", getX());
        xmlSetFloatProp(n, "YCoord", getY());
        xmlSetFloatProp(n, "ZCoord", getZ());
        xmlSetFloatProp(n, "Rotation", 0.0);
        xmlSetFloatProp(n, "Tilt", 0.0);
        xmlSetFloatProp(n, "CovStart", covStart);
        xmlSetFloatProp(n, "CovStop", covStop);
        xmlSetStrProp(n, "Label", label);
        return n;
    }
    void loadFromXml(xmlNode* n) override
    {
        label = xmlGetStrProp(n, "Label");
        events.push_back("load " + label);
    }
    void offsetBy(double, double, double) override {}
    void autoCalcualteSplayAnglesIfNecessary() override { events.push_back("refresh " + label); }
    void autocalculateSplayAngles() override {}
    void calculateSaftyLavel() override {}
    void updateCenter() override {}
    void aimArray() override {}
    bool coversWholeArea(std::vector<int>&, int&, double&, double&) override { return true; }
    void positionCabinets() override {}
    double getBottomZ() override { return box[4]; }
};

// A second class, for what must hold across classes.
class OtherGroup : public TestGroup {
public:
    static SpeakerGroup* create() { return new OtherGroup(); }
    std::string getClassType() override { return "OtherGroup"; }
};

inline void logNeedUpdate() { events.push_back("needUpdate"); }
inline void logList() { events.push_back("list"); }
inline void logListSel() { events.push_back("listSel"); }
inline void logSplay() { events.push_back("splay"); }
inline void logPatchSel() { events.push_back("patchSel"); }
inline void logPolar() { events.push_back("polar"); }
inline void logDiagram() { events.push_back("diagram"); }
inline void logRigging() { events.push_back("rigging"); }
inline void logHideScale() { events.push_back("hideScale"); }

// The callbacks that add, attach and a finished load fire, in the order they fire them.
inline const std::vector<std::string> listChangeCallbacks = {"needUpdate", "list",     "listSel", "splay",
                                                             "patchSel",   "polar"};

class SpeakersScene : public venue_test::VenueScene {
public:
    void SetUp() override
    {
        VenueScene::SetUp();
        speakers().factory.creators["TestGroup"] = &TestGroup::create;
        speakers().factory.creators["OtherGroup"] = &OtherGroup::create;
        // The default project may hold groups of the registered array types; these tests start empty.
        speakers().clearAll();
        TestGroup::made = 0;
        CallBacks& cb = *callBacks;
        cb.venueViewCallBacks.setNeedUpdateSlot = logNeedUpdate;
        cb.venueViewCallBacks.hideColorScaleSlot = logHideScale;
        cb.venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSlot = logList;
        cb.venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSelSlot1 = logListSel;
        cb.venueEntryCallBacks.speakerCallBacks.updateSplayAngleListSlot1 = logSplay;
        cb.patchConfCallBacks.updatePatchConfSelSlot1 = logPatchSel;
        cb.analysisCallBacks.polarPatternCallBacks.refreshFrameSlot1 = logPolar;
        cb.patchDiagramCallBacks.cnavasRefreshSlot = logDiagram;
        cb.riggingInfoCallBacks.riggingInfoDrawingSlot = logRigging;
        events.clear();
    }

    Speakers& speakers() { return *venue->speakers; }

    TestGroup* group(int i) { return dynamic_cast<TestGroup*>(speakers().at(i)); }

    // n groups of the class, added one after the other (the last one selected).
    void addGroups(int n, const char* className = "TestGroup")
    {
        for (int i = 0; i < n; ++i)
            speakers().add(className);
    }

    // The labels of the groups in collection order, e.g. "g1 g2 g3".
    std::string labels()
    {
        std::string s;
        for (int i = 0; i < speakers().size(); ++i)
            s += (i > 0 ? " " : "") + TestGroup::labelOf(speakers().at(i));
        return s;
    }

    std::string selectedLabel()
    {
        return speakers().selected == nullptr ? "none" : TestGroup::labelOf(speakers().selected);
    }

    // The events that start with the prefix, in order.
    static std::vector<std::string> only(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind(prefix, 0) == 0)
                out.push_back(e);
        return out;
    }

    // Whether the scene's flat list, which is what gets drawn, holds the object.
    static bool drawn(const AdvancedObject* o)
    {
        const auto& flat = orbscene->sceneRoot->flatObjects().units;
        return std::find(flat.begin(), flat.end(), o) != flat.end();
    }
};

// The events after the last one equal to `marker`, or all of them without it.
inline std::vector<std::string> after(const std::string& marker)
{
    auto it = std::find(events.rbegin(), events.rend(), marker);
    if (it == events.rend())
        return events;
    return std::vector<std::string>(it.base(), events.end());
}

// Whether `tail` is how the events end.
inline bool endsWith(const std::vector<std::string>& tail)
{
    return events.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), events.rbegin());
}

} // namespace speakers_test
