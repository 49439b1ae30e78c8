#pragma once

// The spot-frequency-response graph. Only the memory flags are here so far, which the result memories
// write and the graph reads when it draws.
class SpotFreqResponseGraph {
public:
    // Memory i (0..2) is drawn in the spot-frequency-response graph.
    static bool memoryVisible[3];
};
