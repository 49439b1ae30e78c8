// The two steps that fill the acoustic engine's records: which sources, where the points lie as
// seen from each, and what each section is fed with.

#include "support/SplFixture.h"

#include <PatchConfTestSupport.h>

#include <modelcore/AcousticalSourceReference.h>
#include <modelcore/Amplifier.h>
#include <modelcore/Cabinet.h>
#include <modelcore/Channel.h>
#include <modelcore/NormalSplDist.h>

#include <basetools/FrequencyTables.h>

#include <cmath>
#include <complex>
#include <memory>
#include <numbers>

namespace spl_test {
namespace {

constexpr double deg = 180.0 / std::numbers::pi;

class SplFillSteps : public SplScene {
public:
    SplDistributionBase& dist() { return *manager().normal; }

    PlaneData planeWithPoint(double x, double y, double z)
    {
        PlaneData plane;
        plane.points.push_back(point3d{x, y, z});
        return plane;
    }
};

// Modules must follow cabinets and references in order with one counter: a counter restarting per
// cabinet would overwrite the first cabinet's sources with the second's.
TEST_F(SplFillSteps, ModuleCounterRunsAcrossCabinets)
{
    giveArrayReferences(2, 3);
    dist().refreshSpkGroupsIndexList();
    PlaneData plane = planeWithPoint(3.0, 4.0, 0.0);
    dist().calculateAcousticalSrcRefData(plane);
    ASSERT_EQ(plane.spkArrays.size(), 1u);
    EXPECT_EQ(plane.spkArrays[0].groupIndex, 0);
    const std::vector<ModuleData>& modules = plane.spkArrays[0].modules;
    ASSERT_EQ(modules.size(), 6u);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 3; ++k) {
            const ModuleData& m = modules[static_cast<std::size_t>(3 * c + k)];
            SCOPED_TRACE("cabinet " + std::to_string(c) + " reference " + std::to_string(k));
            EXPECT_EQ(m.dataFilePath, "cab" + std::to_string(c) + "-ref" + std::to_string(k));
            EXPECT_EQ(m.levelFactor, 1.0);
            EXPECT_EQ(m.sections.size(), 3u);
            ASSERT_EQ(m.angular.size(), 1u);
            // The reference sits at (0, 0.1 k, -c) with the world's axes.
            const double dy = 4.0 - 0.1 * k, dz = c;
            const double d = std::sqrt(9.0 + dy * dy + dz * dz);
            EXPECT_NEAR(m.angular[0].distance, d, 1e-9);
            EXPECT_NEAR(m.angular[0].phi, std::atan2(dy, 3.0) * deg, 1e-6);
            EXPECT_NEAR(m.angular[0].theta, std::acos(dz / d) * deg, 1e-6);
        }
    // The first reference by hand: a 3-4-5 triangle in the horizontal plane.
    EXPECT_NEAR(modules[0].angular[0].distance, 5.0, 1e-9);
    EXPECT_NEAR(modules[0].angular[0].phi, 53.130102354, 1e-6);
    EXPECT_NEAR(modules[0].angular[0].theta, 90.0, 1e-9);
}

// The angles of a whole plane, worked out once per source frame and spread over the engine's
// threads, must be those transPointFromWorldToDPT gives point by point: any difference reaches every
// level of the SPL map.
TEST_F(SplFillSteps, PlaneRecordsMatchThePointByPointAngles)
{
    giveArrayReferences(4, 3);
    // Turned and tilted references, so that no axis lines up with the world's.
    for (Cabinet* c : array->cabinets)
        for (AcousticalSourceReference* ref : c->acousticalSrcRefs)
            ref->rotateThis(0.05 * c->getCabinetIndex(), -0.3, 0.7);
    dist().refreshSpkGroupsIndexList();
    PlaneData plane;
    for (int j = 0; j < 120; ++j)
        for (int i = 0; i < 150; ++i)
            plane.points.push_back(point3d{-30.0 + 0.4 * i, -20.0 + 0.33 * j, 1.2 + 0.01 * ((i + j) % 7)});
    for (unsigned threads : {1u, 4u, 0u}) {
        dataProc->setThreadCount(threads);
        dist().calculateAcousticalSrcRefData(plane);
        ASSERT_EQ(plane.spkArrays.size(), 1u);
        std::size_t m = 0;
        for (Cabinet* c : array->cabinets)
            for (AcousticalSourceReference* ref : c->acousticalSrcRefs) {
                const ModuleData& module = plane.spkArrays[0].modules.at(m++);
                ASSERT_EQ(module.angular.size(), plane.points.size());
                for (std::size_t i = 0; i < plane.points.size(); ++i) {
                    const point3d& p = plane.points[i];
                    double distance = 0.0, phi = 0.0, theta = 0.0;
                    ref->transPointFromWorldToDPT(p.x, p.y, p.z, &distance, &phi, &theta);
                    const ModuleAngularData& a = module.angular[i];
                    ASSERT_NEAR(a.distance, distance, 1e-12) << "module " << m - 1 << ", point " << i;
                    ASSERT_NEAR(a.phi, phi, 1e-12) << "module " << m - 1 << ", point " << i;
                    ASSERT_NEAR(a.theta, theta, 1e-12) << "module " << m - 1 << ", point " << i;
                }
            }
    }
}

// A group without sources, or none selected, must add no entry: an entry with no modules would
// make the engine sum over an empty group.
TEST_F(SplFillSteps, GroupsWithoutSourcesOrSelectionGetNoEntry)
{
    array->addCabinets(2);
    dist().refreshSpkGroupsIndexList();
    ASSERT_EQ(dist().spkGroupIndexes, std::vector<int>{0});
    PlaneData plane = planeWithPoint(1.0, 0.0, 0.0);
    dist().calculateAcousticalSrcRefData(plane);
    EXPECT_TRUE(plane.spkArrays.empty());

    giveArrayReferences(1, 2);
    manager().setSpkGroupList({false});
    EXPECT_TRUE(dist().spkGroupIndexes.empty());
    dist().calculateAcousticalSrcRefData(plane);
    EXPECT_TRUE(plane.spkArrays.empty());
}

// A configuration whose own channels feed nothing here.
class FillProbe : public patchconftest::ProbePatchConf {
public:
    std::string getClassType() override { return "FillProbe"; }
};

class SplTransferFunctions : public SplFillSteps {
public:
    std::unique_ptr<FillProbe> conf = std::make_unique<FillProbe>();
    Channel channel{nullptr, 0};
    Amplifier amplifier;
    Amplifier unfedAmplifier;

