#pragma once

#include <string>

// Loads an entity-tree file into a scene root, reports the problems met and writes the tree again.
// Throws std::runtime_error when the input can't be read at all or the output can't be written.
int runEntityTree(const std::string& in, const std::string& out);
