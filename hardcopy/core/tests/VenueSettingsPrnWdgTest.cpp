#include <hardcopy/MeasUnitPrnWdg.h>
#include <hardcopy/MeteoDataPrnWdg.h>
#include <hardcopy/SplDistPrnWdg.h>

#include <VenueFixture.h>
#include <PrintSupport.h>

#include <basetools/FrequencyTables.h>
#include <basetools/SiToImperialConst.h>
#include <canvas/TBitmap.h>
#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace hardcopy::test;

using Rows = std::vector<std::pair<std::string, std::string>>;

template <class W>
Rows rowsOf(const W& w)
{
    Rows r;
    for (const auto& row : w.printedRows())
        r.emplace_back(row.label, row.value);
    return r;
}

// True when the frame's bottom line of a widget at (0, 0) is black at its own height.
bool framedAt(TBitmap& page, int height)
{
    return pixelAt(page, 1, height) == 0x000000;
}

class VenueSettingsBlock : public venue_test::VenueScene {
public:
    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        makeWhitePage(page, 800, 600);
    }
    void TearDown() override
    {
        SiToImperialConst::siUnits = si;
        SiToImperialConst::kPaUnits = kPa;
        AudienceArea::visibleFreqIndex = visibleSlot;
        VenueScene::TearDown();
    }

    TBitmap page;
    int th(const char* s) { return page.Canvas->TextHeight(s); }

private:
    bool si = SiToImperialConst::siUnits;
    bool kPa = SiToImperialConst::kPaUnits;
    int visibleSlot = AudienceArea::visibleFreqIndex;
};

// Disabled air data still print their values, the pressure unit follows the kPa flag straight
// after the number, and the block is 5.2 lines high and framed; a block that hid the values of
// unused data or put a blank before the unit shows here.
TEST_F(VenueSettingsBlock, MeteoDataPrintValuesAndUnit)
{
    for (bool kPa : {true, false}) {
        SCOPED_TRACE(kPa ? "kPa" : "mb");
        MeteoData& m = venue->meteoData;
        m.setEnabled(false);
        m.setKpaUnits(kPa);
        MeteoDataPrnWdg w;
        w.setBoMeteoData(&m);
        w.targetBitmap = &page;
        w.measure();
        EXPECT_EQ(w.getHeight(), static_cast<int>(5.2 * th(" PlStatic pressure: 1050kPa ")));
        EXPECT_EQ(w.getWidth(), page.Canvas->TextWidth(" PlStatic pressure: 1050kPa 00"));
        w.draw();
        EXPECT_EQ(w.printedTitle(), "Meteorological data");
        const Rows expected = {
            {"Disabled", ""},
            {"Temperature:", NumVal2Str::convTemp2Str(m.getTemperature())},
            {"Relative humidity:", NumVal2Str::convHumidity2Str(m.getRelHumidity())},
            {"Static pressure:", NumVal2Str::convPres2Str(m.getStaticPres()) + (kPa ? "kPa" : "mb")},
        };
        EXPECT_EQ(rowsOf(w), expected);
        EXPECT_TRUE(framedAt(page, w.getHeight()));
    }
    venue->meteoData.setEnabled(true);
    MeteoDataPrnWdg w;
    w.setBoMeteoData(&venue->meteoData);
    w.targetBitmap = &page;
    w.measure();
    w.draw();
    EXPECT_EQ(w.printedRows()[0].label, "Enabled");
}

// The units block follows the shared units flag at binding, whatever venue it is given, is 2.2
// lines high and draws no frame; one reading the venue or the flag at drawing time shows here.
// Imperial temperatures are degrees Fahrenheit, with their sign as the metric Celsius have it.
TEST_F(VenueSettingsBlock, MeasUnitsFollowTheFlagAtBinding)
{
    for (bool si : {true, false}) {
        SiToImperialConst::siUnits = si;
        MeasUnitPrnWdg w;
        w.setBoVenue(nullptr);
        SiToImperialConst::siUnits = !si;
        w.targetBitmap = &page;
        w.measure();
        EXPECT_EQ(w.getHeight(), static_cast<int>(2.2 * th(" PlSmoothing: 105 ")));
        w.draw();
        EXPECT_EQ(w.printedTitle(), "Meas. units");
        EXPECT_EQ(rowsOf(w), (Rows{{si ? "Metric (m/kg/\u00b0C)" : "Imperial (ft/lb/\u00b0F)", ""}}));
        EXPECT_FALSE(framedAt(page, w.getHeight())) << "no frame";
        EXPECT_GE(w.getWidth(), page.Canvas->TextWidth(w.printedRows()[0].label));
    }
    // Both units name their degrees with the degree sign, which the face draws.
    TBitmap sign;
    makeWhitePage(sign, 40, 40);
    sign.Canvas->TextOut(4, 4, "\u00b0");
    bool inked = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            inked = inked || pixelAt(sign, x, y) != 0xFFFFFF;
    EXPECT_TRUE(inked);
}

