/*
 * Recalculates the rigging of a venue's flown arrays and ground stacks and writes the results as
 * text or as JSON. The recalculation comes first: it leaves loads and levels in the arrays
 * themselves and returns, for flown arrays, a map of verdicts copied from the shared calculator.
 * Both printers calculate nothing; they read the arrays and look up the verdicts. The reasons for
 * a bad level are worked out in one place, as a list of failed checks, which the text and the JSON
 * each format in their own way. Stacks have no verdict and are judged by their safety region.
 */
#include "RiggingReport.h"
#include "ReportText.h"

#include <modelcore/Cabinet.h>
#include <modelcore/Rigdll5.h>
#include <modelcore/SpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/UnrecoverableException.h>
#include <hardcopy/RiggingGridPrnWdgs.h>
#include <rigstatics/MechCalc.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using report::jsonNumber;
using report::jsonString;
using report::number;

// The groups on rigging of one kind, in the venue's order.
std::vector<SpeakerArray*> riggedGroups(Venue& venue, SpeakerGroup::RiggingKind kind)
{
    std::vector<SpeakerArray*> out;
    // A venue without a speaker list counts as one without rigged groups, so the reports print
    // zero arrays and stacks instead of reading through null.
    if (venue.speakers == nullptr)
        return out;
    // Groups that are no speaker array give null and are skipped. The list order is kept, and with
    // it the order in which arrays are recalculated and printed.
    for (int i = 0; i < venue.speakers->size(); ++i)
        if (SpeakerArray* a = venue.speakers->at(i)->asSpeakerArray(); a != nullptr && a->riggingKind() == kind)
            out.push_back(a);
    return out;
}

std::vector<SpeakerArray*> flownArrays(Venue& venue) { return riggedGroups(venue, SpeakerGroup::RiggingKind::flown); }
std::vector<SpeakerArray*> groundStacks(Venue& venue) { return riggedGroups(venue, SpeakerGroup::RiggingKind::standing); }

