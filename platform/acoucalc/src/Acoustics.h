#pragma once
// Constants that the data-file reader and the calculations share.

namespace acoucalc_detail {

inline constexpr double kPi = 3.14159265358979323846;
// Reference sound pressure of dB SPL, Pa.
inline constexpr double kRefPressure = 20e-6;

} // namespace acoucalc_detail
