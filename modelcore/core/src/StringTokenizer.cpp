/*
 * Cuts a text into tokens at single delimiter characters, in one pass from front to back.
 */
#include <modelcore/StringTokenizer.h>

#include <utility>

StringTokenizer::StringTokenizer(std::string text, std::string delimiters)
    : text(std::move(text)), delimiters(std::move(delimiters)), position(0)
{
}

bool StringTokenizer::hasMoreTokens()
{
    return static_cast<std::size_t>(position) < text.size();
}

// The delimiter is consumed but not returned: "a,,b" cut at "," gives "a", "" and "b", while "a,"
// gives only "a".
std::string StringTokenizer::nextToken()
{
    std::string token;
    bool delimiterMet = false;
    while (!delimiterMet && hasMoreTokens()) {
        const char c = text[static_cast<std::size_t>(position)];
        if (delimiters.find(c) != std::string::npos)
            delimiterMet = true;
        else
            token += c;
        ++position;
    }
    return token;
}