// A rigging code letter as text: printable ASCII as itself, anything else as its code.
std::string code(char c)
{
    // The cast keeps codes from 0x80 up positive where char is signed. The letter 'A' stays "A",
    // while a zero byte becomes "0" and a space "32", so the output shows no invisible character.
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

// "12 cabinets", or a mixed group's two runs "12 + 2 cabinets".
std::string cabinetsText(SpeakerArray& a) { return cabinetsCount(a) + " cabinets"; }

// The tilt as `info` prints it.
std::string tiltText(SpeakerGroup& g) { return number(report::groupAngle(g.getTilt())); }

// A code in the word the rigging page prints for it, else the code itself.
std::string word(const std::string& printed, char c) { return printed.empty() ? "code " + code(c) : printed; }

// The group's grid as the rigging page's grid block names it: "grid: Q4NC grid, cabinet position front, ...".
std::string gridText(SpeakerArray& a)
{
    RiggingGridWords w;
    // When the rigging page has no words for the group's codes, the raw codes are printed, so a
    // type 'A' at position 0 reads "grid A at 0".
    if (!riggingGridWords(a, w))
        return "grid " + code(a.gridType) + " at " + code(a.gridPosition);
    std::string text = "grid: ";
    if (w.fullForm)
        text += word(w.gridType, a.gridType) + ", ";
    text += "cabinet position " + word(w.gridPosition, a.gridPosition);
    // The lifting bar is described only for a flown array in the full form; a stack's text ends
    // with the cabinet position.
    if (!w.fullForm || standing(a))
        return text;
    if (!a.usingLiftingBar)
        return text + ", no lifting bar";
    return text + ", lifting bar position " + word(w.liftingBarPosition, a.liftingBarPosition) +
           ", " + std::to_string(a.liftingBarPickPointsNo) + " pick point" + (a.liftingBarPickPointsNo == 1 ? "" : "s");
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

// A check of the rigging calculation that failed: the value it judged (by its JSON key), the limit it
// missed, the level it gives alone (2 caution, 3 unsafe), what the report says of it and, where the
// numbers alone mislead, what it means.
struct FailedCheck {
    std::string key = {};
    double value = 0.0;
    double limit = 0.0;
    int level = 3;
    std::string text = {};
    std::string meaning = {};
};

// "below 5 (unsafe below 5, caution below 7)": a factor's limit and the two levels it parts.
std::string factorLimits(int level)
{
    // The constants are named after the level that begins at them, so they cross over here: a
    // factor under mechCautionFactor is unsafe (3), one between it and mechSafeFactor is at
    // caution (2). With 5 and 7, a factor of 6 at level 2 reads "is below 7 (unsafe below 5,
    // caution below 7)".
    const std::string caution = number(mechCautionFactor), safe = number(mechSafeFactor);
    return "is below " + (level == 3 ? caution : safe) + " (unsafe below " + caution + ", caution below " + safe + ")";
}

// The model's level (2 caution, 3 unsafe) of a check the calculator did not pass.
int levelOf(TSafetyLevel level) { return level == CAUTION ? 2 : 3; }

// The smallest joint factors of the chain at its tilt, as the calculator judged them. The array shows the
// weakest links as they were before the tilt, so the factors come from the verdict.
void factorChecks(SpeakerArray& a, const MechVerdict& v, std::vector<FailedCheck>& checks)
{
    // Pairs one end's factor from the verdict with the factor the array shows for the same end, so
    // that one loop judges both ends and the front is listed before the rear.
    struct Side {
        const char* name;
        const char* key;
        double min;
        int element;
        float shown;
        TSafetyLevel level;
    };
    const Side sides[] = {
        {"front", "minFrontSF", v.minFrontSF, v.weakFrontElement, a.getCabFrontLinksSF(), v.checks.frontFactor},
        {"rear", "minRearSF", v.minRearSF, v.weakRearElement, a.getCabRearLinksSF(), v.checks.rearFactor},
    };
    for (const Side& s : sides) {
        if (s.level == SAFE)
            continue;
        // The level comes from the calculator's own check and is not worked out again from the
        // factor. levelOf turns whatever is not CAUTION into 3, which is why SAFE has to be
        // skipped before this line.
        FailedCheck c{.key = s.key, .value = s.min, .level = levelOf(s.level)};
        c.limit = c.level == 2 ? mechSafeFactor : mechCautionFactor;
        // The verdict holds a double and the array a float, so the verdict is narrowed before the
        // two are compared: 6.1 as a double is not equal to 6.1f, though both stand for the same
        // result. When they match, the float is printed, which gives "6.1" as in the lines above
        // it.
        const bool asShown = static_cast<float>(s.min) == s.shown;
        c.text = std::string(s.name) + " links: safety factor " + (asShown ? number(s.shown) : number(s.min)) +
                 (s.element > 0 ? " at element " + std::to_string(s.element) + " of the chain " : " ") +
                 factorLimits(c.level);
        // A reader who finds a different factor among the printed links would take the report to
        // contradict itself, so the difference is explained just in that case.
        if (!asShown)
            c.meaning = std::string("The level judges the chain at its tilt, whose weakest ") + s.name +
                        " joint this is; the weakest cabinet links shown are those of the chain hung without its "
                        "tilt, loaded at the tilt.";
        checks.push_back(c);
    }
}

// The two loads share the weight about the centre of gravity between the top element's two ends: a
// negative one puts the centre beyond the other end. The loads are those the array shows.
void pickLoadChecks(SpeakerArray& a, const MechVerdict& v, std::vector<FailedCheck>& checks)
{
    // With one pick point the two loads belong to the ends of the lifting bar, not to two hoists,
    // which changes both the wording and what the array would do.
    const bool oneHole = v.checks.onePickPoint != 0;
    struct Side {
        const char* name;
        const char* other;
        const char* key;
        float load;
        float otherLoad;
        TSafetyLevel level;
    };
    const Side sides[] = {
        {"front", "rear", "frontPickPointLoad", a.getGridFrontPickPointVal(), a.getGridRearPickPointVal(),
         v.checks.frontPickLoad},
        {"rear", "front", "rearPickPointLoad", a.getGridRearPickPointVal(), a.getGridFrontPickPointVal(),
         v.checks.rearPickLoad},
    };
    for (const Side& s : sides) {
        if (s.level == SAFE)
            continue;
        // The level is left at the default of 3, so a failed pick load is reported as unsafe
        // whatever level its check holds besides SAFE.
        FailedCheck c{.key = s.key, .value = s.load, .limit = 0.0};
        // NaN has to be handled first: it is neither below nor above 0, so the sentences about a
        // negative load would make no sense. In the JSON its value becomes null.
        if (std::isnan(s.load)) {
            c.text = std::string(s.name) + " pick point: the load is no number";
            c.meaning = "The calculation could not share the array's weight between the pick points.";
        } else {
            const std::string point = oneHole ? std::string(" end of the lifting bar") : std::string(" pick point");
            c.text = std::string(s.name) + " pick point: load " + number(s.load) + " kgf is below 0";
            // The sign is turned to name the pull that would be needed. For an array of 400 kg
            // with loads of -50 at the front and 450 at the rear, the front would have to pull
            // down by 50 kgf while the rear carried 450, which is more than the whole weight.
            c.meaning = std::string("The centre of gravity lies beyond the ") + s.other + point + ": for the array to "
                        "hang at this tilt the " + s.name + point + " would have to pull it down by " +
                        number(-s.load) + " kgf while the " + s.other + " one carried " + number(s.otherLoad) +
                        " kgf, more than the array's " + number(a.getArrayMass()) + " kg. ";
            // A bar picked at one hole lets the array swing as a whole, whereas with two hoists
            // one goes slack and the other takes the array alone; the sentence has to fit the
            // case.
            c.meaning += oneHole ? "Hung from any hole of the bar, the array turns until its centre of gravity is under "
                                   "that hole, away from this tilt."
                                 : std::string("A hoist only lifts: the array tips about the ") + s.other +
                                       " pick point until it hangs from it alone.";
            c.meaning += " The pick points' safety factors shown rate the chain hung without its tilt, not these loads.";
        }
        checks.push_back(c);
    }
}

// The checks a group's level failed: a stack's by its safety region, a flown array's as the calculator
// named them in its verdict (none without one).
std::vector<FailedCheck> failedChecks(SpeakerArray& a, const MechVerdict* v)
{
    std::vector<FailedCheck> checks;
    // Stacks are settled entirely in this branch, before the verdict is looked at, so callers may
    // pass null for them.
    if (standing(a)) {
        // A stack stands while its centre of gravity stays over the region its force leaves.
        double front = 0.0, rear = 0.0, shownFront = 0.0, shownRear = 0.0;
        // Two regions are read: the judged one decides and supplies the limit, the shown one is
        // the one printed elsewhere in the report and serves here just to explain a difference.
        a.getJudgedSafetyRegion(front, rear);
        a.getHorizontalSafetyRegion(shownFront, shownRear);
        const double x = a.getCOGXCoord();
        // The front edge is the larger x and both edges count as inside. With a region from -0.3
        // to 0.5, x = 0.5 passes.
        if (x <= front && x >= rear)
            return checks;
        // Written as a negation so that a NaN coordinate, which fails both comparisons, is
        // reported against the front edge. With a region from -0.3 to 0.5, x = 0.6 takes the front
        // limit 0.5 and x = -0.4 the rear limit -0.3.
        const bool beyondFront = !(x <= front);
        FailedCheck c{.key = "cogXCoord", .value = x, .limit = beyondFront ? front : rear};
        c.text = "centre of gravity: x " + number(x) + " m lies " +
                 (beyondFront ? "beyond the front edge " + number(front) : "behind the rear edge " + number(rear)) +
                 " m of the safety region";
        c.meaning = "Under a horizontal force of " + std::to_string(a.getHorizontalForce()) +
                    " N the centre of gravity must stay within the safety region, or the stack tips";
        // The closing full stop is added here because the sentence may still get its bracket. A
        // judged front of 0.75 m against a shown one of 0.5 m adds "moved by 0.25 m".
        c.meaning += front != shownFront ? " (the region shown, moved by " + number(front - shownFront) +
                                               " m for the cabinets' rear position)."
                                         : ".";
        checks.push_back(c);
        return checks;
    }
    // Without a verdict there is nothing to tell which check failed, so a flown array gets an
    // empty list even when its level is bad.
    if (v == nullptr)
        return checks;
    // The order of these steps is the order of the report: joint factors, pick point loads,
    // lifting-bar hole, load sharing.
    factorChecks(a, *v, checks);
    pickLoadChecks(a, *v, checks);
    // The value is the verdict's best hole, -1 when none is near enough, and not the array's own
    // nearestHole, although it goes under that key.
    if (v->checks.liftBarHole != SAFE)
        checks.push_back({.key = "nearestHole", .value = static_cast<double>(v->bestHole), .limit = mechBestHoleLimit,
                          .text = "lifting bar: no hole hangs the array within " + number(mechBestHoleLimit) +
                                  " deg of its tilt",
                          .meaning = "A bar hung from one pick point sets the array's angle by the hole it is "
                                     "picked at; none of its holes comes near enough to the tilt."});
    // This entry uses the same key as a failed front load above, so a list can hold that key
    // twice; readers should not treat keys as unique. Limit and level stay at their defaults, 0
    // and 3.
    if (v->checks.pickLoadSplit != SAFE)
        checks.push_back({.key = "frontPickPointLoad", .value = a.getGridFrontPickPointVal(),
                          .text = "pick points: the load cannot be shared between them",
                          .meaning = "The centre of gravity and the pick points give no share of the weight."});
    return checks;
}

const MechVerdict* verdictOf(const MechVerdicts& verdicts, const SpeakerGroup* g)
{
    // A lookup with find leaves the map unchanged and tells a missing verdict apart from a default
    // one. The pointer returned points into the map and lasts as long as its entry does.
    const auto found = verdicts.find(g);
    return found != verdicts.end() ? &found->second : nullptr;
}

// Words wrapped to lines of at most `width` characters, each line after `indent`.
std::string wrapped(const std::string& text, const std::string& indent, std::size_t width = 110)
{
    std::istringstream words(text);
    std::string out, line, w;
    while (words >> w) {
        // The indent and the joining space count towards the width. With an indent of 9 and a line
        // of 95 characters, a word of 5 still fits (9 + 95 + 1 + 5 = 110), while one of 6 starts a
        // new line. A word too long for any line stands alone, unbroken.
        if (!line.empty() && indent.size() + line.size() + 1 + w.size() > width) {
            out += indent + line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + w;
    }
    // The last line is still pending when the words run out. Text without words leaves nothing
    // pending and gives an empty result, without a stray newline.
    return line.empty() ? out : out + indent + line + '\n';
}

// The level and, for a group at caution or unsafe, the checks that failed, indented below it.
void printLevel(SpeakerArray& a, const MechVerdict* v, std::ostream& out)
{
    out << "     safety level: " << a.getSafetyLavel() << " (" << levelName(a.getSafetyLavel()) << ")\n";
    // Reasons are given for levels 2 and 3; a safe group or one not calculated gets the level line
    // alone.
    if (a.getSafetyLavel() != 2 && a.getSafetyLavel() != 3)
        return;
    for (const FailedCheck& c : failedChecks(a, v)) {
        out << "       " << c.text << '\n';
        if (!c.meaning.empty())
            out << wrapped(c.meaning, "         ");
    }
}

void printChecksJson(SpeakerArray& a, const MechVerdict* v, std::ostream& out)
{
    // Starts with the comma that parts it from the member before, so it must follow at least one
    // member of an open object. The level is not tested here as it is in the text report: the list
    // is written at any level and is [] when no check failed.
    out << ",\n     \"failingChecks\": [";
    const std::vector<FailedCheck> checks = failedChecks(a, v);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const FailedCheck& c = checks[i];
        out << (i > 0 ? ", " : "") << "{\"key\": " << jsonString(c.key) << ", \"value\": " << jsonNumber(c.value)
            << ", \"limit\": " << jsonNumber(c.limit) << ", \"level\": " << c.level << ", \"text\": " << jsonString(c.text)
            << ", \"meaning\": " << (c.meaning.empty() ? std::string("null") : jsonString(c.meaning)) << "}";
    }
    out << "]";
}

// The rigging page's words for the codes, null where it prints none.
void printGridWordsJson(SpeakerArray& a, std::ostream& out)
{
    RiggingGridWords w;
    const bool known = riggingGridWords(a, w);
    // Null stands both for codes the page does not know and for a single word it leaves empty, so
    // a reader of the JSON can fall back on the raw codes written beside these members.
    auto text = [known](const std::string& s) { return known && !s.empty() ? jsonString(s) : "null"; };
    out << ", \"gridTypeText\": " << text(w.gridType) << ", \"gridPositionText\": " << text(w.gridPosition);
    // A stack has no such key at all, while a flown array without a lifting bar has it with null,
    // since the empty text passed for it turns into null.
    if (!standing(a))
        out << ", \"liftingBarPositionText\": " << text(a.usingLiftingBar ? w.liftingBarPosition : "");
}

} // namespace

bool standing(const SpeakerGroup& group) { return group.riggingKind() == SpeakerGroup::RiggingKind::standing; }

std::string cabinetsCount(SpeakerGroup& group)
{
    if (group.hasDownRun())
        return std::to_string(group.mainRunCabinets()) + " + " + std::to_string(group.downRunCabinets());
    return std::to_string(group.cabinetsSize());
}

std::string riggingLoadsJson(const SpeakerArray& g, const char* separator)
{
    // A load or factor that is not finite comes out as null through jsonNumber, which keeps the
    // object valid JSON.
    return "\"frontPickPointLoad\": " + jsonNumber(g.getGridFrontPickPointVal()) +
           ", \"frontPickPointSF\": " + jsonNumber(g.getGridFrontPickPointSF()) +
           ", \"rearPickPointLoad\": " + jsonNumber(g.getGridRearPickPointVal()) +
           ", \"rearPickPointSF\": " + jsonNumber(g.getGridRearPickPointSF()) + separator +
           "\"frontLinksLoad\": " + jsonNumber(g.getCabFrontLinksVal()) +
           ", \"frontLinksSF\": " + jsonNumber(g.getCabFrontLinksSF()) +
           ", \"rearLinksLoad\": " + jsonNumber(g.getCabRearLinksVal()) +
           ", \"rearLinksSF\": " + jsonNumber(g.getCabRearLinksSF());
}

MechVerdicts recalculateRigging(Venue& venue, std::optional<int> horizontalForce)
{
    // A stack's calculation reads its force: the chosen one first, as the rigging window sets it.
    for (SpeakerArray* s : groundStacks(venue)) {
        // The two branches exclude each other: with a given force the stack is not calculated by a
        // call of its own here, so this path relies on setHorizontalForce to bring the results up
        // to date.
        if (horizontalForce)
            s->setHorizontalForce(*horizontalForce);
        else
            s->calculateSaftyLavel();
    }
    MechVerdicts verdicts;
    const Rigdll5& mech = Rigdll5::current();
    for (SpeakerArray* a : flownArrays(venue)) {
        try {
            // An array the calculator gives up on ends the whole run. The stacks and the arrays
            // before it already have new results by then, those after it keep their old ones, and
            // no verdicts are returned.
            a->calculateSaftyLavel();
        } catch (const UnrecoverableException& e) {
            throw std::runtime_error("the rigging of \"" + a->getName() + "\" can not be calculated: grid " +
                                     code(a->gridType) + " at " + code(a->gridPosition) + ", lifting bar " +
                                     (a->usingLiftingBar ? code(a->liftingBarPosition) + " with " +
                                                               std::to_string(a->liftingBarPickPointsNo) +
                                                               " pick points"
                                                         : std::string("not used")));
        }
        // The calculator still holds the array's chain as the level judged it.
        TSafetyFactor smallest{};
        TWeakPoints weakest{};
        TSafetyChecks checks{};
        // These reads must stay inside the loop, directly after the array's calculation: the
        // calculator is shared, and the next array's calculation replaces what it holds.
        mech.mechMinSafetyFactor(&smallest);
        mech.mechWeakElem(&weakest);
        mech.mechSafetyChecks(&checks);
        // The key is the address of the array, so the map is of use only while the venue keeps the
        // same groups, and its content matches them until they are calculated again.
        verdicts[a] = {.minFrontSF = smallest.front, .weakFrontElement = weakest.front, .minRearSF = smallest.rear,
                       .weakRearElement = weakest.rear, .bestHole = mech.mechLiftBarBestHole(), .checks = checks};
    }
    return verdicts;
}

void printRigging(Venue& venue, const MechVerdicts& verdicts, std::ostream& out)
{
    const std::vector<SpeakerArray*> arrays = flownArrays(venue);
    out << "project: " << venue.projectName << '\n';
    out << "flown arrays: " << arrays.size() << '\n';
    for (SpeakerArray* a : arrays) {
        // The number is the place among all groups of the venue, not among the arrays, so the
        // numbers can have gaps: if the second group in the list is a stack, the arrays may run 1,
        // 3, 4.
        out << "  " << groupNumber(venue, a) << ". " << a->getClassType() << " \"" << a->getName() << "\", "
            << cabinetsText(*a) << ", tilt " << tiltText(*a) << " deg\n";
        out << "     splay angles (deg): " << splayAngles(*a, " ") << '\n';
        out << "     " << gridText(*a) << '\n';
        out << "     mass: " << number(a->getArrayMass()) << " kg\n";
        out << "     grid pick points: front " << number(a->getGridFrontPickPointVal()) << " kgf (SF "
            << number(a->getGridFrontPickPointSF()) << "), rear " << number(a->getGridRearPickPointVal())
            << " kgf (SF " << number(a->getGridRearPickPointSF()) << ")\n";
        out << "     weakest cabinet links: front " << number(a->getCabFrontLinksVal()) << " kgf (SF "
            << number(a->getCabFrontLinksSF()) << "), rear " << number(a->getCabRearLinksVal()) << " kgf (SF "
            << number(a->getCabRearLinksSF()) << ")\n";
        // The model never sets the position flag: the JSON keeps it, the text leaves it out.
        out << "     centre of gravity: x " << number(a->getCOGXCoord()) << " m\n";
        printLevel(*a, verdictOf(verdicts, a), out);
        // Holes count from 1: -1 is none found, 0 none sought (the page prints neither).
        out << "     lifting-bar hole: ";
        if (a->nearestHole < 1)
            out << "none\n";
        else
            out << a->nearestHole << ", angle " << number(a->getActualAngle()) << " deg\n";
    }
    const std::vector<SpeakerArray*> stacks = groundStacks(venue);
    out << "ground stacks: " << stacks.size() << '\n';
    for (SpeakerArray* s : stacks) {
        // The base is the group's z less its sub height: z 1.5 m with subs of 0.5 m gives a base
        // of 1 m.
        out << "  " << groupNumber(venue, s) << ". " << s->getClassType() << " \"" << s->getName() << "\", "
            << cabinetsText(*s) << ", tilt " << tiltText(*s) << " deg, base " << number(s->getZ() - s->getSubHeight())
            << " m, sub height " << number(s->getSubHeight()) << " m\n";
        out << "     splay angles (deg): " << splayAngles(*s, " ") << '\n';
        out << "     " << gridText(*s) << '\n';
        double front = 0.0, rear = 0.0;
        // This is the shown region. If a check fails against a judged region with another front
        // edge, the text of that check names the shift.
        s->getHorizontalSafetyRegion(front, rear);
        out << "     horizontal force: " << s->getHorizontalForce() << " N, safety region: front " << number(front)
            << " m, rear " << number(rear) << " m\n";
        out << "     mass: " << number(s->getArrayMass()) << " kg\n";
        out << "     grid pick points: front " << number(s->getGridFrontPickPointVal()) << " kgf (SF "
            << number(s->getGridFrontPickPointSF()) << "), rear " << number(s->getGridRearPickPointVal())
            << " kgf (SF " << number(s->getGridRearPickPointSF()) << ")\n";
        out << "     centre of gravity: x " << number(s->getCOGXCoord()) << " m\n";
        // Null because verdicts are kept for flown arrays only; the stack's reasons come from its
        // own safety region.
        printLevel(*s, nullptr, out);
        // A stack's calculation asks nothing of the cabinet links or a lifting bar.
        out << "     cabinet links, lifting-bar hole and angle: not calculated for a stack\n";
    }
}

void printRiggingJson(Venue& venue, const MechVerdicts& verdicts, std::ostream& out)
{
    const std::vector<SpeakerArray*> arrays = flownArrays(venue);
    // The separator carries a line break and indent, so each opening member stands on its own line
    // at the level of "speakerArrays".
    out << "{\n  " << report::jsonHead(venue.projectName, ",\n  ") << ",\n  \"speakerArrays\": [";
    bool first = true;
    for (SpeakerArray* a : arrays) {
        out << (first ? "\n" : ",\n");
        first = false;
        // The mixed arrays' "cabinetsNo" is their main run, beside the down run; the others' every cabinet.
        out << "    {\"index\": " << groupNumber(venue, a) << ", \"classType\": " << jsonString(a->getClassType())
            << ", \"name\": " << jsonString(a->getName()) << ", \"cabinetsSize\": " << a->cabinetsSize()
            << ", \"cabinetsNo\": " << a->mainRunCabinets();
        if (a->hasDownRun())
            out << ", \"downCabinetsNo\": " << a->downRunCabinets();
        // The tilt is written as the model holds it, while the text report rounds it to nine
        // decimals, so the two can differ in the last digits.
        out << ", \"tilt\": " << jsonNumber(a->getTilt()) << ",\n     \"cabinets\": [";
        for (int i = 0; i < a->cabinetsSize(); ++i) {
            Cabinet* c = a->cabinetAt(i);
            out << (i > 0 ? ", " : "") << "{\"splayAngleIndex\": " << c->getSplayAngleIndex()
                << ", \"realSplayAngle\": " << jsonNumber(c->getRealSplayAngle()) << "}";
        }
        // Codes are written as strings even when they are numbers, so a zero byte appears as "0"
        // and the type of the member stays the same for each array.
        out << "],\n     \"gridType\": " << jsonString(code(a->gridType))
            << ", \"gridPosition\": " << jsonString(code(a->gridPosition))
            << ", \"usingLiftingBar\": " << (a->usingLiftingBar ? "true" : "false")
            << ", \"liftingBarPosition\": " << jsonString(code(a->liftingBarPosition))
            << ", \"liftingBarPickPointsNo\": " << a->liftingBarPickPointsNo;
        printGridWordsJson(*a, out);
        out << ",\n     \"mass\": " << jsonNumber(a->getArrayMass()) << ", " << riggingLoadsJson(*a, ",\n     ")
            << ",\n     \"cogXCoord\": " << jsonNumber(a->getCOGXCoord())
            << ", \"cogPositionOk\": " << (a->getCOGPositionOK() ? "true" : "false")
            << ", \"safetyLevel\": " << a->getSafetyLavel() << ", \"nearestHole\": " << a->nearestHole
            << ", \"actualAngle\": " << jsonNumber(a->getActualAngle());
        // An array without a verdict leaves these four members out instead of writing zeros that
        // would read as real factors.
        if (const MechVerdict* v = verdictOf(verdicts, a))
            out << ",\n     \"minFrontSF\": " << jsonNumber(v->minFrontSF) << ", \"weakFrontElement\": "
                << v->weakFrontElement << ", \"minRearSF\": " << jsonNumber(v->minRearSF)
                << ", \"weakRearElement\": " << v->weakRearElement;
        // Comes last in the object because it opens with its own comma; the brace after it closes
        // the array's entry.
        printChecksJson(*a, verdictOf(verdicts, a), out);
        out << "}";
    }
    // An empty list closes on the same line as "[]"; otherwise the bracket goes on a line of its
    // own below the last entry.
    out << (arrays.empty() ? "]" : "\n  ]") << ",\n  \"speakerStacks\": [";
    const std::vector<SpeakerArray*> stacks = groundStacks(venue);
    // The flag has to be set again for the second list, or its first entry would start with a
    // comma whenever there were flown arrays.
    first = true;
    for (SpeakerArray* s : stacks) {
        out << (first ? "\n" : ",\n");
        first = false;
        out << "    {\"index\": " << groupNumber(venue, s) << ", \"classType\": " << jsonString(s->getClassType())
            << ", \"name\": " << jsonString(s->getName()) << ", \"cabinetsNo\": " << s->mainRunCabinets();
        if (s->hasDownRun())
            out << ", \"downCabinetsNo\": " << s->downRunCabinets();
        out << ", \"cabinetsSize\": " << s->cabinetsSize() << ",\n     \"cabinets\": [";
        for (int i = 0; i < s->cabinetsSize(); ++i) {
            Cabinet* c = s->cabinetAt(i);
            out << (i > 0 ? ", " : "") << "{\"splayAngleIndex\": " << c->getSplayAngleIndex()
                << ", \"realSplayAngle\": " << jsonNumber(c->getRealSplayAngle()) << "}";
        }
        double front = 0.0, rear = 0.0;
        s->getHorizontalSafetyRegion(front, rear);
        // Here z and the sub height are given separately, and the base the text report prints is
        // left for the reader to subtract.
        out << "],\n     \"tilt\": " << jsonNumber(s->getTilt()) << ", \"z\": " << jsonNumber(s->getZ())
            << ", \"subHeight\": " << jsonNumber(s->getSubHeight())
            << ", \"gridType\": " << jsonString(code(s->gridType))
            << ", \"gridPosition\": " << jsonString(code(s->gridPosition));
        printGridWordsJson(*s, out);
        out << ", \"horizontalForce\": " << s->getHorizontalForce()
            << ",\n     \"horizontalSafetyRegion\": {\"front\": " << jsonNumber(front) << ", \"rear\": " << jsonNumber(rear)
            << "}, \"mass\": " << jsonNumber(s->getArrayMass()) << ",\n     " << riggingLoadsJson(*s, ",\n     ")
            << ", \"nearestHole\": " << s->nearestHole << ", \"actualAngle\": " << jsonNumber(s->getActualAngle())
            << ",\n     \"cogXCoord\": " << jsonNumber(s->getCOGXCoord())
            << ", \"safetyLevel\": " << s->getSafetyLavel();
        printChecksJson(*s, nullptr, out);
        out << "}";
    }
    // Closes the list and the top-level object together, again keeping an empty list on one line,
    // and ends the output with a line break.
    out << (stacks.empty() ? "]\n}\n" : "\n  ]\n}\n");
}
