#pragma once
// A venue with one flat audience area and a flown array of no real type: test cabinets with a
// small splay table and a written icon file, and an array whose bottom height, automatic design
// and rigging calculation are simple models that count their calls. Relay slots of the speaker,
// rigging and patch views count their calls too.

#include "VenueFixture.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Cabinet.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/PolarPattern.h>
#include <modelcore/Section.h>
#include <modelcore/SectionedCabinet.h>
#include <modelcore/SpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/Rounding.h>
#include <hookrelay/CallBacks.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/GInterface.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace group_test {

constexpr double pi = std::numbers::pi;

// Calls of the relay slots since the last reset.
struct Fired {
    static inline int listSel = 0;
    static inline int list = 0;
    static inline int splayList = 0;
    static inline int riggingFrame = 0;
    static inline int riggingDrawing = 0;
    static inline int patchConfSel = 0;
    static inline int patchCanvas = 0;

    static void reset() { listSel = list = splayList = riggingFrame = riggingDrawing = patchConfSel = patchCanvas = 0; }
};

// An entity-tree object file whose first body has `vertices` pool vertices, vertex i at
// (i, 10 i, 100 i) / 100 so that every corner is told apart, and one face over the first three.
inline std::string iconText(int vertices)
{
    std::ostringstream s;
    s << "<?xml version=\"1.0\"?>\n<object name=\"icon\" id=\"1\" type=\"0\"><arbdata/>"
      << "<poly3d name=\"none\" id=\"1\" type=\"0\"><vertexs>";
    for (int i = 0; i < vertices; ++i)
        s << "<vertex name=\"none\" id=\"" << i + 1 << "\" x_coord=\"" << i / 100.0 << "\" y_coord=\""
          << i / 10.0 << "\" z_coord=\"" << i << "\"/>";
    s << "</vertexs><poly2ds>";
    if (vertices >= 3) {
        s << "<poly2d name=\"none\" id=\"1\" type=\"0\" textured=\"false\" texture=\"none\" transparent=\"false\" "
             "alpha=\"0\">";
        for (int id = 1; id <= 3; ++id)
            s << "<vertex vertex_id=\"" << id
              << "\" color_r=\"0.5\" color_g=\"0.5\" color_b=\"0.5\" texture_x=\"0\" texture_y=\"0\"/>";
        s << "</poly2d>";
    }
    s << "</poly2ds></poly3d>"
      << "<coordsys cx=\"0\" cy=\"0\" cz=\"0\" xx=\"1\" xy=\"0\" xz=\"0\" yx=\"0\" yy=\"1\" yz=\"0\" zx=\"0\" zy=\"0\" "
         "zz=\"1\"/></object>\n";
    return s.str();
}

// A cabinet of the family's dimensions with a splay table of eight angles (degrees).
class TestCabinet : public SectionedCabinet {
public:
    static constexpr double table[8] = {0.0, 1.0, 2.0, 3.0, 5.0, 7.5, 10.0, 15.0};
    // Read by init; empty for a cabinet without icon.
    std::string iconFile;

    TestCabinet() : SectionedCabinet(0.3718, 0.295, 0.1835, 0.0)
    {
        std::string lf = "LF", mf = "MF", hf = "HF";
        lfSection = new Section(lf, this);
        mfSection = new Section(mf, this);
        hfSection = new Section(hf, this);
    }

    std::string getClassType() override { return "TestCabinet"; }
    // As the cabinet types do: built at the world origin, then placed in the group's frame.
    void init() override
    {
        moveto(0.0, 0.0, 0.0);
        createRayObject();
        if (!iconFile.empty())
            createIcon(iconFile);
        movetoParent(0.0, 0.0, 0.0);
        if (orbscene != nullptr)
            orbscene->systemStoreEntityTree();
        refreshRay();
    }
    int getSplayAngleIndex() override { return splayAngleIndex; }
    double getRealSplayAngle() override { return table[splayAngleIndex]; }
    void setSplayAngleIndex(const int i) override { splayAngleIndex = i; }
    void increaseSplayAngle(const int step) override { splayAngleIndex += step; }
    double getSplayAngleVal(int i) override { return table[i < 0 ? splayAngleIndex : i]; }
    const char* getSplayAngleLit(int) override { return "-"; }

    using Cabinet::createIcon;
    using Cabinet::createRayObject;
};

// A vertical SPL distribution that records whether the group handed it an element.
class RecordingVertical : public NormalVerticalSplDist {
public:
    using NormalVerticalSplDist::NormalVerticalSplDist;
    int loads = 0;
    bool failLoad = false;
    void loadFromXml(xmlNode*) override
    {
        ++loads;
        if (failLoad)
            throw ProjectLoadE("vertical SPL refused");
    }
};

// A flown array of no real type. Its lowest point hangs `length` below its top (rounded to
// millimetres when `roundBottom`); its automatic design runs `onAutocalc`; cabinets hang 0.5 m
// apart along the group's z axis at the angles modAngle gives.
class TestArray : public SpeakerArray {
public:
    static SpeakerGroup* create() { return new TestArray(); }

