/*
 * Reads a rigging chain from text, line by line, into a fixed-size element array plus a count, an
 * angle and a support, and maps element kinds to their names. One name table serves both
 * directions, so reading and naming agree. The first bad line ends the reading with an exception,
 * and no partial chain is returned.
 */
#include "ChainFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// A name's position is its TElemName value, as both readChain and elementName cast between the
// two; the order therefore has to follow the enumeration.
constexpr std::array<const char*, 36> kNames = {
    "eQ4N", "eQ4NS", "eQ4NGRIDF", "eQ4NGRIDR", "eQ4NC", "eV9H", "eV9HFINAL", "eQ4NCGRIDF", "eQ4NCGRIDR",
    "eV9HGRID", "eV9HQ4NCCONGRID", "eQ4NCLIFTBARF1P", "eQ4NCLIFTBARF2P", "eQ4NCLIFTBARR1P", "eQ4NCLIFTBARR2P",
    "eQ4NQ4NCCONGRID", "eQ4NM", "eQ4NMGRIDF", "eQ4NMGRIDR", "eQ4NMLIFTBARF1P", "eQ4NMLIFTBARF2P",
    "eQ4NMLIFTBARR1P", "eQ4NMLIFTBARR2P", "eQ4NCQ4NMCONGRID", "eV9HQ4NMCONGRID", "eQ4NCNMKOVAGRIDF",
    "eQ4NCNMKOVAGRIDR", "eV9HKOVAGRID", "eQ4NCKOVAGRIDF", "eQ4NCKOVAGRIDR", "eQ4NDF", "eQ4NMD", "eV4H",
    "eV4HFINAL", "eQ4NCD", "eQ4NCLWGRID"};

constexpr int kMaxElements = 30;

std::string elementNames()
{
    std::string names;
    for (const char* name : kNames)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// The entire text must be a finite number from -360 to 360. Empty text and "12x" fail, and the
// isfinite test is needed because from_chars also accepts "inf" and "nan". `out` may already be
// overwritten when this returns false.
bool parseDegrees(const std::string& text, double& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, out);
    // Angles beyond a full turn are typing errors, not rigging.
    return ec == std::errc() && end == last && std::isfinite(out) && std::fabs(out) <= 360.0;
}

} // namespace

const char* elementName(TElemName kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return index < kNames.size() ? kNames[index] : "?";
}

ChainDescription readChain(std::istream& in, const std::string& sourceName)
{
    ChainDescription chain;
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& message) {
        throw ChainFileError(sourceName + ":" + std::to_string(lineNo) + ": " + message);
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Cut before the line is split, so words in a comment don't count as extra words and a
        // line holding only a comment is skipped as blank.
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string key, value, extra;
        if (!(words >> key))
            continue;
        words >> value >> extra;
        if (!extra.empty())
            fail("too many words on the line");
        if (key == "angle") {
            if (!parseDegrees(value, chain.arrayAngle))
                fail("the arrangement's angle \"" + value + "\" is not a number of degrees");
        } else if (key == "support") {
            if (value == "fly")
                chain.support = asFLY;
            else if (value == "stack")
                chain.support = asSTACK;
            else
                fail("support must be \"fly\" or \"stack\", not \"" + value + "\"");
        } else {
            std::size_t kind = 0;
            while (kind < kNames.size() && key != kNames[kind])
                ++kind;
            if (kind == kNames.size())
                fail("unknown rigging element \"" + key + "\"; a line is angle, support or an element: " +
                     elementNames());
            // Tested before the write below, which uses `count` as the index. The message spells
            // out 30, so it has to change along with kMaxElements.
            if (chain.count == kMaxElements)
                fail("a chain holds at most 30 elements");
            // An element without an angle gets 0, whereas a bare "angle" line is an error.
            double angle = 0.0;
            if (!value.empty() && !parseDegrees(value, angle))
                fail("the angle \"" + value + "\" is not a number of degrees");
            chain.spec.elems[chain.count] = TElemSpec{static_cast<TElemName>(kind), angle};
            ++chain.count;
        }
    }
    // getline ends the loop on a read error as well as at the end of the file; without this test a
    // chain cut short would pass as complete.
    if (in.bad())
        throw ChainFileError(sourceName + ": read error");
    if (chain.count == 0)
        throw ChainFileError(sourceName + ": the chain has no elements");
    return chain;
}
