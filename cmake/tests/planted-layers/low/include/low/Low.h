/*
 * Returns a fixed 0 and includes nothing, so Mid.h can include it without a cycle.
 */
#pragma once
inline int low() { return 0; }
