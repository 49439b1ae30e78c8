#pragma once

#include <string>

// One named number that a scene or model unit carries for its own use.
struct arbData {
    std::string text;
    double value = 0.0;
};
