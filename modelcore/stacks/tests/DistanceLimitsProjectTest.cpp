// Every distance a project file holds, at the limits of the one range and beyond them: at a limit the
// project opens, saves, and opens again to the same bytes; beyond it the file is refused with a message
// naming the attribute, so that nothing the program opens saves a file it cannot open again.

#include "support/StackVenue.h"

#include <ProjectRoundTrip.h>

#include <modelcore/AudAreas.h>
#include <modelcore/RethrowableE.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using stack_test::StackVenue;

using Edits = std::vector<std::pair<std::string, std::string>>;

// Where the value of `attribute` in the first `element` start tag of `text` begins; npos when the tag
// has no such attribute.
std::size_t valueAt(const std::string& text, const std::string& element, const std::string& attribute)
{
    const std::size_t begin = text.find("<" + element + " ");
    if (begin == std::string::npos)
        return std::string::npos;
    const std::size_t end = text.find('>', begin);
    const std::size_t at = text.find(" " + attribute + "=\"", begin);
    return at < end ? at + attribute.size() + 3 : std::string::npos;
}

std::string attributeOf(const std::string& text, const std::string& element, const std::string& attribute)
{
    const std::size_t at = valueAt(text, element, attribute);
    return at == std::string::npos ? std::string() : text.substr(at, text.find('"', at) - at);
}

// `text` with the attributes of its first `element` start tag set to the edits' values.
std::string edited(std::string text, const std::string& element, const Edits& edits)
{
    for (const auto& [attribute, value] : edits) {
        const std::size_t at = valueAt(text, element, attribute);
        EXPECT_NE(at, std::string::npos) << "<" << element << " " << attribute << ">";
        if (at != std::string::npos)
            text.replace(at, text.find('"', at) - at, value);
    }
    return text;
}

// One distance as a file may hold it: the element, the attribute set to `value` (and what must go with
// it, such as a length of 0 for a place at the far limit), and the refusal, empty where it opens.
struct LimitCase {
    const char* name;
    // The project the file is: "2D" (three rectangles, a flown array, the analyses' graph bounds) or
    // "3D" (a polygon and a ground stack with its sub height).
    const char* project;
    const char* element;
    const char* attribute;
    const char* value;
    Edits alongside = {};
    std::string refusal = {};
};

std::string beyond(const std::string& attribute, const std::string& element, const std::string& quantity = "distance")
{
    return "The attribute \"" + attribute + "\" of element \"" + element + "\" must be a " + quantity +
           " within 100 km.";
}

std::string beyondInGroup(const std::string& attribute, const std::string& className)
{
    return "The attribute \"" + attribute + "\" of a " + className + " element must be a height within 100 km.";
}