    void SetUp() override
    {
        SplFillSteps::SetUp();
        if (HasFatalFailure())
            return;
        giveArrayReferences(1, 1);
        array->patchConf = conf.get();
        amplifier.channel = &channel;
        dist().refreshSpkGroupsIndexList();
    }
    void TearDown() override
    {
        array->patchConf = nullptr;
        SplFillSteps::TearDown();
    }
    SectionedCabinet* cabinet() { return static_cast<SectionedCabinet*>(array->cabinets.back()); }
};

// Magnitude and phase come from the section's feed; a zero value must give phase 0 (arg of 0 is
// defined but meaningless) and an unfed section all zeros rather than an empty or stale sequence.
TEST_F(SplTransferFunctions, SectionsGetMagnitudeAndPhaseOfTheirFeed)
{
    PlaneData plane = planeWithPoint(5.0, 0.0, 0.0);
    plane.centreFreq = 1000.0;
    plane.smoothing = 3.0;
    dist().calculateAcousticalSrcRefData(plane);
    int first = 0, last = 0;
    double lo = 0.0, hi = 0.0;
    dataProc->getMinMaxFreqs(1000.0, 3.0, lo, hi);
    dataProc->getFreqIndexes(lo, hi, first, last);
    const std::size_t n = static_cast<std::size_t>(last - first + 1);
    ASSERT_GE(n, 3u);
    channel.transFunc.assign(n, std::complex<double>(1.0, 1.0));
    channel.transFunc[0] = std::complex<double>(0.0, 1.0);
    channel.transFunc[1] = std::complex<double>(0.0, 0.0);
    channel.transFunc[2] = std::complex<double>(-2.0, 0.0);
    cabinet()->lfSection->patchElement = &amplifier;     // fed
    cabinet()->mfSection->patchElement = &unfedAmplifier; // amplifier without channel
    cabinet()->hfSection->patchElement = nullptr;         // no amplifier

    dist().setControllerSysFunction(plane);

    EXPECT_EQ(conf->firstFreqIndex, first);
    EXPECT_EQ(conf->lastFreqIndex, last);
    const std::vector<SectionData>& s = plane.spkArrays.at(0).modules.at(0).sections;
    ASSERT_EQ(s.size(), 3u);
    ASSERT_EQ(s[0].magnitude.size(), n);
    ASSERT_EQ(s[0].phase.size(), n);
    EXPECT_DOUBLE_EQ(s[0].magnitude[0], 1.0);
    EXPECT_DOUBLE_EQ(s[0].phase[0], 90.0);
    EXPECT_EQ(s[0].magnitude[1], 0.0);
    EXPECT_EQ(s[0].phase[1], 0.0);
    EXPECT_DOUBLE_EQ(s[0].magnitude[2], 2.0);
    EXPECT_DOUBLE_EQ(s[0].phase[2], 180.0);
    EXPECT_DOUBLE_EQ(s[0].magnitude[n - 1], std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(s[0].phase[n - 1], 45.0);
    for (int unfed : {1, 2}) {
        EXPECT_EQ(s[unfed].magnitude, std::vector<double>(n, 0.0));
        EXPECT_EQ(s[unfed].phase, std::vector<double>(n, 0.0));
    }
    cabinet()->lfSection->patchElement = nullptr;
    cabinet()->mfSection->patchElement = nullptr;
}

// A band (negative centre frequency) takes its rows from the band edges, whatever the smoothing.
TEST_F(SplTransferFunctions, NegativeCentreFrequencyUsesTheBandEdges)
{
    PlaneData plane = planeWithPoint(5.0, 0.0, 0.0);
    plane.centreFreq = DataProc::weightingA;
    plane.bandMinFreq = 100.0;
    plane.bandMaxFreq = 8000.0;
    plane.smoothing = 1.0e9;
    dist().calculateAcousticalSrcRefData(plane);
    dist().setControllerSysFunction(plane);
    int first = 0, last = 0;
    dataProc->getFreqIndexes(100.0, 8000.0, first, last);
    EXPECT_EQ(conf->firstFreqIndex, first);
    EXPECT_EQ(conf->lastFreqIndex, last);
    EXPECT_EQ(plane.spkArrays.at(0).modules.at(0).sections.at(0).magnitude.size(),
              static_cast<std::size_t>(last - first + 1));
}

// A feed computed over fewer rows than asked must not be read past its end.
TEST_F(SplTransferFunctions, ShortFeedLeavesTheMissingRowsSilent)
{
    PlaneData plane = planeWithPoint(5.0, 0.0, 0.0);
    plane.centreFreq = 1000.0;
    plane.smoothing = 3.0;
    dist().calculateAcousticalSrcRefData(plane);
    channel.transFunc.assign(1, std::complex<double>(3.0, 0.0));
    cabinet()->lfSection->patchElement = &amplifier;
    dist().setControllerSysFunction(plane);
    const SectionData& s = plane.spkArrays.at(0).modules.at(0).sections.at(0);
    ASSERT_GE(s.magnitude.size(), 2u);
    EXPECT_EQ(s.magnitude[0], 3.0);
    EXPECT_EQ(s.magnitude[1], 0.0);
    cabinet()->lfSection->patchElement = nullptr;
}

} // namespace
} // namespace spl_test
