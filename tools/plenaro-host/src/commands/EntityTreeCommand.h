#pragma once

#include "HostRun.h"

#include <string>
#include <vector>

// What `entity-tree` is asked for: the file to read and the file to write.
struct EntityTreeRequest {
    std::string in;
    std::string out;
};

// Reads `entity-tree IN.xml OUT.xml` (words[0] is the command); CommandLineError otherwise.
EntityTreeRequest parseEntityTreeArgs(const std::vector<std::string>& words);

// Loads an entity-tree file into a scene root, reports the problems met and writes the tree again.
// Throws std::runtime_error when the input can't be read at all or the output can't be written.
int runEntityTree(const EntityTreeRequest& request, const HostRun& host);
