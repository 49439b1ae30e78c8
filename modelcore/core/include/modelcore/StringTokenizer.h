#pragma once

#include <string>

// Splits a text at any of a set of delimiter characters; the project-file readers use it for lists of numbers.
class StringTokenizer {
public:
    StringTokenizer(std::string text, std::string delimiters);

    bool hasMoreTokens();
    // The characters up to the next delimiter (consumed) or the end; adjacent delimiters give an empty token.
    std::string nextToken();

private:
    std::string text;
    std::string delimiters;
    int position;
};
