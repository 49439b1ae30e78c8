#pragma once

#include <string>
#include <vector>

// Reads `mech CHAINFILE` (words[0] is the command): the chain file; CommandLineError otherwise.
std::string parseMechArgs(const std::vector<std::string>& words);

// Computes the rigging mechanics of the chain the file describes and prints forces and safety factors
// per joint, mass, centre of gravity, pick loads, the weakest joints and the safety level. A file that
// cannot be read or is no chain throws ChainFileError.
int runMech(const std::string& path);
