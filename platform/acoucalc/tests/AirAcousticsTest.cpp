#include <acoucalc/AirAcoustics.h>

#include <gtest/gtest.h>

namespace {

struct AbsorptionCase {
    const char* name;
    double hz, celsius, percent;
    double dbPerKm;   // published value
    double tolerance; // dB/km, half the last published digit
};

// Published pure-tone values at 101.325 kPa: the 10 kHz row of the ISO 9613-1 tables, and the
// octave-band rows (exact midband frequencies) tabulated in ISO 9613-2 from the same formulae.
const AbsorptionCase absorptionCases[] = {
    {"Iso10kHz20C50pc", 10000.0, 20.0, 50.0, 159.0, 1.0}, // 15.9 dB/100 m, within 0.1 dB/100 m
    {"Octave1kHz20C70pc", 1000.0, 20.0, 70.0, 5.0, 0.05},   {"Octave2kHz20C70pc", 1995.26, 20.0, 70.0, 9.0, 0.05},
    {"Octave4kHz20C70pc", 3981.07, 20.0, 70.0, 22.9, 0.05}, {"Octave8kHz20C70pc", 7943.28, 20.0, 70.0, 76.6, 0.05},
    {"Octave4kHz10C70pc", 3981.07, 10.0, 70.0, 32.8, 0.05}, {"Octave8kHz15C80pc", 7943.28, 15.0, 80.0, 82.8, 0.05},
};

class AbsorptionTable : public ::testing::TestWithParam<AbsorptionCase> {};

// Guards against a wrong constant or unit in the relaxation formulae, which would misjudge every
// long throw at high frequencies.
TEST_P(AbsorptionTable, MatchesPublishedValue)
{
    const AbsorptionCase& c = GetParam();
    EXPECT_NEAR(airacoustics::absorptionDbPerMetre(c.hz, c.celsius, c.percent, 101.325) * 1000.0, c.dbPerKm,
                c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Iso9613, AbsorptionTable, ::testing::ValuesIn(absorptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against a speed of sound that ignores the air temperature.
TEST(AirAcoustics, SpeedOfSoundFollowsTemperature)
{
    EXPECT_NEAR(airacoustics::speedOfSound(0.0), 331.3, 1e-9);
    EXPECT_NEAR(airacoustics::speedOfSound(20.0), 343.2, 0.05);
    EXPECT_GT(airacoustics::speedOfSound(30.0), airacoustics::speedOfSound(10.0));
}

} // namespace
