// The memory flags shared by every polar-pattern graph and the spot-frequency-response graph.
#include <chartgen/PolarPatternGraph.h>
#include <chartgen/SpotFreqResponseGraph.h>

bool PolarPatternGraph::memoryVisible[3] = {false, false, false};
bool SpotFreqResponseGraph::memoryVisible[3] = {false, false, false};
