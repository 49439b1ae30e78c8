// A project reopens as it was saved: every sample, and short editing sessions on every speaker-group
// class in 2D and 3D projects, saved, reopened and saved again give the same bytes, and every group
// shows the same design, angles and places as before the save.

#include "support/PanelCalls.h"
#include "support/SpeakerEntryFixture.h"

#include <entrylogic/SpeakerEntryViewBase.h>

#include <modelcore/Cabinet.h>
#include <modelcore/GroundStack.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <modelcore/RethrowableE.h>
#include <orbscene/CoordSystem.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace entry_test {
namespace {

namespace fs = std::filesystem;

// What a user sees of a group: its class, design mode, place, angles and every cabinet's row and place.
struct GroupState {
    std::string className;
    bool manualDesign = false;
    double x = 0.0, y = 0.0, z = 0.0, rotation = 0.0, tilt = 0.0, subHeight = 0.0;
    std::vector<int> rows;
    std::vector<std::array<double, 3>> cabinets;
};

std::vector<GroupState> groupsOfTheVenue()
{
    std::vector<GroupState> all;
    Speakers& speakers = *venue->speakers;
    for (int i = 0; i < speakers.size(); ++i) {
        SpeakerGroup& g = *speakers.at(i);
        GroupState s;
        s.className = g.getClassType();
        s.manualDesign = g.getManualDesign();
        s.x = g.getX();
        s.y = g.getY();
        s.z = g.getZ();
        s.rotation = g.getRotation();
        s.tilt = g.getTilt();
        if (const auto* stack = dynamic_cast<const GroundStack*>(&g))
            s.subHeight = stack->getSubHeight();
        for (Cabinet* c : g.cabinets) {
            s.rows.push_back(c->getSplayAngleIndex());
            double cx = 0.0, cy = 0.0, cz = 0.0;
            c->coordSystem.transPointToWorld(&cx, &cy, &cz);
            s.cabinets.push_back({cx, cy, cz});
        }
        all.push_back(s);
    }
    return all;
}

std::string rowsText(const std::vector<int>& rows)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        out << (i > 0 ? ", " : "") << rows[i];
    return out.str();
}

// What changed from the saved groups to the reopened ones, "" for nothing. The file keeps angles to
// the nanodegree and places to the nanometre.
std::string differences(const std::vector<GroupState>& saved, const std::vector<GroupState>& reopened)
{
    if (saved.size() != reopened.size())
        return std::to_string(saved.size()) + " groups became " + std::to_string(reopened.size());
    std::ostringstream out;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const GroupState& a = saved[i];
        const GroupState& b = reopened[i];
        std::ostringstream group;
        group.precision(12);
        if (a.className != b.className)
            group << " class " << a.className << " became " << b.className << ";";
        if (a.manualDesign != b.manualDesign)
            group << " manual design " << a.manualDesign << " became " << b.manualDesign << ";";
        if (a.rows != b.rows)
            group << " rows " << rowsText(a.rows) << " became " << rowsText(b.rows) << ";";
        const auto number = [&group](const char* what, double x, double y, double tolerance) {
            if (!(std::fabs(x - y) <= tolerance))
                group << " " << what << " " << x << " became " << y << ";";
        };
        number("tilt", a.tilt, b.tilt, 1e-8);
        number("rotation", a.rotation, b.rotation, 1e-8);
        number("x", a.x, b.x, 1e-9);
        number("y", a.y, b.y, 1e-9);
        number("z", a.z, b.z, 1e-9);
        number("sub height", a.subHeight, b.subHeight, 1e-9);
        if (a.cabinets.size() == b.cabinets.size())
            for (std::size_t k = 0; k < a.cabinets.size(); ++k)
                for (std::size_t d = 0; d < 3; ++d)
                    if (!(std::fabs(a.cabinets[k][d] - b.cabinets[k][d]) <= 1e-7)) {
                        group << " cabinet " << k << " moved;";
                        d = 3;
                    }
        if (!group.str().empty())
            out << "group " << i + 1 << " (" << a.className << "):" << group.str() << " ";
    }
    return out.str();
}

std::string bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RoundTrip : public SystemInFolderTest {
protected:
    RoundTrip() : SystemInFolderTest("entrylogic-round-trip-") {}

    // Saves the open project, reopens it and saves it again: the two files are the same, and the
    // reopened groups are the ones that were saved.
    void expectReopensAsSaved(const std::string& name)
    {
        const std::vector<GroupState> before = groupsOfTheVenue();
        const fs::path first = folder / (name + "-saved.prj");
        const fs::path second = folder / (name + "-resaved.prj");
        msv().saveProject(first.string());
        msv().loadProject(first.string());
        EXPECT_EQ(differences(before, groupsOfTheVenue()), "") << name;
        msv().saveProject(second.string());
        EXPECT_TRUE(bytesOf(first) == bytesOf(second)) << name << ": the reopened project saves other bytes";
    }
};

// One presenter call of an editing session, on the class's presenter; a refusal is part of the
// session (the group stays as it was).
using Step = std::function<void(SpeakerEntryViewBase*, const PanelCalls&)>;

struct Session {
    const char* name;
    std::vector<Step> steps;
};

