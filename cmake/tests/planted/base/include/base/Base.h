#pragma once
// Marked PUBLIC for libxml2 in the table, but needs none of it.
#include <string>
inline std::string baseName() { return "base"; }
