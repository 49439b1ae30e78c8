/*
 * Both functions evaluate closed formulas on their arguments alone, without checks or state;
 * temperatures arrive in degrees Celsius and enter the absorption formula in kelvin.
 */
#include <acoucalc/AirAcoustics.h>

#include <cmath>

namespace airacoustics {

double speedOfSound(double celsius) { return 331.3 * std::sqrt(1.0 + celsius / 273.15); }

double absorptionDbPerMetre(double hz, double celsius, double percent, double kPa)
{
    constexpr double t0 = 293.15;  // reference temperature, K
    constexpr double t01 = 273.16; // triple-point isotherm, K
    constexpr double pr = 101.325; // reference pressure, kPa
    const double t = celsius + 273.15;
    const double pa = kPa / pr;
    const double psatRel = std::pow(10.0, -6.8346 * std::pow(t01 / t, 1.261) + 4.6151);
    // Molar concentration of water vapour, percent.
    const double h = percent * psatRel / pa;
    // Relaxation frequencies of oxygen and, next, nitrogen, in Hz; more water vapour raises both.
    const double frO = pa * (24.0 + 4.04e4 * h * (0.02 + h) / (0.391 + h));
    const double frN =
        pa * std::pow(t / t0, -0.5) * (9.0 + 280.0 * h * std::exp(-4.170 * (std::pow(t / t0, -1.0 / 3.0) - 1.0)));
    const double f2 = hz * hz;
    // The factor 8.686 turns nepers into decibels. At 0 Hz the result is 0, as both relaxation
    // frequencies stay above zero.
    return 8.686 * f2 *
           (1.84e-11 / pa * std::sqrt(t / t0) +
            std::pow(t / t0, -2.5) * (0.01275 * std::exp(-2239.1 / t) / (frO + f2 / frO) +
                                      0.1068 * std::exp(-3352.0 / t) / (frN + f2 / frN)));
}

} // namespace airacoustics