Step design() { return [](SpeakerEntryViewBase* v, const PanelCalls& p) { p.autoDesignArray(v); }; }
Step manual(bool on) { return [on](SpeakerEntryViewBase* v, const PanelCalls& p) { p.setManualDesign(v, on); }; }
Step covStart(const char* t) { return [t](SpeakerEntryViewBase* v, const PanelCalls&) { v->setCovStart(t); }; }
Step covStop(const char* t) { return [t](SpeakerEntryViewBase* v, const PanelCalls&) { v->setCovStop(t); }; }
Step tilt(const char* t) { return [t](SpeakerEntryViewBase* v, const PanelCalls&) { v->setTiltAng(t); }; }
Step rotation(const char* t) { return [t](SpeakerEntryViewBase* v, const PanelCalls&) { v->setRotationAng(t); }; }
Step height(const char* t) { return [t](SpeakerEntryViewBase* v, const PanelCalls&) { v->setZ(t); }; }
Step cabinets(const char* t) { return [t](SpeakerEntryViewBase* v, const PanelCalls& p) { p.setNoCab(v, t); }; }
Step stepCabinet(int cabinet, int step)
{
    return [cabinet, step](SpeakerEntryViewBase* v, const PanelCalls& p) {
        p.selectSplayAng(v, cabinet);
        if (step > 0)
            p.incSplayAng(v);
        else
            p.decSplayAng(v);
    };
}
Step subHeight(const char* t)
{
    return [t](SpeakerEntryViewBase* v, const PanelCalls& p) {
        if (p.setSubHeight)
            p.setSubHeight(v, t);
    };
}

const std::vector<Session>& sessions()
{
    static const std::vector<Session> all{
        {"Added", {}},
        {"Designed", {design()}},
        {"DesignedThenLevelled", {design(), tilt("0")}},
        {"Tilted", {tilt("5")}},
        {"ManualTiltedThenDesigned", {manual(true), tilt("-3"), design()}},
        // A flown array's top cabinet steps its tilt, every other cabinet its row.
        {"ManualStepped", {manual(true), stepCabinet(1, 1), stepCabinet(0, -1), stepCabinet(1, 1)}},
        {"CoverageStartAtTheGroup", {covStart("0")}},
        {"CoverageStopAtTheGroup", {covStop("0")}},
        {"CoverageAtTheGroupDesigned", {design(), covStart("0"), covStop("0")}},
        {"CoverageStartFarthest", {covStart("100000")}},
        {"CoverageStopFarthest", {covStop("100000")}},
        {"CoverageStartFarthestBack", {covStart("-100000")}},
        {"CoverageStopFarthestBack", {covStop("-100000")}},
        {"FewestCabinets", {cabinets("1")}},
        {"ThreeCabinetsDesigned", {design(), cabinets("3")}},
        {"EightCabinets", {cabinets("8")}},
        {"MostCabinetsDesigned", {cabinets("16"), design()}},
        {"LoweredAndDesigned", {height("6"), design()}},
        {"RaisedOnASubAndDesigned", {subHeight("0.5"), design()}},
        {"TurnedAndDesigned", {rotation("90"), design()}},
        {"TurnedBackAndDesigned", {rotation("180"), covStart("0"), design()}},
    };
    return all;
}

struct ClassCase {
    std::string className;
    bool threeD;
};

void PrintTo(const ClassCase& c, std::ostream* out) { *out << c.className << (c.threeD ? " in 3D" : " in 2D"); }

std::vector<ClassCase> classCases()
{
    std::vector<ClassCase> cases;
    for (const PanelCalls& p : panelClasses())
        for (bool threeD : {false, true})
            cases.push_back({p.viewTarget, threeD});
    return cases;
}

class GroupRoundTrip : public RoundTrip, public ::testing::WithParamInterface<ClassCase> {};

// A group the user has just edited is what the project file brings back: a design, a tilt or a count
// that a reopening redesigns into something else changes the project behind the user's back.
TEST_P(GroupRoundTrip, EditedGroupReopensAsSaved)
{
    const ClassCase& c = GetParam();
    for (const Session& session : sessions()) {
        msv().new2DProject();
        if (c.threeD)
            msv().changeTo3D();
        // Only the group of the session.
        venue->speakers->clearAll();
        SpeakerEntryViewBase* view = nullptr;
        msv().venueEntryView.speakerEntryViews.getSpecializedView(c.className, view);
        ASSERT_NE(view, nullptr);
        view->add();
        ASSERT_EQ(venue->speakers->size(), 1);
        const PanelCalls& panel = panelOf(c.className);
        for (const Step& step : session.steps) {
            try {
                step(view, panel);
            } catch (const RethrowableE&) {
            } catch (const UserInputE&) {
            }
        }
        expectReopensAsSaved(c.className + "-" + session.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, GroupRoundTrip, ::testing::ValuesIn(classCases()),
                         [](const auto& info) { return info.param.className + (info.param.threeD ? "3D" : "2D"); });

std::vector<std::string> samples()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(PLENARO_EXAMPLES_DIR))
        if (e.path().extension() == ".prj")
            names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SampleRoundTrip : public RoundTrip, public ::testing::WithParamInterface<std::string> {};

// Every sample is a file the model wrote: opened and saved it is the same file, and it reopens as it
// was opened.
TEST_P(SampleRoundTrip, SampleResavesToItself)
{
    const fs::path sample = fs::path(PLENARO_EXAMPLES_DIR) / (GetParam() + ".prj");
    msv().loadProject(sample.string());
    const fs::path resaved = folder / (GetParam() + "-opened.prj");
    msv().saveProject(resaved.string());
    EXPECT_TRUE(bytesOf(sample) == bytesOf(resaved)) << "the opened sample saves other bytes";
    expectReopensAsSaved(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRoundTrip, ::testing::ValuesIn(samples()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
} // namespace entry_test
