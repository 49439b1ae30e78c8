/*
 * Returns a fixed 2, inline so several sources may include it without clashing definitions.
 */
#pragma once
inline int high() { return 2; }