// Each kind of SPL distribution prints its rows, in 2D and 3D, the block always 5 lines high and
// framed: a normal distribution's frequency is the slot the areas show (not slot 0), the band's
// weighting names its curve or leaves an empty row, and a kind outside 1 to 3 keeps the rows of
// the last draw.
TEST_F(VenueSettingsBlock, SplDistributionRowsByKind)
{
    for (bool threeD : {false, true}) {
        SCOPED_TRACE(threeD ? "3D" : "2D");
        venue->newProject(!threeD);
        SplDistributions& d = *venue->splDistributions;
        d.normal->setSmoothing(1);
        d.normal->setCenterFreq(0, 14);
        d.normal->setCenterFreq(1, 20);
        AudienceArea::visibleFreqIndex = 1;
        const std::string resolution = NumVal2Str::convDist2Str(d.getResolution());

        SplDistPrnWdg w;
        w.targetBitmap = &page;
        d.visibleGraph = 1;
        w.setBoSplDistributions(&d);
        w.measure();
        EXPECT_EQ(w.getHeight(), 5 * th(" PlSmoothing: 105 "));
        EXPECT_EQ(w.getWidth(), page.Canvas->TextWidth(" PlFlat-Weighting curve "));
        w.draw();
        EXPECT_EQ(w.printedTitle(), "SPL");
        Rows normal = {{"Smoothing:", SmoothingTable[1].label}, {"Resolution:", resolution}};
        if (threeD)
            normal.push_back({"Frequency:", ISO3CenterFreqTable[20].label});
        EXPECT_EQ(rowsOf(w), normal);
        EXPECT_TRUE(framedAt(page, w.getHeight()));

        d.visibleGraph = 2;
        d.animation->setFreqDist(2);
        w.setBoSplDistributions(&d);
        w.draw();
        Rows animated = {{"Smoothing:", SmoothingTable[2].label}, {"Resolution:", resolution}};
        if (threeD)
            animated.push_back({"Frequency:", d.animation->getVisibleFrameFreq()});
        EXPECT_EQ(rowsOf(w), animated);

        struct Weighting {
            int code;
            const char* label;
        };
        for (const Weighting k : {Weighting{-3, "Flat-Weighting curve"}, Weighting{-2, "A-Weighting curve"},
                                  Weighting{-1, "C-Weighting curve"}, Weighting{5, ""}}) {
            d.visibleGraph = 3;
            d.average->setMinFreq(11);
            d.average->setMaxFreq(23);
            d.average->setWeightingCurve(k.code);
            w.setBoSplDistributions(&d);
            w.draw();
            EXPECT_EQ(rowsOf(w), (Rows{{"Min freq.:", ISO3CenterFreqTable[11].label},
                                       {"Max freq.", ISO3CenterFreqTable[23].label},
                                       {k.label, ""}}));
        }

        const Rows band = rowsOf(w);
        d.visibleGraph = 4;
        w.setBoSplDistributions(&d);
        w.draw();
        EXPECT_EQ(rowsOf(w), band) << "a kind outside 1 to 3 keeps the rows";
        EXPECT_EQ(w.printedTitle(), "SPL");
    }
}

// Table rows named by a project file print "" when they lie outside their table: the animation's
// frequency step read as a smoothing row, the band's edges; reading past the table would print
// whatever memory follows it.
TEST_F(VenueSettingsBlock, TableRowsOutsideTheirTablePrintNothing)
{
    SplDistributions& d = *venue->splDistributions;
    d.visibleGraph = 2;
    d.animation->freqDist = SmoothingTableLength;
    SplDistPrnWdg w;
    w.setBoSplDistributions(&d);
    EXPECT_EQ(w.smoothingText, "");
    d.animation->freqDist = -1;
    w.setBoSplDistributions(&d);
    EXPECT_EQ(w.smoothingText, "");

    d.visibleGraph = 3;
    d.average->minFreq = ISO3FreqsTableLength;
    d.average->maxFreq = -7;
    w.setBoSplDistributions(&d);
    EXPECT_EQ(w.minFreqText, "");
    EXPECT_EQ(w.maxFreqText, "");
}

} // namespace
