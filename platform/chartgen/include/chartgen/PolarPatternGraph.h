#pragma once

// The polar-pattern graph of a speaker group. Only the memory flags are here so far, which the result
// memories write and the graphs read when they draw.
class PolarPatternGraph {
public:
    // Memory i (0..2) is drawn in every polar-pattern graph.
    static bool memoryVisible[3];
};