    double length = 3.0;
    bool roundBottom = false;
    std::function<void(TestArray&)> onAutocalc;
    int autocalcCalls = 0;
    int safetyCalls = 0;
    int positionCalls = 0;
    int highlights = 0;
    int unhighlights = 0;
    std::string iconFile;
    RecordingVertical* recordingVertical = nullptr;

    std::string getClassType() override { return "TestArray"; }
    void init() override
    {
        if (normalVerticalSplDist == nullptr)
            recordingVertical = new RecordingVertical(this, venue != nullptr ? venue->splDistributions : nullptr);
        createTiltFrameParts(recordingVertical);
    }
    // As the array types do: a group read from a file is initialised first.
    void loadFromXml(xmlNode* node) override
    {
        if (tiltFrame == nullptr)
            init();
        SpeakerArray::loadFromXml(node);
    }
    void copyFromXmlNode(xmlNode*) override {}
    void copyInputLevelFrom(SpeakerGroup*) override {}
    void copyGeometryFrom(SpeakerGroup*) override {}
    void copyPatchConfFrom(SpeakerGroup*) override {}
    void highlight() override { ++highlights; }
    void unhighlight() override { ++unhighlights; }
    void getSpkBoundaries(double& a, double& b, double& c, double& d, double& e, double& f) override
    {
        a = b = c = d = e = f = 0.0;
    }
    void autocalculateSplayAngles() override
    {
        ++autocalcCalls;
        if (onAutocalc)
            onAutocalc(*this);
    }
    void calculateSaftyLavel() override { ++safetyCalls; }
    bool coversWholeArea(std::vector<int>&, int&, double&, double&) override { return false; }
    void positionCabinets() override
    {
        ++positionCalls;
        for (int i = 0; i < cabinetsSize(); ++i) {
            Cabinet* c = cabinets[static_cast<std::size_t>(i)];
            c->setX(0.0);
            c->setZ(-0.5 * i);
            c->setTheta(modAngle(i));
        }
    }
    double getBottomZ() override
    {
        const double b = getTopZ() - length;
        return roundBottom ? doubleRound(b, 3) : b;
    }

    // Appends n cabinets to the tilt frame, initialised, with their icons.
    void addCabinets(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto* c = new TestCabinet();
            c->iconFile = iconFile;
            tiltFrame->appendSub(c);
            cabinets.push_back(c);
            c->setCabinetIndex(cabinetsSize() - 1);
            c->init();
        }
    }
};

// A venue as the presenter core makes it, emptied to one flat audience area (x 0..60, y 0..30,
// floor at z 0, ear plane the floor itself), and a test array at the world origin, initialised.
class GroupScene : public venue_test::VenueScene {
public:
    TestArray* array = nullptr;
    AudienceArea* floorArea = nullptr;

    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        SpeakerCallBacks& s = callBacks->venueEntryCallBacks.speakerCallBacks;
        s.updateSpkArrayListSelSlot1 = [] { ++Fired::listSel; };
        s.updateSpkArrayListSlot = [] { ++Fired::list; };
        s.updateSplayAngleListSlot1 = [] { ++Fired::splayList; };
        callBacks->riggingInfoCallBacks.updateFrameSlot1 = [] { ++Fired::riggingFrame; };
        callBacks->riggingInfoCallBacks.riggingInfoDrawingSlot = [] { ++Fired::riggingDrawing; };
        callBacks->patchConfCallBacks.updatePatchConfSelSlot1 = [] { ++Fired::patchConfSel; };
        callBacks->patchDiagramCallBacks.cnavasRefreshSlot = [] { ++Fired::patchCanvas; };

        withoutDefaultGroups();
        areas().clearAll();
        floorArea = addArea(0.0, 0.0, 60.0, 0.0, 0x0000ffu);
        venue->speakers->factory.creators["TestArray"] = &TestArray::create;
        array = static_cast<TestArray*>(venue->speakers->add("TestArray"));
        Fired::reset();
        venue_test::Relay::reset();
    }

    // A rectangle from x along 30 m of y, rising by `height` over `length`; its ear plane is its
    // own face (offset 0) unless `earOffset` lifts a copy.
    AudienceArea* addArea(double x, double z, double length, double height, unsigned int colour,
                          double earOffset = 0.0)
    {
        areas().addSimple(x, z, length, height);
        AudienceArea* area = areas().selected;
        area->setColor(colour);
        area->setEarHightPlaneOffset(0, earOffset);
        return area;
    }

    // The cabinets' icon fixture: a body of `vertices` pool vertices.
    std::string writeIcon(int vertices, const std::string& name = "icon.xml")
    {
        const std::string file = path(name);
        writeText(file, iconText(vertices));
        return file;
    }

    // A point of the group's own frame in world coordinates.
    static vertex toWorld(Entity& e, double x, double y, double z)
    {
        e.coordSystem.transPointToWorld(&x, &y, &z);
        return vertex(x, y, z);
    }
    // A world point in an entity's frame.
    static vertex fromWorld(Entity& e, double x, double y, double z)
    {
        e.coordSystem.transPointFromWorld(&x, &y, &z);
        return vertex(x, y, z);
    }
    static vertex axis(const AdvancedVektor& a)
    {
        return vertex(a.end->x - a.start->x, a.end->y - a.start->y, a.end->z - a.start->z);
    }
};

} // namespace group_test
