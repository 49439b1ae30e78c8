/*
 * Returns a fixed 0, inline because both Part.cpp and Tool.cpp take in the definition.
 */
#pragma once
inline int core() { return 0; }
