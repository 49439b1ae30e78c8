#pragma once

// The graph renderer's polar-pattern graph. Only the flags that the result memories write are here,
// defined by the model library until the renderer library (platform/chartgen) exists and takes
// this header over.
class PolarPatternGraph {
public:
    // Memory i (0..2) is drawn in every polar-pattern graph.
    static bool memoryVisible[3];
};
