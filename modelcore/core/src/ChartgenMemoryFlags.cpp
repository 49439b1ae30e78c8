// The graph renderer's memory flags, defined here until the renderer library exists.
#include <chartgen/PolarPatternGraph.h>
#include <chartgen/SpotFreqResponseGraph.h>

bool PolarPatternGraph::memoryVisible[3] = {false, false, false};
bool SpotFreqResponseGraph::memoryVisible[3] = {false, false, false};
