/*
 * Checks the element catalogue against a table of expected records, first directly through
 * fillCatalogue and then through the exported calculator. Each table row drives two parameterised
 * tests: one compares the stored fields, the other hangs the element alone and recovers its mass,
 * centre of gravity, lever and ratings from the getters. Separate tests cover the table's
 * completeness, the sign of the lever, the precision of the ratings and the catalogue staying
 * unchanged after other chains are calculated. The row order matters, because it must follow the
 * TElemName values.
 */
#include "ChainRun.h"

#include "Catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace rigtest;

namespace {

// One row of the rigging hardware's data sheet.
struct SheetRow {
    // Also becomes the suffix of the test name, so it has to be unique and limited to characters
    // GoogleTest accepts there.
    const char* name;
    // Index of the record in the catalogue array, and the kind used to build the one-element
    // chain.
    TElemName kind;
    // Index p holds point p + 1. The fifth point is the element's centre of gravity, which the
    // lone-element test expects back from mechZCOG.
    double x[5];
    double y[5];
    int pickPoints;
    int upLink;
    int downLink;
    // Point numbers count from 1, so the coordinates of the pivot are x[pivot - 1] and y[pivot -
    // 1]; rear works the same way.
    int pivot;
    int rear;
    double mass;
    double frontStrength;
    double rearStrength;
    // Zero for an element without a row of lifting holes.
    int holes;
};

// Ratings given in newtons stay written as quotients, such as 83700 / 9.8, so the exact comparison
// sees the full double and not a shortened decimal. A new kind needs its row at the position of
// its enum value, and the count of 36 checked below has to grow with it.
const SheetRow sheet[] = {
    {"eQ4N", eQ4N, {0, -0.7048, -0.7048, 0, -0.352}, {0, -0.0441, -0.3633, -0.4927, -0.25}, 2, 1, 4, 1, 2, 127, 83700 / 9.8, 117000 / 9.8, 0},
    {"eQ4NS", eQ4NS, {0, -0.7048, -0.7048, 0, -0.4}, {0, -0.0441, -0.3633, -0.4927, -0.25}, 2, 1, 4, 1, 2, 108, 83700 / 9.8, 117000 / 9.8, 0},
    {"eQ4NGRIDF", eQ4NGRIDF, {0, -0.0549, -0.9989, -0.71, -0.5024}, {0, 0.1276, 0.1276, 0, -0.0376}, 2, 2, 1, 2, 3, 95, 17250, 17250, 0},
    {"eQ4NGRIDR", eQ4NGRIDR, {-0.2404, -0.0549, -0.9989, -0.9511, -0.5024}, {0, 0.1276, 0.1276, 0, -0.0376}, 2, 2, 1, 2, 3, 95, 17250, 17250, 0},
    {"eQ4NC", eQ4NC, {0, -0.515, -0.5105, 0, -0.252}, {0, -0.0296, -0.2921, -0.37, -0.2}, 2, 1, 4, 1, 2, 58, 77800 / 9.8, 75500 / 9.8, 0},
    {"eV9H", eV9H, {0.755, 0, 0, 0.755, 0.435}, {-0.028, 0, -0.488, -0.41, -0.2}, 2, 2, 3, 1, 2, 89, 84170 / 9.8, 9025, 0},
    {"eV9HFINAL", eV9HFINAL, {0.755, 0, 0, 0.755, 0.435}, {-0.028, 0, -0.41, -0.41, -0.2}, 2, 2, 4, 1, 2, 89, 84170 / 9.8, 9025, 0},
    {"eQ4NCGRIDF", eQ4NCGRIDF, {0, -0.11, -0.76, -0.5105, -0.38}, {0, 0.039, 0.039, 0, 0.024}, 2, 2, 1, 2, 3, 45, 8625, 8625, 0},
    {"eQ4NCGRIDR", eQ4NCGRIDR, {-0.2498, -0.11, -0.76, -0.7603, -0.38}, {0, 0.039, 0.039, 0, 0.024}, 2, 2, 1, 2, 3, 45, 8625, 8625, 0},
    {"eV9HGRID", eV9HGRID, {0, -0.11, -0.76, -0.76, -0.38}, {0, 0.039, 0.039, 0, 0.024}, 2, 2, 4, 2, 3, 45, 8625, 8625, 0},
    {"eV9HQ4NCCONGRID", eV9HQ4NCCONGRID, {0, 0, -0.62, -0.5055, -0.423}, {0, 0, -0.045, -0.035, 0}, 2, 1, 1, 2, 3, 10, 84170 / 9.8, 9025, 0},
    {"eQ4NCLIFTBARF1P", eQ4NCLIFTBARF1P, {0, 0.2432, -0.65, -0.65, -0.2035}, {0, 0.111, 0.111, 0, 0.086}, 1, 2, 1, 2, 3, 12, 8625, 8625, 23},
    {"eQ4NCLIFTBARF2P", eQ4NCLIFTBARF2P, {0, 0.2432, -0.65, -0.65, -0.2035}, {0, 0.111, 0.111, 0, 0.086}, 2, 2, 1, 2, 3, 12, 8625, 8625, 23},
    {"eQ4NCLIFTBARR1P", eQ4NCLIFTBARR1P, {0, 0, -0.8932, -0.65, -0.4465}, {0, 0.111, 0.111, 0, 0.086}, 1, 2, 1, 2, 3, 12, 8625, 8625, 23},
    {"eQ4NCLIFTBARR2P", eQ4NCLIFTBARR2P, {0, 0, -0.8932, -0.65, -0.4465}, {0, 0.111, 0.111, 0, 0.086}, 2, 2, 1, 2, 3, 12, 8625, 8625, 23},
    {"eQ4NQ4NCCONGRID", eQ4NQ4NCCONGRID, {0.0019, 0, -0.705, -0.53, -0.423}, {-0.0039, 0, 0, -0.0115, 0}, 2, 2, 1, 2, 3, 30, 38900 / 9.8, 37750 / 9.8, 0},
    {"eQ4NM", eQ4NM, {0, -0.37, -0.37, 0, -0.185}, {0, -0.0182, -0.1832, -0.245, -0.12}, 2, 1, 4, 2, 1, 29, 60000 / 9.8, 60000 / 9.8, 0},
    {"eQ4NMGRIDF", eQ4NMGRIDF, {0, -0.09, -0.5655, -0.37, -0.28}, {0, 0.0235, 0.0235, 0, 0.024}, 2, 2, 1, 2, 3, 21, 4312, 4312, 0},
    {"eQ4NMGRIDR", eQ4NMGRIDR, {-0.185, -0.09, -0.5655, -0.5548, -0.28}, {0, 0.0235, 0.0235, 0, 0.024}, 2, 2, 1, 2, 3, 21, 4312, 4312, 0},
    {"eQ4NMLIFTBARF1P", eQ4NMLIFTBARF1P, {0, 0.1982, -0.475, -0.475, -0.135}, {0, 0.096, 0.096, 0, 0.076}, 1, 2, 1, 2, 3, 7.5, 4312, 4312, 18},
    {"eQ4NMLIFTBARF2P", eQ4NMLIFTBARF2P, {0, 0.1982, -0.475, -0.475, -0.135}, {0, 0.096, 0.096, 0, 0.076}, 2, 2, 1, 2, 3, 7.5, 4312, 4312, 18},
    {"eQ4NMLIFTBARR1P", eQ4NMLIFTBARR1P, {0, 0, -0.673, -0.475, -0.3}, {0, 0.096, 0.096, 0, 0.07}, 1, 2, 1, 2, 3, 7.5, 4312, 4312, 18},
    {"eQ4NMLIFTBARR2P", eQ4NMLIFTBARR2P, {0, 0, -0.673, -0.475, -0.3}, {0, 0.096, 0.096, 0, 0.07}, 2, 2, 1, 2, 3, 7.5, 4312, 4312, 18},
    {"eQ4NCQ4NMCONGRID", eQ4NCQ4NMCONGRID, {0.00935, 0, -0.5011, -0.36109, -0.2406}, {-0.00262, 0, -0.01877, 0.00282, 0}, 2, 2, 1, 2, 3, 12, 38900 / 9.8, 37750 / 9.8, 0},
    {"eV9HQ4NMCONGRID", eV9HQ4NMCONGRID, {0, 0, -0.759, -0.365, -0.4}, {-0.0042, 0, -0.0228, -0.04, 0}, 2, 2, 1, 2, 3, 45, 38900 / 9.8, 37750 / 9.8, 0},
    {"eQ4NCNMKOVAGRIDF", eQ4NCNMKOVAGRIDF, {0, -0.11, -0.76, -0.37, -0.38}, {0, 0.039, 0.039, 0, 0.024}, 2, 2, 1, 2, 3, 60, 8625, 8625, 0},
    {"eQ4NCNMKOVAGRIDR", eQ4NCNMKOVAGRIDR, {-0.2498, -0.11, -0.76, -0.625, -0.38}, {0, 0.039, 0.039, 0, 0.024}, 2, 2, 1, 2, 3, 60, 8625, 8625, 0},
    {"eV9HKOVAGRID", eV9HKOVAGRID, {0, -0.11, -0.76, -0.76, -0.38}, {0, 0.039, 0.039, 0, 0.024}, 2, 2, 4, 2, 3, 60, 8625, 8625, 0},
    {"eQ4NCKOVAGRIDF", eQ4NCKOVAGRIDF, {0, -0.11, -0.76, -0.5105, -0.38}, {0, 0.039, 0.039, 0, 0.024}, 2, 2, 1, 2, 3, 60, 8625, 8625, 0},
    {"eQ4NCKOVAGRIDR", eQ4NCKOVAGRIDR, {-0.2498, -0.11, -0.76, -0.7603, -0.38}, {0, 0.039, 0.039, 0, 0.024}, 2, 2, 1, 2, 3, 60, 8625, 8625, 0},
    {"eQ4NDF", eQ4NDF, {0, -0.7048, -0.7048, 0, -0.38}, {0, -0.1041, -0.3033, -0.4927, -0.25}, 2, 1, 4, 1, 2, 95, 83700 / 9.8, 117000 / 9.8, 0},
    {"eQ4NMD", eQ4NMD, {0, -0.363, -0.372, -0.007, -0.185}, {0, -0.071, -0.17, -0.292, -0.142}, 2, 1, 4, 2, 1, 30, 60000 / 9.8, 60000 / 9.8, 0},
    {"eV4H", eV4H, {0, -0.555, -0.555, 0, -0.47}, {0, -0.001, -0.565, -0.626, -0.293}, 2, 1, 4, 2, 1, 87, 60000 / 9.8, 60000 / 9.8, 0},
    {"eV4HFINAL", eV4HFINAL, {0, -0.555, -0.37, 0, -0.47}, {0, -0.001, -0.565, -0.626, -0.293}, 2, 1, 4, 2, 1, 87, 60000 / 9.8, 60000 / 9.8, 0},
    {"eQ4NCD", eQ4NCD, {0, -0.4863, -0.4948, 0.0072, -0.2273}, {0, -0.1961, -0.3651, -0.4515, -0.2461}, 2, 1, 4, 1, 2, 67, 77800 / 9.8, 75500 / 9.8, 0},
    {"eQ4NCLWGRID", eQ4NCLWGRID, {0, -0.0108, -0.7128, -0.5105, -0.2373}, {0, 0.149, 0.149, 0, 0.087}, 2, 2, 1, 2, 3, 18, 8625, 8625, 19},
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in its
// messages; without it a failing row would appear as a dump of raw bytes.
void PrintTo(const SheetRow& row, std::ostream* os)
{
    *os << row.name;
}

// Checks one catalogue record against its data-sheet row.
class CatalogueRowTest : public ::testing::TestWithParam<SheetRow> {};

// Gives tests names like EveryKind/CatalogueRowTest.LoneElementShowsItsRecord/eQ4N, so a single
// kind can be picked with a filter.
std::string rowName(const ::testing::TestParamInfo<SheetRow>& info)
{
    return info.param.name;
}

} // namespace

// Guards against a mistyped number in any record of the catalogue.
TEST_P(CatalogueRowTest, RecordHoldsDataSheetValues)
{
    const SheetRow& row = GetParam();
    // A local array filled directly, so this test does not depend on the calculator's shared state
    // or on any chain set earlier.
    rigstatics::TElemData catalogue[rigstatics::catalogueSize];
    rigstatics::fillCatalogue(catalogue);
    const rigstatics::TElemData& e = catalogue[row.kind];
    // Exact equality is right here: both sides come from literals and nothing has been calculated.
    // The third coordinate w must be 1 for every point.
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(e.points[p].x, row.x[p]) << "point " << p + 1;
        EXPECT_EQ(e.points[p].y, row.y[p]) << "point " << p + 1;
        EXPECT_EQ(e.points[p].w, 1.0) << "point " << p + 1;
    }
    EXPECT_EQ(e.pickPoints, row.pickPoints);
    EXPECT_EQ(e.upLink, row.upLink);
    EXPECT_EQ(e.downLink, row.downLink);
    // The table has no column for the gap; every record is expected to leave it at zero.
    EXPECT_EQ(e.verticalGap, 0.0);
    EXPECT_EQ(e.pivot, row.pivot);
    EXPECT_EQ(e.rear, row.rear);
    EXPECT_EQ(e.mass, row.mass);
    EXPECT_EQ(e.frontStrength, row.frontStrength);
    EXPECT_EQ(e.rearStrength, row.rearStrength);
    EXPECT_EQ(e.holes, row.holes);
    // The same subtraction on the same doubles, so it must match to the last bit. The result is
    // negative where the pivot lies behind the rear point, as for eQ4NM: -0.37 - 0 = -0.37.
    EXPECT_EQ(e.lever, row.x[row.pivot - 1] - row.x[row.rear - 1]);
    // Angles and safety factors belong to a chain's copy of the record, so the catalogue holds
    // them at zero.
    EXPECT_EQ(e.angle, 0.0);
    EXPECT_EQ(e.cumAngle, 0.0);
    EXPECT_EQ(e.frontSF, 0.0);
    EXPECT_EQ(e.rearSF, 0.0);
    // Every record keeps the default kind, whatever its row: in the catalogue the index tells the
    // kind, not this field. Code that switches on kind therefore needs it set on the chain's copy.
    EXPECT_EQ(e.kind, eQ4N);
}

