#pragma once
// What the folders of model share, and a benchmark naming model among its INTERNALS.
inline int shared() { return 2; }
