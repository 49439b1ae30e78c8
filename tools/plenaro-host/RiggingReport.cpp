/*
 * Recalculates the rigging of a venue's speaker groups and reports the results as text or JSON.
 * Two filters split the venue's list into flown arrays and ground stacks, and the functions here
 * work through these two sets separately. The printing functions only read what the model holds,
 * so recalculateRigging has to run first for the figures to match the project. Numbers shown for
 * groups are places in the venue's whole list, so they can have gaps within either set.
 */
#include "RiggingReport.h"
#include "ReportText.h"

#include <modelcore/Cabinet.h>
#include <modelcore/GroundStack.h>
#include <modelcore/MixedCabinetRuns.h>
#include <modelcore/SpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/UnrecoverableException.h>

#include <charconv>
#include <optional>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using report::jsonNumber;
using report::jsonString;
using report::number;

// Keeps the order of the venue's list and skips groups that are no SpeakerArray. Stacks need the
// second cast because a SpeakerStack is a SpeakerArray too and would pass the first. The pointers
// are borrowed from the venue, and a venue without a list gives an empty result.
std::vector<SpeakerArray*> flownArrays(Venue& venue)
{
    std::vector<SpeakerArray*> out;
    if (venue.speakers == nullptr)
        return out;
    for (int i = 0; i < venue.speakers->size(); ++i)
        if (auto* a = dynamic_cast<SpeakerArray*>(venue.speakers->at(i)); a != nullptr && !dynamic_cast<SpeakerStack*>(a))
            out.push_back(a);
    return out;
}

// The counterpart for stacks, again in list order and with borrowed pointers.
std::vector<GroundStack*> groundStacks(Venue& venue)
{
    std::vector<GroundStack*> out;
    if (venue.speakers == nullptr)
        return out;
    for (int i = 0; i < venue.speakers->size(); ++i)
        if (auto* s = dynamic_cast<GroundStack*>(venue.speakers->at(i)); s != nullptr)
            out.push_back(s);
    return out;
}

// A rigging code letter as text: printable ASCII as itself, anything else as its code.
std::string code(char c)
{
    // The cast keeps bytes above 0x7F positive where char is signed: 0xE9 gives "233", not "-23".
    // A space (0x20) is not visible in a report, so it comes out as "32", and a zero byte as "0".
    const auto v = static_cast<unsigned char>(c);
    return v > 0x20 && v < 0x7F ? std::string(1, c) : std::to_string(v);
}

// Levels outside 1 to 3 all read "not calculated".
const char* levelName(int level)
{
    switch (level) {
    case 1: return "safe";
    case 2: return "caution";
    case 3: return "unsafe";
    default: return "not calculated";
    }
}

// The group's number as the host shows it: its place in the venue's list, from 1.
int groupNumber(Venue& venue, SpeakerGroup* g) { return venue.speakers->getIndexOf(g) + 1; }

// The runs of a mixed array; null for an array of one cabinet type.
const MixedCabinetRuns* runsOf(SpeakerArray& a) { return dynamic_cast<const MixedCabinetRuns*>(&a); }

// "12 cabinets", or a mixed array's two runs "12 + 2 cabinets".
std::string cabinetsText(SpeakerArray& a)
{
    // A ground stack can have the two-run interface while its type has no cabinet for the down
    // run; it is then counted as one run, "6 cabinets". A flown mixed array shows both runs even
    // when one is empty, as in "12 + 0 cabinets".
    const auto* stack = dynamic_cast<const GroundStack*>(&a);
    if (const MixedCabinetRuns* runs = runsOf(a); runs != nullptr && !(stack && !stack->stackType().downRun.cabinet))
        return std::to_string(runs->mainRunCabinets()) + " + " + std::to_string(runs->downRunCabinets()) +
               " cabinets";
    return std::to_string(a.cabinetsSize()) + " cabinets";
}

// Angles follow the cabinet order, with the separator only between them: 2 and 4.5 with a space
// give "2 4.5". An array without cabinets gives an empty string.
std::string splayAngles(SpeakerArray& a, const char* separator)
{
    std::string s;
    for (int i = 0; i < a.cabinetsSize(); ++i) {
        if (i > 0)
            s += separator;
        s += number(a.cabinetAt(i)->getRealSplayAngle());
    }
    return s;
}

} // namespace