// Guards against the exported calculator seeing another catalogue than the one above: a
// lone element shows its mass, centre of gravity, lever and strengths through the getters.
TEST_P(CatalogueRowTest, LoneElementShowsItsRecord)
{
    const SheetRow& row = GetParam();
    calculate({{row.kind, 0}}, 0);
    EXPECT_EQ(mechMass(), row.mass);
    T2DPoint z{};
    mechZCOG(&z);
    // These values have passed through the calculation, so a few units in the last place are
    // allowed, unlike in the record test.
    EXPECT_DOUBLE_EQ(z.x, row.x[4]);
    EXPECT_DOUBLE_EQ(z.y, row.y[4]);

    double Fm = 0, h = 0, v = 0, front = 0, rear = 0, sfFront = 0, sfRear = 0;
    mechExamineInternalForce(1, &Fm, &h, &v, &front, &rear, &sfFront, &sfRear);
    const double lever = row.x[row.pivot - 1] - row.x[row.rear - 1];
    const double c = std::fabs(row.x[4] - row.x[row.pivot - 1]);
    // The arm c is a magnitude while the lever keeps its sign, so the force takes the lever's
    // sign. For eQ4N it is 127 * 0.352 / 0.7048 = 63.43; for eQ4NM it is 29 * 0.185 / -0.37 =
    // -14.5.
    EXPECT_NEAR(Fm, row.mass * c / lever, 1e-9);
    // Undoes the division in safetyFactor to get the rating back. A joint force of exactly 0 would
    // give infinity times 0, which is not a number, and fail the check.
    EXPECT_NEAR(sfFront * std::fabs(front), row.frontStrength, 1e-6);
    EXPECT_NEAR(sfRear * std::fabs(rear), row.rearStrength, 1e-6);
}

