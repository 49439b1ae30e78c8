#pragma once
// Numbers as the Windows class library's run time formats them for labels.

#include <string>

// ffGeneral: the shortest of fixed and scientific form; ffExponent: "-d.ddddE+dddd"; ffFixed:
// "-ddd.ddd" with a given number of decimals.
enum TFloatFormat { ffGeneral, ffExponent, ffFixed };

// `value` in `format` with '.' as decimal point whatever the locale; digits are rounded half away
// from zero on the shortest decimal text of the value (the digits a user sees), and a result that
// shows only zeros carries no minus sign. NaN gives "NAN", infinities "INF" and "-INF".
//
// - ffGeneral: `precision` significant digits (1 … 15), trailing zeros and a bare decimal point
//   dropped; fixed form while the value has at most `precision` integer digits and is at least
//   0.00001 in magnitude, else "d.dddE-dd" with an exponent of at least `digits` (0 … 4) digits
//   and a sign only when negative.
// - ffExponent: `precision` significant digits (1 … 15), zeros kept, "E" with its sign and at
//   least `digits` (0 … 4) exponent digits.
// - ffFixed: `digits` decimals (0 … 18) and at most `precision` (1 … 15) significant digits; a
//   value with more than `precision` integer digits is written as ffExponent.
// Arguments outside those ranges are taken as the nearest end.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
