#include <chartgen/SplColorScale.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// CIE L* of an sRGB colour given in 0 … 255.
double lightness(double r, double g, double b)
{
    auto linear = [](double c) {
        c /= 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    double y = 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

struct Rgb {
    double r = 0.0, g = 0.0, b = 0.0;
};

Rgb colourAt(double v)
{
    Rgb c;
    SplColorScale::splToRGB(v, c.r, c.g, c.b);
    return c;
}

double distance(const Rgb& a, const Rgb& b)
{
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// A scale whose lightness turned back somewhere would show a quieter region as a louder one.
TEST(SplColorScale, LightnessRisesWithTheLevel)
{
    double previous = -1.0;
    for (int i = 0; i <= 1000; ++i) {
        Rgb c = colourAt(i / 1000.0);
        double l = lightness(c.r, c.g, c.b);
        EXPECT_GT(l, previous) << "at level " << i / 1000.0;
        previous = l;
    }
    Rgb low = colourAt(0.0);
    Rgb high = colourAt(1.0);
    EXPECT_GT(lightness(high.r, high.g, high.b) - lightness(low.r, low.g, low.b), 60.0);
}

// Channels outside 0 … 255 would wrap when a caller truncates them to bytes.
TEST(SplColorScale, ChannelsStayWithinBytes)
{
    for (int i = -10; i <= 1010; ++i) {
        Rgb c = colourAt(i / 1000.0);
        for (double ch : {c.r, c.g, c.b}) {
            EXPECT_GE(ch, 0.0);
            EXPECT_LE(ch, 255.0);
        }
    }
}

// The limits must give the two ends of the scale, and levels beyond them the nearer end.
TEST(SplColorScale, LimitsMapToTheEndsAndBeyondClamps)
{
    const double minDb = 60.0;
    const double maxDb = 120.0;
    EXPECT_DOUBLE_EQ(SplColorScale::relativeLevel(minDb, minDb, maxDb), 0.0);
    EXPECT_DOUBLE_EQ(SplColorScale::relativeLevel(maxDb, minDb, maxDb), 1.0);
    EXPECT_DOUBLE_EQ(SplColorScale::relativeLevel(90.0, minDb, maxDb), 0.5);
    EXPECT_EQ(SplColorScale::splToColor(SplColorScale::relativeLevel(20.0, minDb, maxDb)), SplColorScale::splToColor(0.0));
    EXPECT_EQ(SplColorScale::splToColor(SplColorScale::relativeLevel(300.0, minDb, maxDb)), SplColorScale::splToColor(1.0));
    EXPECT_EQ(SplColorScale::splToColor(-std::numeric_limits<double>::infinity()), SplColorScale::splToColor(0.0));
    EXPECT_EQ(SplColorScale::splToColor(std::numeric_limits<double>::infinity()), SplColorScale::splToColor(1.0));
    EXPECT_NE(SplColorScale::splToColor(0.0), SplColorScale::splToColor(1.0));
}

// Limits that span nothing must not divide by zero into NaN colours.
TEST(SplColorScale, LimitsSpanningNothingStillGiveEnds)
{
    struct Case {
        std::string name;
        double spl, minDb, maxDb, expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases{
        {"EqualLimitsBelow", 50.0, 80.0, 80.0, 0.0},
        {"EqualLimitsAt", 80.0, 80.0, 80.0, 1.0},
        {"ReversedLimitsAbove", 100.0, 90.0, 70.0, 1.0},
        {"NanLimit", 100.0, nan, 70.0, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SplColorScale::relativeLevel(c.spl, c.minDb, c.maxDb), c.expected) << c.name;
    EXPECT_TRUE(std::isnan(SplColorScale::relativeLevel(nan, 60.0, 120.0)));
}

// A cell without a level must never look like a quiet or a loud one.
TEST(SplColorScale, NoDataColourStandsApartFromEveryLevel)
{
    Rgb none = colourAt(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(none.r, SplColorScale::noDataRed);
    EXPECT_EQ(none.g, SplColorScale::noDataGreen);
    EXPECT_EQ(none.b, SplColorScale::noDataBlue);
    EXPECT_EQ(SplColorScale::splToColor(std::numeric_limits<double>::quiet_NaN()), SplColorScale::noDataColor);
    for (int i = 0; i <= 1000; ++i)
        EXPECT_GT(distance(colourAt(i / 1000.0), none), 60.0) << "at level " << i / 1000.0;
}

} // namespace
