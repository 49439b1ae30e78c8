#pragma once

#include <rigstatics/MechCalc.h>

#include <istream>
#include <stdexcept>
#include <string>

// A rigging chain described in a text file: the arrangement's angle, its support and its elements, top first.
struct ChainDescription {
    TArraySpec spec{};
    int count = 0;
    double arrayAngle = 0.0;
    TSupport support = asFLY;
};

// A chain file that can't be read; the text names the line.
class ChainFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads "angle DEG", "support fly|stack" and "ELEMENT [ANGLE]" lines; '#' starts a comment.
ChainDescription readChain(std::istream& in, const std::string& sourceName);

// The catalogue name of an element kind ("eQ4NC"), or "?" for a value outside the catalogue.
const char* elementName(TElemName kind);
