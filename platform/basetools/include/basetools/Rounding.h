#pragma once
// Rounding of model values. Both functions round halves away from zero.

// value rounded to `decimals` decimals (negative: to tens, hundreds, ...). The half is judged on the
// shortest decimal text of value, the digits a user sees: doubleRound(2.675, 2) is 2.68 although the
// binary 2.675 lies slightly below. A zero result is +0.0; NaN and infinities come back unchanged.
double doubleRound(double value, int decimals);

// value rounded to the nearest int, halves away from zero; NaN gives 0, values beyond the int range
// give INT_MIN or INT_MAX.
int doubleToInt(double value);
