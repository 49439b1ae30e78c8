/*
 * Turns the words of an `add-group` command line into a request, then carries that request out on
 * an opened project and reports the result. Parsing comes first and touches no project: option
 * texts are collected, the file words are checked, and only then are the values converted and
 * bounded. The run then works on the global `venue`, which has to be open before a group can be
 * added, and applies the settings through the group's setters in a fixed order. Saving comes after
 * the last setting, so an exception from an earlier step leaves the output file unwritten.
 */
#include "AddGroupCommand.h"
#include "shared/CommandArgs.h"

#include "shared/CommandLine.h"
#include "shared/HostSystem.h"
#include "reports/ReportText.h"
#include "reports/RiggingReport.h"

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/DistanceLimit.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// Degrees in either direction, shared by rotation and tilt: -3600 and 3600 pass, 3600.5 is
// refused.
constexpr double angleLimit = 3600.0;

// The group made and the file written, as one JSON object.
void printAddedJson(SpeakerGroup& g, const std::string& written, std::ostream& out)
{
    using report::jsonNumber;
    out << "{\n  " << report::jsonHead(venue->projectName, ",\n  ") << ",\n  \"projectFile\": "
        << report::jsonString(written) << ",\n  \"group\": {\"index\": " << venue->speakers->getIndexOf(&g) + 1
        << ", \"classType\": " << report::jsonString(g.getClassType()) << ", \"name\": " << report::jsonString(g.getName())
        << ", \"cabinetsSize\": " << g.cabinetsSize();
    // These two keys appear only for a group with a down run, so a reader of the JSON has to treat
    // them as optional; `subHeight` below is just as conditional.
    if (g.hasDownRun())
        out << ", \"cabinetsNo\": " << g.mainRunCabinets() << ", \"downCabinetsNo\": " << g.downRunCabinets();
    out << ", \"x\": " << jsonNumber(g.getX()) << ", \"y\": " << jsonNumber(g.getY()) << ", \"z\": "
        << jsonNumber(g.getTopZ()) << ", \"rotation\": " << jsonNumber(report::groupAngle(g.getRotation()))
        << ", \"tilt\": " << jsonNumber(report::groupAngle(g.getTilt()))
        << ", \"manualDesign\": " << (g.getManualDesign() ? "true" : "false");
    if (standing(g))
        out << ", \"subHeight\": " << jsonNumber(g.getSubHeight());
    out << "}\n}\n";
}

} // namespace

// The whole text has to be digits. from_chars skips no blanks and takes no plus sign, so " 4" and
// "+4" fail; "4x" parses but stops before the end; "-1" parses and falls to the sign test; a
// number too large for int comes back as an error code. Zero is accepted here and left to the
// group's own range.
int countOption(const std::string& option, const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || p != end || value < 0)
        throw CommandLineError(option + " takes a whole number of cabinets, not \"" + text + "\"");
    return value;
}

namespace {

// The bound is inclusive and ignores the sign, and the error quotes the text as typed rather than
// the parsed number.
double numberOption(const std::string& option, const std::string& text, double limit)
{
    const double value = args::number(option, text);
    if (std::fabs(value) > limit)
        throw CommandLineError(option + " takes a value within " + report::number(limit) + ", not \"" + text + "\"");
    return value;
}

} // namespace

double heightOption(const std::string& option, const std::string& text)
{
    return numberOption(option, text, distanceLimit);
}


double angleOption(const std::string& option, const std::string& text)
{
    return numberOption(option, text, angleLimit);
}

// Exactly two commas are required: the first two parts must be followed by one and the third must
// not. "1,2" fails at the second part, which finds no comma, and "1,2,3,4" fails at the third,
// which finds one. Each part is bounded on its own.
std::array<double, 3> pointOption(const std::string& option, const std::string& text)
{
    std::array<double, 3> point{};
    std::size_t start = 0;
    for (int k = 0; k < 3; ++k) {
        const std::size_t comma = text.find(',', start);
        if ((k < 2) != (comma != std::string::npos))
            throw CommandLineError(option + " takes X,Y,Z in metres, not \"" + text + "\"");
        const std::string part = text.substr(start, k < 2 ? comma - start : std::string::npos);
        point[static_cast<std::size_t>(k)] = numberOption(option, part, distanceLimit);
        // After the third part `comma` is npos and this wraps to 0, which does no harm because the
        // loop ends without reading `start` again.
        start = comma + 1;
    }
    return point;
}

AddGroupRequest parseAddGroupArgs(const std::vector<std::string>& words)
{
    std::vector<std::string> files;
    // The values as given, read once the files are there.
    std::map<std::string, std::string> given;
    bool manual = false;
    std::vector<args::Option> options;
    // Each handler keeps `name` by value, a pointer to a literal, and `given` by reference, so the
    // map has to outlive the args::read call. Storing text only means that a wrong set of files is
    // reported before a malformed value.
    for (const char* name : {"--cabinets", "--down", "--at", "--rotation", "--tilt", "--sub-height"})
        options.push_back(args::value(name, [&given, name](const std::string& v) { given[name] = v; }));
    options.push_back(args::flag("--manual", manual));
    bool json = false;
    options.push_back(args::flag("--json", json));
    args::read(words, args::withWords(std::move(options), files));
    args::files("add-group", files, 3, "a project file, a speaker-group class and the file to write");
    // Indexing three entries relies on the count check just above.
    AddGroupRequest request{files[0], files[1], files[2]};
    auto has = [&given](const char* name) { return given.count(name) != 0; };
    if (has("--cabinets"))
        request.cabinets = countOption("--cabinets", given.at("--cabinets"));
    if (has("--down"))
        request.down = countOption("--down", given.at("--down"));
    if (has("--at"))
        request.at = pointOption("--at", given.at("--at"));
    if (has("--rotation"))
        request.rotation = angleOption("--rotation", given.at("--rotation"));
    if (has("--tilt"))
        request.tilt = angleOption("--tilt", given.at("--tilt"));
    request.manual = manual;
    request.json = json;
    if (has("--sub-height"))
        request.subHeight = heightOption("--sub-height", given.at("--sub-height"));
    return request;
}

