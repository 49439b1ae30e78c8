/*
 * Returns a fixed 2 with no state or includes, so including it brings in nothing else.
 */
#pragma once
inline int other() { return 2; }