// Runs both tests above for each row, 72 in all; a row added to the table is picked up without
// further changes.
INSTANTIATE_TEST_SUITE_P(EveryKind, CatalogueRowTest, ::testing::ValuesIn(sheet), rowName);

// Guards against the catalogue missing or doubling a kind: the table above names each of
// the 36 kinds once, in enumeration order.
TEST(Catalogue, SheetCoversEveryKindOnce)
{
    // An assertion that ends the test, because the loop below would read past the table if it were
    // shorter.
    ASSERT_EQ(std::size(sheet), std::size_t{36});
    for (int k = 0; k < 36; ++k)
        EXPECT_EQ(sheet[k].kind, k);
}

// Guards against a lever of the wrong sign or taken between the wrong points: the moment
// force of a lone element is its weight times its arm over this lever.
TEST(Catalogue, LeverIsPivotMinusRear)
{
    struct Case {
        TElemName kind;
        double lever;
        double mass;
        double arm;
    };
    // One ordinary lever, one negative and one whose pivot is not at x = 0. For the bar the lever
    // is 0.2432 + 0.65 = 0.8932 and the arm 0.2432 + 0.2035 = 0.4467, giving 12 * 0.4467 / 0.8932
    // = 6.0013.
    const Case cases[] = {
        {eQ4N, 0.7048, 127, 0.352},
        {eQ4NM, -0.37, 29, 0.185},
        {eQ4NCLIFTBARF1P, 0.8932, 12, 0.2432 + 0.2035},
    };
    for (const Case& c : cases) {
        calculate({{c.kind, 0}}, 0);
        double Fm = 0;
        mechExamineInternalForce(1, &Fm, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_NEAR(Fm, c.mass * c.arm / c.lever, 1e-12) << int(c.kind);
        rigstatics::TElemData catalogue[rigstatics::catalogueSize];
        rigstatics::fillCatalogue(catalogue);
        // The expected lever is a rounded literal while the stored one is a difference, so the two
        // may differ in the last bits.
        EXPECT_DOUBLE_EQ(catalogue[c.kind].lever, c.lever) << int(c.kind);
    }
}

// Guards against ratings rounded on the way in: a quotient rating is the newton value
// over 9.8 as a double, not a rounded kgf figure.
TEST(Catalogue, QuotientRatingsKeepFullPrecision)
{
    calculate({{eQ4N, 0}}, 0);
    double front = 0, rear = 0, sfFront = 0, sfRear = 0;
    mechExamineInternalForce(1, nullptr, nullptr, nullptr, &front, &rear, &sfFront, &sfRear);
    // Follows the order of operations in safetyFactor, rating first and then the force's
    // magnitude, so the results can be compared exactly. A rating rounded from 8540.816 to 8541
    // would fail.
    EXPECT_EQ(sfFront, 83700 / 9.8 / std::fabs(front));
    EXPECT_EQ(sfRear, 117000 / 9.8 / std::fabs(rear));
}

// Guards against a calculation leaving its traces in the catalogue: after other chains,
// mechInit again gives the first chain exactly its first results.
TEST(Catalogue, InitAgainRestoresEveryRecord)
{
    const std::vector<Entry> chain = gridAndCabinets(eQ4NCGRIDF, eQ4NC, 6, 3);
    calculate(chain, -2);
    const Readout first = readAll();

    // Uses the same grid and cabinet kinds as the first chain, with other angles and another tilt,
    // so anything written back into those records would change the final readout.
    calculate({{eQ4NCLIFTBARR1P, 0}, {eQ4NCGRIDF, 0}, {eQ4NC, 0}, {eQ4NC, -8}}, 12);
    // The readout is dropped, but the getters run, so whatever they store while answering is
    // covered too.
    readAll();
    calculate(gridAndCabinets(eQ4NGRIDR, eQ4N, 20, 4), 5);
    readAll();

    calculate(chain, -2);
    EXPECT_TRUE(sameReadout(first, readAll()));
}
