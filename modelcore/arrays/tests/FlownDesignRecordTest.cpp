// The automatic design of every single-type flown array at 2 to 16 cabinets over a 3D floor, as the
// record in data/flown-designs.txt holds it: splay indexes, tilt, each cabinet's place, angle and
// ray, the rigging read-outs, and the relay calls a host sees while the count is set and while the
// design runs, in order. The record was taken before the splay search and the rigging were made
// faster; setting PLENARO_RECORD_DESIGNS to a file writes the record there instead of comparing.

#include <VenueFixture.h>

#include <modelcore/Cabinet.h>
#include <modelcore/FlownSpeakerArray.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Every relay slot an array's placement, rigging and design can call, each adding its own letter.
struct Trace {
    static inline std::string calls;
};

template <char C>
void traced()
{
    Trace::calls += C;
}

// The 3D project the benchmarks design over: one floor of 60 x 40 m rising 2 m, 5 m ahead.
class DesignScene : public venue_test::ModelScene {
public:
    DesignScene() : ModelScene("designs-") {}

    void SetUp() override
    {
        ModelScene::SetUp();
        if (HasFatalFailure())
            return;
        useShippedData();
        venue->newProject(true);
        venue->changeTo3DProject();
        venue->speakers->clearAll();
        AudAreas& areas = *venue->audAreas;
        areas.clearAll();
        areas.addSimple(5.0, 0.0, 60.0, 2.0);
        areas.selected->setY(-20.0);
        areas.selected->setWidth(40.0);
    }

protected:
    void connectSlots(CallBacks& c) override
    {
        auto& spk = c.venueEntryCallBacks.speakerCallBacks;
        spk.updateSpkArrayListSelSlot1 = traced<'S'>;
        spk.updateSplayAngleListSlot1 = traced<'A'>;
        spk.updateSpkArrayListSlot = traced<'L'>;
        spk.updateSpkArrayMechParamsSlot = traced<'M'>;
        c.riggingInfoCallBacks.updateFrameSlot1 = traced<'F'>;
        c.riggingInfoCallBacks.riggingInfoDrawingSlot = traced<'D'>;
        c.venueViewCallBacks.setNeedUpdateSlot = traced<'N'>;
        c.patchConfCallBacks.updatePatchConfSelSlot1 = traced<'P'>;
        c.patchConfCallBacks.controllerCallBacks.updateControllerWinSlot = traced<'C'>;
        c.patchConfCallBacks.patchConnectionCallBacks.updateConnectionWinSlot = traced<'W'>;
        c.refreshMainWinSlot = traced<'R'>;
    }
};

// A short fingerprint of a call sequence: its length and a 64-bit FNV-1a hash.
std::string fingerprint(const std::string& calls)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : calls) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%zu:%016llx", calls.size(), static_cast<unsigned long long>(h));
    return buf;
}

std::string exact(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// One line of the record: the array's state after its design, and the calls of both steps.
std::string describe(FlownSpeakerArray& a, const std::string& countCalls, const std::string& designCalls)
{
    std::string line = a.getClassType() + " " + std::to_string(a.cabinetsSize()) + " idx";
    for (Cabinet* c : a.cabinets)
        line += " " + std::to_string(c->getSplayAngleIndex());
    line += " tilt " + exact(a.getTilt());
    line += " rig " + std::to_string(a.getSafetyLavel()) + " " + exact(a.getArrayMass()) + " " +
            exact(a.getCOGXCoord()) + " " + exact(a.getActualAngle()) + " " + std::to_string(a.nearestHole) + " " +
            exact(a.cabFrontLinksVal) + " " + exact(a.cabRearLinksSF);
    line += " cabinets";
    for (Cabinet* c : a.cabinets)
        line += " " + exact(c->getX()) + "," + exact(c->getZ()) + "," + exact(c->getTheta()) + "," +
                exact(c->getRayLength());
    line += " calls " + fingerprint(countCalls) + " " + fingerprint(designCalls);
    return line;
}

const std::vector<std::string> arrayTypes = {
    "Q4NCSpeakerArray", "Q4NCDSpeakerArray", "Q4NSpeakerArray",   "Q4NBSpeakerArray",
    "Q4NMSpeakerArray", "Q4NDSpeakerArray",  "Q4NMDSpeakerArray",
};

std::filesystem::path recordFile()
{
    return std::filesystem::path(PLENARO_TEST_RECORDS_DIR) / "flown-designs.txt";
}

// Every type at every count it takes from 2 to 16, on a fresh array each: set to manual design,
// placed as the benchmarks place it, the count set, then designed once.
std::vector<std::string> designsNow(DesignScene& scene)
{
    (void)scene;
    std::vector<std::string> lines;
    for (const std::string& type : arrayTypes)
        for (int n = 2; n <= 16; ++n) {
            venue->speakers->clearAll();
            auto* a = dynamic_cast<FlownSpeakerArray*>(venue->speakers->add(type));
            if (a == nullptr) {
                ADD_FAILURE() << type << " is not registered";
                break;
            }
            a->setManualDesign(true);
            a->setY(0.0);
            a->setZ(14.0);
            a->setCovStart(6.0);
            a->setCovStop(62.0);
            Trace::calls.clear();
            a->setCabinetsNo(n);
            if (a->cabinetsSize() != n)
                continue;
            const std::string countCalls = Trace::calls;
            Trace::calls.clear();
            a->autocalculateSplayAngles();
            lines.push_back(describe(*a, countCalls, Trace::calls));
        }
    return lines;
}

// A faster placement or rigging that shifts a cabinet, an angle or a rigging read-out by one bit, or
// drops, adds or reorders a relay call the host sees, is a different program for the user.
TEST_F(DesignScene, DesignsPlacementsRiggingAndCallsMatchTheRecord)
{
    const std::vector<std::string> now = designsNow(*this);
    if (const char* out = std::getenv("PLENARO_RECORD_DESIGNS")) {
        std::ofstream file(out);
        for (const std::string& line : now)
            file << line << '\n';
        GTEST_SKIP() << "record written to " << out;
    }
    std::ifstream file(recordFile());
    ASSERT_TRUE(file) << recordFile();
    std::vector<std::string> recorded;
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            recorded.push_back(line);
    ASSERT_EQ(now.size(), recorded.size());
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_EQ(now[i], recorded[i]);
}

} // namespace
