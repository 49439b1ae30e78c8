// The automatic design of a Q4NCD flown array, which aims by the tilt alone: the result over real
// audience floors against the worked aiming angle, the ending without audience, and the down-fill
// coverage test's worked values.

#include "support/Q4NCArrayFixture.h"

#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCDSpeakerArray.h>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Q4NCDArrayVenue = q4nc_array_test::FlownArrayVenue<Q4NCDSpeakerArray>;

constexpr double d2r = std::numbers::pi / 180.0;

// One row per design: the splay indexes, where the array hangs and where its coverage starts.
struct TiltCase {
    const char* name;
    std::vector<int> idx;
    double topZ;
    double covStart;
};

void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.name; }

class Q4NCDAutoTilt : public Q4NCDArrayVenue, public ::testing::WithParamInterface<TiltCase> {};

// The tilt must turn the bottom cabinet towards the floor point 2 m beyond the coverage start, in
// quarter degrees, stopping at the first step within half a degree of the worked angle; the splay
// angles stay as the user set them.
TEST_P(Q4NCDAutoTilt, TiltAimsTheBottomCabinetBeyondTheCoverageStart)
{
    const TiltCase& c = GetParam();
    addFloor(0.0, 0.0, 80.0);
    setIndexes(*array, c.idx);
    array->setZ(c.topZ);
    array->setCovStart(c.covStart);
    array->setTilt(7.0);
    array->autocalculateSplayAngles();

    // Worked angle: the floor point in the unturned tilt frame, the bottom cabinet's reference
    // point from the hinge vectors above it and its own drop, and the sum of the table angles.
    const double hx = c.covStart + 2.0, hz = -c.topZ;
    std::complex<double> p{0.0, 0.0};
    double s = 0.0;
    const std::size_t n = c.idx.size();
    for (std::size_t k = 0; k < n; ++k) {
        s += Q4NCDCabinet::SplayAngleTable[c.idx[k]].value;
        p += std::polar(k + 1 < n ? 0.456 : 0.2054, (-90.0 - s) * d2r);
    }
    const double phi = std::atan2(p.imag() - hz, hx - p.real()) / d2r;
    const double target = s - phi;

    const double tilt = array->getTilt();
    EXPECT_LT(std::fabs(tilt - target), 0.5) << "target " << target;
    const double steps = tilt / 0.25;
    EXPECT_NEAR(steps, std::round(steps), 1e-6) << "quarter-degree steps from 0";
    const double previous = tilt + (tilt < target ? -0.25 : 0.25);
    EXPECT_GE(std::fabs(previous - target), 0.5 - 1e-6) << "stopped at the first step within half a degree";
    EXPECT_EQ(Q4NCDArrayVenue::indexes(*array), c.idx);
}

INSTANTIATE_TEST_SUITE_P(Designs, Q4NCDAutoTilt,
                         ::testing::Values(TiltCase{"NewArray", {22, 0}, 12.0, 5.0},
                                           TiltCase{"OneCabinet", {22}, 6.0, 8.0},
                                           TiltCase{"FourOpening", {22, 0, 5, 21}, 8.0, 3.0},
                                           TiltCase{"FarStart", {22, 21, 21, 21}, 14.0, 40.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no audience face under the probe the aiming point does not exist: the design must end at
// once with the tilt at 0 and the angles untouched, never step towards an undefined angle.
TEST_F(Q4NCDArrayVenue, NoAudienceLeavesTheTiltAtZero)
{
    setIndexes(*array, {22, 3, 9});
    array->setTilt(-6.0);
    array->autocalculateSplayAngles();
    EXPECT_EQ(array->getTilt(), 0.0);
    EXPECT_EQ(Q4NCDArrayVenue::indexes(*array), (std::vector<int>{22, 3, 9}));

    // The same in automatic design, as any geometry change runs it.
    array->setManualDesign(false);
    array->setZ(9.0);
    EXPECT_EQ(array->getTilt(), 0.0);
}

// In automatic design a change of the hanging height re-aims the array.
TEST_F(Q4NCDArrayVenue, AutomaticDesignReaimsOnGeometryChange)
{
    addFloor(0.0, 0.0, 80.0);
    array->setManualDesign(false);
    array->setZ(10.0);
    const double high = array->getTilt();
    array->setZ(4.0);
    const double low = array->getTilt();
    EXPECT_LT(high, low) << "hung higher, the array tilts further down";
    EXPECT_LT(low, 0.0);
}

// One row per coverage question on the new array's indexes 22, 0: bottom point (-0.106212,
// -0.650633), angle sum 16.17 degrees, points 10 m further at the given depressions.
struct CoverCase {
    const char* name;
    double x, z;
    bool covered;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class Q4NCDCoverage : public Q4NCDArrayVenue, public ::testing::WithParamInterface<CoverCase> {};

// Covered unless the point lies more than 10 degrees below the bottom cabinet's aim; the plain
// flown threshold would report the down-fill array short of what it covers.
TEST_P(Q4NCDCoverage, CoveredWithinTenDegreesBelowTheAim)
{
    const CoverCase& c = GetParam();
    std::vector<int> idx = {22, 0};
    int last = 1;
    double x = c.x, z = c.z;
    EXPECT_EQ(array->coversWholeArea(idx, last, x, z), c.covered);
}

INSTANTIATE_TEST_SUITE_P(Points, Q4NCDCoverage,
                         ::testing::Values(CoverCase{"JustInside", 9.893788, -5.543091, true},   // 26.07
                                           CoverCase{"JustOutside", 9.893788, -5.586427, false}, // 26.27
                                           CoverCase{"FiveBelowAim", 9.893788, -4.523355, true}, // 21.17
                                           CoverCase{"Level", 9.893788, -0.650633, true},        // 0
                                           CoverCase{"Above", 9.893788, 5.122870, true}),        // -30
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