namespace {

// The classes the speaker collection makes, in its factory's (name) order.
std::string classesMade(const Speakers& speakers)
{
    std::string names;
    // A name registered without a creator is left out of the list.
    for (const auto& [name, creator] : speakers.factory.creators)
        if (creator != nullptr)
            names += (names.empty() ? "" : ", ") + name;
    return names;
}

// What a count outside the range is told, in the words the speaker panel uses.
std::string rangeRule(const char* what, std::pair<int, int> range)
{
    // A range of one value gets its own wording: (2, 2) gives "must be 2", while (1, 24) gives
    // "must be an integer between 1 and 24".
    const auto [low, high] = range;
    return std::string("the number of ") + what +
           (low == high ? " must be " + std::to_string(low)
                        : " must be an integer between " + std::to_string(low) + " and " + std::to_string(high));
}

} // namespace

int runAddGroup(const AddGroupRequest& request, const HostRun& host)
{
    std::ostream& report = host.out;
    HostSystem system;
    system.openProject(request.file);
    SpeakerGroup* g = venue->speakers->add(request.className);
    if (g == nullptr)
        throw std::runtime_error("\"" + request.className + "\" is no speaker-group class the system makes; it makes " +
                                 classesMade(*venue->speakers));
    const std::string cls = g->getClassType();
    // Set ahead of the other settings, so the setters below already run in the requested design
    // mode.
    if (request.manual)
        g->setManualDesign(true);

    // The optional tells whether the option was given, not whether it is non-zero: an explicit 0
    // is still applied and checked, while an absent option leaves the group's count alone.
    if (request.cabinets) {
        const auto [lowest, highest] = g->mainRunRange();
        // An empty range, lowest above highest, marks a class without a cabinet count; it is
        // tested first so the message says that instead of quoting a meaningless range.
        if (lowest > highest)
            throw std::runtime_error("a " + cls + " takes no cabinet count");
        g->setCabinetsNo(*request.cabinets);
        const bool mixed = g->hasDownRun();
        // The setter's effect is judged by the count the group then holds. If 40 was asked for and
        // the group reads back 24, the command stops here instead of saving a group that differs
        // from the request.
        if (g->mainRunCabinets() != *request.cabinets)
            throw std::runtime_error("a " + cls + " takes no " + (mixed ? "main run of " : "") +
                                     std::to_string(*request.cabinets) + " cabinets: " +
                                     rangeRule(mixed ? "main-run cabinets" : "cabinets", g->mainRunRange()));
    }
    if (request.down) {
        if (!g->hasDownRun())
            throw std::runtime_error("a " + cls + " has no down run");
        g->setDownCabinetsNo(*request.down);
        if (g->downRunCabinets() != *request.down)
            throw std::runtime_error("a " + cls + " takes no down run of " + std::to_string(*request.down) +
                                     " cabinets: " + rangeRule("down-run cabinets", g->downRunRange()));
    }
    if (request.at) {
        g->setX((*request.at)[0]);
        g->setY((*request.at)[1]);
        g->setZ((*request.at)[2]);
    }
    // Unlike the counts, the height is not compared after its setter; the report below shows the
    // value the group holds.
    if (request.subHeight) {
        if (!standing(*g))
            throw std::runtime_error("a " + cls + " is no ground stack and takes no sub height");
        g->setSubHeight(*request.subHeight);
    }
    if (request.rotation)
        g->setRotation(*request.rotation);
    // Last: the automatic design re-aims the group whenever it moves.
    if (request.tilt)
        g->setTilt(*request.tilt);

    // The report follows the save, so "wrote" is printed only once saveProject has returned.
    system.saveProject(request.out);
    if (request.json) {
        // In JSON mode this object is the command's whole report; the plain lines below are
        // skipped so that the output stays parseable.
        printAddedJson(*g, request.out, report);
        return 0;
    }
    // Place and angles are read back from the group rather than echoed from the request, and the
    // height shown is the group's top Z.
    report << "added group " << venue->speakers->getIndexOf(g) + 1 << ": " << cls << " \"" << g->getName() << "\", "
           << cabinetsCount(*g) << " cabinets at (" << report::number(g->getX()) << ", " << report::number(g->getY())
           << ", " << report::number(g->getTopZ()) << "), rotation " << report::number(report::groupAngle(g->getRotation()))
           << " deg, tilt " << report::number(report::groupAngle(g->getTilt())) << " deg, "
           << (g->getManualDesign() ? "manual" : "automatic") << " design";
    if (standing(*g))
        report << ", sub height " << report::number(g->getSubHeight()) << " m";
    report << '\n';
    report << "wrote " << request.out << '\n';
    return 0;
}
