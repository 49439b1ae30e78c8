#pragma once

// The graph renderer's spot-frequency-response graph. Only the flags that the result memories write
// are here, defined by the model library until the renderer library (platform/chartgen) exists and
// takes this header over.
class SpotFreqResponseGraph {
public:
    // Memory i (0..2) is drawn in the spot-frequency-response graph.
    static bool memoryVisible[3];
};