std::vector<LimitCase> limitCases()
{
    std::vector<LimitCase> cases;
    const auto both = [&cases](const char* name, const char* project, const char* element, const char* attribute,
                               const char* limit, const char* past, const std::string& refusal, Edits alongside = {}) {
        cases.push_back({.name = name, .project = project, .element = element, .attribute = attribute,
                         .value = limit, .alongside = alongside});
        cases.push_back({.name = name, .project = project, .element = element, .attribute = attribute,
                         .value = past, .alongside = alongside, .refusal = refusal});
    };
    both("standing ear height", "2D", "AudAreas", "StandingEarHeight", "100000", "100000.5",
         beyond("StandingEarHeight", "AudAreas", "height"));
    both("sitting ear height", "2D", "AudAreas", "SittingEarHeight", "-100000", "-100000.5",
         beyond("SittingEarHeight", "AudAreas", "height"));
    both("rectangle x", "2D", "SimpleAudArea", "XCoord", "-100000", "-100000.5", beyond("XCoord", "SimpleAudArea"));
    both("rectangle x at the far end", "2D", "SimpleAudArea", "XCoord", "100000", "100000.001",
         beyond("XCoord", "SimpleAudArea"), {{"Length", "0"}});
    both("rectangle y", "2D", "SimpleAudArea", "YCoord", "-100000", "-1e6", beyond("YCoord", "SimpleAudArea"));
    both("rectangle z", "2D", "SimpleAudArea", "ZCoord", "-100000", "-100000.5", beyond("ZCoord", "SimpleAudArea"));
    both("rectangle length", "2D", "SimpleAudArea", "Length", "100000", "100000.5", beyond("Length", "SimpleAudArea"));
    // The width of the report: 2,147,483,647 m opened, and its graph saved what no file may hold.
    both("rectangle width", "2D", "SimpleAudArea", "Width", "100000", "2147483647", beyond("Width", "SimpleAudArea"));
    both("rectangle height", "2D", "SimpleAudArea", "Height", "100000", "100000.5", beyond("Height", "SimpleAudArea"));
    both("ear-height plane offset", "2D", "SimpleAudArea", "EarHightPlaneOffsetValue", "100000", "100000.5",
         beyond("EarHightPlaneOffsetValue", "SimpleAudArea", "height"));
    // Unlocked, so that the point keeps its height rather than finding the ear plane under it.
    both("analysis point x", "3D", "SFRAnalysisPoint", "X", "100000", "100000.5", beyond("X", "SFRAnalysisPoint"),
         {{"Locked", "0"}});
    both("analysis point y", "3D", "SFRAnalysisPoint", "Y", "-100000", "-100000.5", beyond("Y", "SFRAnalysisPoint"),
         {{"Locked", "0"}});
    both("analysis point z", "3D", "SFRAnalysisPoint", "Z", "100000", "100000.5", beyond("Z", "SFRAnalysisPoint"),
         {{"Locked", "0"}});
    for (const char* bound : {"MinGraphObjX", "MaxGraphObjX", "MinGraphObjY", "MaxGraphObjY"}) {
        both("single-frequency graph bound", "2D", "NormalSplDist", bound, "100000", "100000.5",
             beyond(bound, "NormalSplDist"));
        both("band graph bound", "2D", "AverageSplDist", bound, "-100000", "-100000.5", beyond(bound, "AverageSplDist"));
    }
    for (const char* place : {"XCoord", "YCoord", "ZCoord", "CovStart", "CovStop"})
        both("group place", "2D", "SpeakerGroup", place, "100000", "100000.5", beyond(place, "SpeakerGroup"));
    for (const char* height : {"MaxHeight", "MinHeight", "CovStartBk0"})
        both("group height", "2D", "SpeakerGroup", height, "100000", "100000.5",
             beyondInGroup(height, "Q4NCSpeakerArray"));
    for (const char* coordinate : {"XCoord", "YCoord", "ZCoord"})
        both("polygon corner", "3D", "CAAPoint", coordinate, "-100000", "-100000.5", beyond(coordinate, "CAAPoint"));
    // The stack's place holds its sub height.
    both("sub height", "3D", "SpeakerGroup", "SubHeight", "100000", "100000.5", beyondInGroup("SubHeight", "Q4NStack"),
         {{"ZCoord", "100000"}});
    // Each value within the range, the corners they make beyond it.
    cases.push_back({.name = "rectangle reaching beyond", .project = "2D", .element = "SimpleAudArea",
                     .attribute = "XCoord", .value = "99990",
                     .refusal = "The audience area \"New area\" would reach more than 100 km from the venue's origin."});
    return cases;
}

class DistanceLimits : public StackVenue {
public:
    // The project's file as the model saves it. The group's design is frozen: one in automatic design
    // aims itself again when it is reopened.
    std::string base(const std::string& project)
    {
        venue->newProject(true);
        project_test::removeEveryGroup();
        if (project == "3D") {
            venue->changeTo3DProject();
            areas().clearAll();
            areas().addComplex();
        }
        SpeakerGroup* group = add<SpeakerGroup>(project == "2D" ? "Q4NCSpeakerArray" : "Q4NStack");
        EXPECT_NE(group, nullptr);
        if (group != nullptr)
            group->setManualDesign(true);
        const std::string file = path("base-" + project + ".prj");
        venue->saveProjectToFile(file);
        return readText(file);
    }
};

// A distance the reader takes but the project cannot hold (an area 2,147,483,647 m wide, whose graph
// then saved a bound the reader refuses) makes a project that saves and never opens again; a limit the
// reader refuses loses a project the program made.
TEST_F(DistanceLimits, EveryDistanceOpensAtItsLimitsAndIsRefusedBeyondThem)
{
    const std::string bases[] = {base("2D"), base("3D")};
    for (const LimitCase& c : limitCases()) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.element + " " + c.attribute + "=\"" + c.value + "\"");
        Edits edits = c.alongside;
        edits.emplace_back(c.attribute, c.value);
        const std::string file = path("limit.prj");
        writeText(file, edited(bases[std::string(c.project) == "2D" ? 0 : 1], c.element, edits));
        if (!c.refusal.empty()) {
            try {
                venue->loadProjectFormFile(file);
                ADD_FAILURE() << "opened";
            } catch (const RethrowableE& e) {
                EXPECT_EQ(std::string(e.what()), c.refusal);
            }
            continue;
        }
        ASSERT_NO_THROW(venue->loadProjectFormFile(file));
        const std::string saved = project_test::expectValidatesReopensAndResaves(*this, "saved.prj", [] {});
        EXPECT_EQ(std::stod(attributeOf(readText(saved), c.element, c.attribute)), std::stod(c.value));
    }
}

} // namespace
