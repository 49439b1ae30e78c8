#pragma once

// How sound travels in the venue's air: speed of sound and atmospheric absorption.
namespace airacoustics {

// m/s in dry-air approximation at `celsius`: 331.3 * sqrt(1 + celsius / 273.15).
double speedOfSound(double celsius);

// Pure-tone atmospheric absorption after ISO 9613-1, in dB per metre, at `hz` for air at
// `celsius`, relative humidity `percent` and static pressure `kPa`.
double absorptionDbPerMetre(double hz, double celsius, double percent, double kPa);

} // namespace airacoustics
