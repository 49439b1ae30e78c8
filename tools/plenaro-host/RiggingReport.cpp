#include "RiggingReport.h"
#include "ReportText.h"

#include <modelcore/Cabinet.h>
#include <modelcore/MixedCabinetRuns.h>
#include <modelcore/SpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/UnrecoverableException.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using report::jsonNumber;
using report::jsonString;
using report::number;

std::vector<SpeakerArray*> flownArrays(Venue& venue)
{
    std::vector<SpeakerArray*> out;
    if (venue.speakers == nullptr)
        return out;
    for (int i = 0; i < venue.speakers->size(); ++i)
        if (auto* a = dynamic_cast<SpeakerArray*>(venue.speakers->at(i)); a != nullptr)
            out.push_back(a);
    return out;
}

// A rigging code letter as text: printable ASCII as itself, anything else as its code.
std::string code(char c)
{
    const auto v = static_cast<unsigned char>(c);
    return v > 0x20 && v < 0x7F ? std::string(1, c) : std::to_string(v);
}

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
    if (const MixedCabinetRuns* runs = runsOf(a))
        return std::to_string(runs->mainRunCabinets()) + " + " + std::to_string(runs->downRunCabinets()) +
               " cabinets";
    return std::to_string(a.cabinetsSize()) + " cabinets";
}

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

void recalculateRigging(Venue& venue)
{
    for (SpeakerArray* a : flownArrays(venue)) {
        try {
            a->calculateSaftyLavel();
        } catch (const UnrecoverableException& e) {
            throw std::runtime_error("the rigging of \"" + a->getName() + "\" can not be calculated: grid " +
                                     code(a->gridType) + " at " + code(a->gridPosition) + ", lifting bar " +
                                     (a->usingLiftingBar ? code(a->liftingBarPosition) + " with " +
                                                               std::to_string(a->liftingBarPickPointsNo) +
                                                               " pick points"
                                                         : std::string("not used")));
        }
    }
}

void printRigging(Venue& venue, std::ostream& out)
{
    const std::vector<SpeakerArray*> arrays = flownArrays(venue);
    out << "project: " << venue.projectName << '\n';
    out << "flown arrays: " << arrays.size() << '\n';
    for (SpeakerArray* a : arrays) {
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
        out << "     grid pick points: front " << number(a->getGridFrontPickPointVal()) << " kgf (SF "
            << number(a->getGridFrontPickPointSF()) << "), rear " << number(a->getGridRearPickPointVal())
            << " kgf (SF " << number(a->getGridRearPickPointSF()) << ")\n";
        out << "     weakest cabinet links: front " << number(a->getCabFrontLinksVal()) << " kgf (SF "
            << number(a->getCabFrontLinksSF()) << "), rear " << number(a->getCabRearLinksVal()) << " kgf (SF "
            << number(a->getCabRearLinksSF()) << ")\n";
        out << "     centre of gravity: x " << number(a->getCOGXCoord()) << " m, position OK "
            << (a->getCOGPositionOK() ? "yes" : "no") << '\n';
        out << "     safety level: " << a->getSafetyLavel() << " (" << levelName(a->getSafetyLavel()) << ")\n";
        out << "     lifting-bar hole: " << a->nearestHole << ", angle " << number(a->getActualAngle()) << " deg\n";
    }
}

void printRiggingJson(Venue& venue, std::ostream& out)
{
    const std::vector<SpeakerArray*> arrays = flownArrays(venue);
    out << "{\n  \"projectName\": " << jsonString(venue.projectName) << ",\n  \"speakerArrays\": [";
    bool first = true;
    for (SpeakerArray* a : arrays) {
        out << (first ? "\n" : ",\n");
        first = false;
        // The mixed arrays' "cabinetsNo" is their main run, beside the down run; the others' every cabinet.
        const MixedCabinetRuns* runs = runsOf(*a);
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
    out << (arrays.empty() ? "]\n}\n" : "\n  ]\n}\n");
}
