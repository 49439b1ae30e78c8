/*
 * Returns a fixed 1; the include guard keeps area() defined once where View.cpp reaches it
 * repeatedly.
 */
#pragma once
inline int area() { return 1; }