// Works in place on the venue, stacks first and then flown arrays; the force concerns the stacks
// alone. An array that cannot be calculated ends the run with an exception, and the groups handled
// before it keep their new results.
void recalculateRigging(Venue& venue, std::optional<int> horizontalForce)
{
    // A stack's calculation reads its force: the chosen one first, as the rigging window sets it.
    for (GroundStack* s : groundStacks(venue)) {
        // Tests whether a force was given, not its value, so a force of 0 is set like any other.
        // Without one the stack is calculated with the force it already has.
        if (horizontalForce)
            s->setHorizontalForce(*horizontalForce);
        else
            s->calculateSaftyLavel();
    }
    for (SpeakerArray* a : flownArrays(venue)) {
        try {
            a->calculateSaftyLavel();
        } catch (const UnrecoverableException& e) {
            // Rethrown with the array's name and the settings that led to it, so the user can tell
            // which grid or bar choice to change. The pick points are named only when a lifting
            // bar is in use.
            throw std::runtime_error("the rigging of \"" + a->getName() + "\" can not be calculated: grid " +
                                     code(a->gridType) + " at " + code(a->gridPosition) + ", lifting bar " +
                                     (a->usingLiftingBar ? code(a->liftingBarPosition) + " with " +
                                                               std::to_string(a->liftingBarPickPointsNo) +
                                                               " pick points"
                                                         : std::string("not used")));
        }
    }
}

// Writes a block of lines per group, flown arrays before stacks. Each set is headed by its count,
// so an empty one still shows as 0.
void printRigging(Venue& venue, std::ostream& out)
{
    const std::vector<SpeakerArray*> arrays = flownArrays(venue);
    out << "project: " << venue.projectName << '\n';
    out << "flown arrays: " << arrays.size() << '\n';
    for (SpeakerArray* a : arrays) {
        // The number is the place in the whole list: with an array, another kind of group and a
        // second array, the arrays are numbered 1 and 3.
        out << "  " << groupNumber(venue, a) << ". " << a->getClassType() << " \"" << a->getName() << "\", "
            << cabinetsText(*a) << ", tilt " << number(a->getTilt()) << " deg\n";
        out << "     splay angles (deg): " << splayAngles(*a, " ") << '\n';
        out << "     grid " << code(a->gridType) << " at " << code(a->gridPosition) << ", lifting bar ";
        if (a->usingLiftingBar)
            out << code(a->liftingBarPosition) << " with " << a->liftingBarPickPointsNo << " pick point"
                << (a->liftingBarPickPointsNo == 1 ? "" : "s") << '\n';
        else
            out << "not used\n";
        out << "     mass: " << number(a->getArrayMass()) << " kg\n";
        // SF is the safety factor that belongs to the load in front of it.
        out << "     grid pick points: front " << number(a->getGridFrontPickPointVal()) << " kgf (SF "
            << number(a->getGridFrontPickPointSF()) << "), rear " << number(a->getGridRearPickPointVal())
            << " kgf (SF " << number(a->getGridRearPickPointSF()) << ")\n";
        out << "     weakest cabinet links: front " << number(a->getCabFrontLinksVal()) << " kgf (SF "
            << number(a->getCabFrontLinksSF()) << "), rear " << number(a->getCabRearLinksVal()) << " kgf (SF "
            << number(a->getCabRearLinksSF()) << ")\n";
        out << "     centre of gravity: x " << number(a->getCOGXCoord()) << " m, position OK "
            << (a->getCOGPositionOK() ? "yes" : "no") << '\n';
        // The raw level stays beside its name, so a value that levelName does not know can still
        // be read.
        out << "     safety level: " << a->getSafetyLavel() << " (" << levelName(a->getSafetyLavel()) << ")\n";
        out << "     lifting-bar hole: " << a->nearestHole << ", angle " << number(a->getActualAngle()) << " deg\n";
    }
    const std::vector<GroundStack*> stacks = groundStacks(venue);
    out << "ground stacks: " << stacks.size() << '\n';
    for (GroundStack* s : stacks) {
        // The base is worked out here from two model values: a z of 1.5 m with a sub height of 0.5
        // m gives a base of 1 m. The JSON report gives z and subHeight instead and leaves the
        // subtraction to its reader.
        out << "  " << groupNumber(venue, s) << ". " << s->getClassType() << " \"" << s->getName() << "\", "
            << cabinetsText(*s) << ", tilt " << number(s->getTilt()) << " deg, base " << number(s->getZ() - s->getSubHeight())
            << " m, sub height " << number(s->getSubHeight()) << " m\n";
        out << "     splay angles (deg): " << splayAngles(*s, " ") << '\n';
        out << "     grid " << code(s->gridType) << " at " << code(s->gridPosition) << '\n';
        // Both distances come back through reference arguments, so they are fetched before the
        // line that prints them.
        double front = 0.0, rear = 0.0;
        s->getHorizontalSafetyRegion(front, rear);
        out << "     horizontal force: " << s->getHorizontalForce() << " N, safety region: front " << number(front)
            << " m, rear " << number(rear) << " m\n";
        out << "     mass: " << number(s->getArrayMass()) << " kg\n";
        out << "     grid pick points: front " << number(s->getGridFrontPickPointVal()) << " kgf (SF "
            << number(s->getGridFrontPickPointSF()) << "), rear " << number(s->getGridRearPickPointVal())
            << " kgf (SF " << number(s->getGridRearPickPointSF()) << ")\n";
        out << "     centre of gravity: x " << number(s->getCOGXCoord()) << " m\n";
        out << "     safety level: " << s->getSafetyLavel() << " (" << levelName(s->getSafetyLavel()) << ")\n";
        // A stack's calculation asks nothing of the cabinet links or a lifting bar.
        out << "     cabinet links, lifting-bar hole and angle: not calculated for a stack\n";
    }
}

// Writes one JSON object by hand, with strings passed through jsonString and measured values
// through jsonNumber. The two arrays are present even when empty. Key names are spelt as readers
// of the report must look them up, "safetyLavel" included.
void printRiggingJson(Venue& venue, std::ostream& out)
{
    const std::vector<SpeakerArray*> arrays = flownArrays(venue);
    out << "{\n  \"projectName\": " << jsonString(venue.projectName) << ",\n  \"speakerArrays\": [";
    // Puts the comma before each entry except the first, so none is left after the last one.
    bool first = true;
    for (SpeakerArray* a : arrays) {
        out << (first ? "\n" : ",\n");
        first = false;
        // The mixed arrays' "cabinetsNo" is their main run, beside the down run; the others' every cabinet.
        const MixedCabinetRuns* runs = runsOf(*a);
        // For a mixed array with runs of 12 and 2, cabinetsNo is 12 and downCabinetsNo 2. An array
        // of one cabinet type has no downCabinetsNo key at all, so a reader must allow for its
        // absence.
        out << "    {\"index\": " << groupNumber(venue, a) << ", \"classType\": " << jsonString(a->getClassType())
            << ", \"name\": " << jsonString(a->getName()) << ", \"cabinetsSize\": " << a->cabinetsSize()
            << ", \"cabinetsNo\": " << (runs != nullptr ? runs->mainRunCabinets() : a->cabinetsSize());
        if (runs != nullptr)
            out << ", \"downCabinetsNo\": " << runs->downRunCabinets();
        out << ", \"tilt\": " << jsonNumber(a->getTilt()) << ",\n     \"cabinets\": [";
        for (int i = 0; i < a->cabinetsSize(); ++i) {
            Cabinet* c = a->cabinetAt(i);
            out << (i > 0 ? ", " : "") << "{\"splayAngleIndex\": " << c->getSplayAngleIndex()
                << ", \"realSplayAngle\": " << jsonNumber(c->getRealSplayAngle()) << "}";
        }
        // Lifting-bar position and pick points are written even when usingLiftingBar is false; a
        // reader should test that flag first. The text report prints "not used" in their place.
        out << "],\n     \"gridType\": " << jsonString(code(a->gridType))
            << ", \"gridPosition\": " << jsonString(code(a->gridPosition))
            << ", \"usingLiftingBar\": " << (a->usingLiftingBar ? "true" : "false")
            << ", \"liftingBarPosition\": " << jsonString(code(a->liftingBarPosition))
            << ", \"liftingBarPickPointsNo\": " << a->liftingBarPickPointsNo
            << ",\n     \"arrayMass\": " << jsonNumber(a->getArrayMass())
            << ", \"gridFrontPickPointVal\": " << jsonNumber(a->getGridFrontPickPointVal())
            << ", \"gridFrontPickPointSF\": " << jsonNumber(a->getGridFrontPickPointSF())
            << ", \"gridRearPickPointVal\": " << jsonNumber(a->getGridRearPickPointVal())
            << ", \"gridRearPickPointSF\": " << jsonNumber(a->getGridRearPickPointSF())
            << ",\n     \"cabFrontLinksVal\": " << jsonNumber(a->getCabFrontLinksVal())
            << ", \"cabFrontLinksSF\": " << jsonNumber(a->getCabFrontLinksSF())
            << ", \"cabRearLinksVal\": " << jsonNumber(a->getCabRearLinksVal())
            << ", \"cabRearLinksSF\": " << jsonNumber(a->getCabRearLinksSF())
            << ",\n     \"cogXCoord\": " << jsonNumber(a->getCOGXCoord())
            << ", \"cogPositionOK\": " << (a->getCOGPositionOK() ? "true" : "false")
            << ", \"safetyLavel\": " << a->getSafetyLavel() << ", \"nearestHole\": " << a->nearestHole
            << ", \"actualAngle\": " << jsonNumber(a->getActualAngle()) << "}";
    }
    // An empty list closes at once as "[]"; otherwise the bracket goes on a line of its own.
    out << (arrays.empty() ? "]" : "\n  ]") << ",\n  \"speakerStacks\": [";
    const std::vector<GroundStack*> stacks = groundStacks(venue);
    // Reset for the second list, or its first entry would begin with a comma.
    first = true;
    for (GroundStack* s : stacks) {
        out << (first ? "\n" : ",\n");
        first = false;
        out << "    {\"index\": " << groupNumber(venue, s) << ", \"classType\": " << jsonString(s->getClassType())
            << ", \"name\": " << jsonString(s->getName()) << ", \"cabinetsNo\": " << s->mainRunCabinets();
        // Decided by the stack type, not by the number of cabinets: a type that allows a down run
        // writes the key even when that run is empty.
        if (s->stackType().downRun.cabinet != nullptr)
            out << ", \"downCabinetsNo\": " << s->downRunCabinets();
        out << ", \"cabinetsSize\": " << s->cabinetsSize() << ",\n     \"cabinets\": [";
        for (int i = 0; i < s->cabinetsSize(); ++i) {
            Cabinet* c = s->cabinetAt(i);
            out << (i > 0 ? ", " : "") << "{\"splayAngleIndex\": " << c->getSplayAngleIndex()
                << ", \"realSplayAngle\": " << jsonNumber(c->getRealSplayAngle()) << "}";
        }
        double front = 0.0, rear = 0.0;
        s->getHorizontalSafetyRegion(front, rear);
        // Unlike the text report, this writes the link loads, nearestHole and actualAngle of a
        // stack as the model returns them. The stack's calculation does not produce them, so they
        // are no result of it.
        out << "],\n     \"tilt\": " << jsonNumber(s->getTilt()) << ", \"z\": " << jsonNumber(s->getZ())
            << ", \"subHeight\": " << jsonNumber(s->getSubHeight())
            << ", \"gridType\": " << jsonString(code(s->gridType))
            << ", \"gridPosition\": " << jsonString(code(s->gridPosition))
            << ", \"horizontalForce\": " << s->getHorizontalForce()
            << ",\n     \"horizontalSafetyRegion\": {\"front\": " << jsonNumber(front) << ", \"rear\": " << jsonNumber(rear)
            << "}, \"arrayMass\": " << jsonNumber(s->getArrayMass())
            << ",\n     \"gridFrontPickPointVal\": " << jsonNumber(s->getGridFrontPickPointVal())
            << ", \"gridFrontPickPointSF\": " << jsonNumber(s->getGridFrontPickPointSF())
            << ", \"gridRearPickPointVal\": " << jsonNumber(s->getGridRearPickPointVal())
            << ", \"gridRearPickPointSF\": " << jsonNumber(s->getGridRearPickPointSF())
            << ",\n     \"cabFrontLinksVal\": " << jsonNumber(s->getCabFrontLinksVal())
            << ", \"cabFrontLinksSF\": " << jsonNumber(s->getCabFrontLinksSF())
            << ", \"cabRearLinksVal\": " << jsonNumber(s->getCabRearLinksVal())
            << ", \"cabRearLinksSF\": " << jsonNumber(s->getCabRearLinksSF())
            << ", \"nearestHole\": " << s->getNearestHole() << ", \"actualAngle\": " << jsonNumber(s->getActualAngle())
            << ",\n     \"cogXCoord\": " << jsonNumber(s->getCOGXCoord())
            << ", \"safetyLavel\": " << s->getSafetyLavel() << "}";
    }
    // Closes the stack list as above and then the whole object.
    out << (stacks.empty() ? "]\n}\n" : "\n  ]\n}\n");
}
