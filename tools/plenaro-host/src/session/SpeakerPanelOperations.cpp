// The session's lines of the speaker panel's operations of the nineteen array and stack presenters:
// duplicating, cabinet counts, heights and design, cabinet selection and splay steps, and the panel
// read-outs; each presenter found as a host finds it, through the dispatcher with its viewTarget.

#include "reports/RiggingReport.h"
#include "SessionParts.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/SpeakerEntryPresenters.h>
#include <entrylogic/SpeakerEntryViews.h>
#include <entrylogic/VenueEntryView.h>

#include <modelcore/Cabinet.h>
#include <modelcore/PatchConf.h>
#include <modelcore/SpeakerArray.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace session;

// Joins the texts as a JSON array. The separator goes in front of every element but the first, so
// an empty vector gives [] and no comma can trail.
std::string textList(const std::vector<std::string>& texts)
{
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        out += (i ? ", " : "") + jsonText(texts[i]);
    return out + "]";
}

// Finds the presenter registered for the view target of View and hands it out by reference. Table
// rows call this when a line runs and not when the table is built, so mainScreenView has to exist
// by the time of the first line, and each line works on the presenter the dispatcher holds at that
// moment.
template <class View>
View& presenter(const char* name)
{
    // Starts as null so that a lookup which leaves it unset ends in the LineError below and not in
    // a stray pointer.
    SpeakerEntryViewBase* view = nullptr;
    mainScreenView->venueEntryView.speakerEntryViews.getSpecializedView(View::getViewTarget(), view);
    // The cast gives null both for a null base pointer and for a presenter of another class, so
    // one check covers both cases.
    auto* typed = dynamic_cast<View*>(view);
    if (typed == nullptr)
        throw LineError(std::string("the dispatcher holds no presenter for ") + name);
    return *typed;
}

// Decided at compile time by whether View can take incSubHeight with a double. It picks the longer
// argument lists of the two selection read-outs, their subHeight output and the two sub height
// rows, so a presenter that gains or loses that method changes in all those places at once.
template <class View>
constexpr bool isStack = requires(View& v) { v.incSubHeight(1.0); };

// A count the presenter reads out, as `count`.
template <class Of, class View>
LineCall count(Of view, void (View::*f)(int&))
{
    // The closure keeps copies of the finder and the member pointer; the presenter itself is
    // looked up inside, on each run of the line.
    return [view, f](const Args&, LineRecord& r) {
        // If the presenter returns without writing the count, the sentinel is what gets printed,
        // which tells an untouched output from a real one.
        int n = intSentinel;
        (view().*f)(n);
        r.outputs.emplace_back("count", std::to_string(n));
    };
}

// Instantiated only for presenters that have the getter, because its row is added under the
// matching test in panelLines. The flag begins as false, so an output left unwritten reads as
// false here, unlike the counts with their sentinel.
template <class View>
void getAutoAttenuation(View& view, LineRecord& r)
{
    bool on = false;
    view.getAutoAttenuation(on);
    r.outputs.emplace_back("on", flag(on));
}

// Reads list, selection and tilt in one call to the presenter. Each variable is given a
// placeholder first, so a value the presenter does not fill in is visible in the record.
template <class View>
void getSplayAngleList(View& view, LineRecord& r)
{
    std::vector<std::string> list = sentinelList<std::string>();
    int selected = intSentinel;
    std::string tilt = "?";
    view.getSplayAngleList(list, selected, tilt);
    r.outputs.emplace_back("splayAngles", textList(list));
    r.outputs.emplace_back("selectedCabinet", std::to_string(selected));
    r.outputs.emplace_back("tilt", jsonText(tilt));
}

// Reads the selected group's values as the presenter gives them for the 2D panel. The arguments
// are matched by position and many share the type std::string, so two swapped ones would still
// compile and merely come out under each other's names; check the order against the presenter's
// declaration when changing it.
template <class View>
void getSpkArrayListSel2D(View& view, LineRecord& r)
{
    constexpr bool stack = isStack<View>;
    bool topCoord = false, maxOk = false, minOk = false, manual = false;
    std::string x = "?", z = "?", sub = "?", bottom = "?", tilt = "?", maxH = "?", minH = "?", start = "?", stop = "?";
    std::vector<std::string> list = sentinelList<std::string>();
    int selected = intSentinel;
    // A stack's method takes one more text, the sub height, between z and the bottom height. The
    // branch must be if constexpr: the call that does not fit View is then discarded and not
    // compiled.
    if constexpr (stack)
        view.getSpkArrayListSel2D(topCoord, x, z, sub, bottom, tilt, maxH, minH, maxOk, minOk, start, stop, manual, list,
                                  selected);
    else
        view.getSpkArrayListSel2D(topCoord, x, z, bottom, tilt, maxH, minH, maxOk, minOk, start, stop, manual, list,
                                  selected);
    r.outputs.emplace_back("topCoord", flag(topCoord));
    r.outputs.emplace_back("x", jsonText(x));
    r.outputs.emplace_back("z", jsonText(z));
    // An ordinary if is enough here, since sub is declared for both kinds. For an array the key is
    // left out altogether, so its placeholder never reaches the record.
    if (stack)
        r.outputs.emplace_back("subHeight", jsonText(sub));
    r.outputs.emplace_back("bottomZ", jsonText(bottom));
    r.outputs.emplace_back("tilt", jsonText(tilt));
    r.outputs.emplace_back("maxHeight", jsonText(maxH));
    r.outputs.emplace_back("minHeight", jsonText(minH));
    r.outputs.emplace_back("maxHeightOk", flag(maxOk));
    r.outputs.emplace_back("minHeightOk", flag(minOk));
    r.outputs.emplace_back("covStart", jsonText(start));
    r.outputs.emplace_back("covStop", jsonText(stop));
    r.outputs.emplace_back("manualDesign", flag(manual));
    r.outputs.emplace_back("splayAngles", textList(list));
    r.outputs.emplace_back("selectedCabinet", std::to_string(selected));
}

// The 3D counterpart of the read-out above, with the same placeholders and the same split between
// stacks and arrays. Index and name come first in the call, y and rotation join the coordinates,
// and the geometry link with its master closes the list.
template <class View>
void getSpkArrayListSel3D(View& view, LineRecord& r)
{
    constexpr bool stack = isStack<View>;
    bool topCoord = false, maxOk = false, minOk = false, manual = false, linked = false;
    std::string name = "?", x = "?", y = "?", z = "?", sub = "?", bottom = "?", tilt = "?", rotation = "?",
                maxH = "?", minH = "?", start = "?", stop = "?", master = "?";
    std::vector<std::string> list = sentinelList<std::string>();
    int index = intSentinel;
    // As in the 2D read-out, sub sits directly after z for a stack and is absent for an array, and
    // only the fitting call is compiled.
    if constexpr (stack)
        view.getSpkArrayListSel3D(index, name, topCoord, x, y, z, sub, bottom, tilt, rotation, maxH, minH, maxOk, minOk,
                                  start, stop, manual, list, linked, master);
    else
        view.getSpkArrayListSel3D(index, name, topCoord, x, y, z, bottom, tilt, rotation, maxH, minH, maxOk, minOk,
                                  start, stop, manual, list, linked, master);
    r.outputs.emplace_back("groupIndex", std::to_string(index));
    r.outputs.emplace_back("groupName", jsonText(name));
    r.outputs.emplace_back("topCoord", flag(topCoord));
    r.outputs.emplace_back("x", jsonText(x));
    r.outputs.emplace_back("y", jsonText(y));
    r.outputs.emplace_back("z", jsonText(z));
    if (stack)
        r.outputs.emplace_back("subHeight", jsonText(sub));
    r.outputs.emplace_back("bottomZ", jsonText(bottom));
    r.outputs.emplace_back("tilt", jsonText(tilt));
    r.outputs.emplace_back("rotation", jsonText(rotation));
    r.outputs.emplace_back("maxHeight", jsonText(maxH));
    r.outputs.emplace_back("minHeight", jsonText(minH));
    r.outputs.emplace_back("maxHeightOk", flag(maxOk));
    r.outputs.emplace_back("minHeightOk", flag(minOk));
    r.outputs.emplace_back("covStart", jsonText(start));
    r.outputs.emplace_back("covStop", jsonText(stop));
    r.outputs.emplace_back("manualDesign", flag(manual));
    r.outputs.emplace_back("splayAngles", textList(list));
    r.outputs.emplace_back("geometryLinked", flag(linked));
    r.outputs.emplace_back("geometryMaster", jsonText(master));
}

// Collects the presenter's eight load and safety texts, one flag and four codes. The texts and
// codes live in arrays so that the loops below can pair them with their output names by index.
template <class View>
void getSpkArrayMechParams(View& view, LineRecord& r)
{
    std::string t[8] = {"?", "?", "?", "?", "?", "?", "?", "?"};
    bool cog = false;
    int codes[4] = {intSentinel, intSentinel, intSentinel, intSentinel};
    view.getSpkArrayMechParams(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], cog, codes[0], codes[1], codes[2],
                               codes[3]);
    // The order has to follow the order in which t[0] to t[7] are passed above: t[2], for example,
    // comes out as rearLinksLoad because that name stands third.
    const char* names[8] = {"frontLinksLoad",     "frontLinksSF",     "rearLinksLoad",     "rearLinksSF",
                            "frontPickPointLoad", "frontPickPointSF", "rearPickPointLoad", "rearPickPointSF"};
    for (int i = 0; i < 8; ++i)
        r.outputs.emplace_back(names[i], jsonText(t[i]));
    r.outputs.emplace_back("cogPositionOk", flag(cog));
    // The names count from 1 while the array counts from 0, so codes[0] is written as mechCode1
    // and codes[3] as mechCode4.
    for (int i = 0; i < 4; ++i)
        r.outputs.emplace_back("mechCode" + std::to_string(i + 1), std::to_string(codes[i]));
}

// A read-out of the presenter, by a function of this file.
template <class Of, class View>
LineCall readOut(Of view, void (*f)(View&, LineRecord&))
{
    // Adapts a function that takes the presenter to the general line signature. The arguments are
    // ignored, and view() runs first on every call, so a missing presenter throws before anything
    // is read.
    return [view, f](const Args&, LineRecord& r) { f(view(), r); };
}

// A type whose configuration two groups can share takes the fourth flag.
template <class View, class Of>
LineRow duplicateLine(Of view)
{
    // Tests whether duplicateSelected accepts four flags and builds the row to suit. The argument
    // pattern holds one letter for each a[n] the lambda reads, so pattern, help text and lambda
    // have to change together. View is the first template parameter so that the caller can name it
    // and leave Of to be deduced.
    if constexpr (requires(View& v) { v.duplicateSelected(true, true, true, true); })
        return {"duplicateSelected", "bbbb", "LINK_INPUT LINK_GEOMETRY LINK_PATCH_CONF SHARE_PATCH_CONF",
                [view](const Args& a, LineRecord&) {
                    view().duplicateSelected(boolArg(a[0], ""), boolArg(a[1], ""), boolArg(a[2], ""), boolArg(a[3], ""));
                }};
    else
        return {"duplicateSelected", "bbb", "LINK_INPUT LINK_GEOMETRY LINK_PATCH_CONF", [view](const Args& a, LineRecord&) {
                    view().duplicateSelected(boolArg(a[0], ""), boolArg(a[1], ""), boolArg(a[2], ""));
                }};
}

// The panel's lines of one presenter: every type's, then those of the types that have them (a down run, the
// Q4NC/Q4NCD counts, the automatic attenuation, a stack's sub height).
template <class View>
LineRows panelLines(const char* name)
{
    // The return type is spelt out because a deduced one would drop the reference and return a
    // copy. Only the pointer to the name is captured, so the text it points to must outlive the
    // rows.
    auto view = [name]() -> View& { return presenter<View>(name); };
    // These rows are built for every presenter type, so each method named here must exist in all
    // of them; one that only some types have belongs in a tested block below, or the template
    // fails to compile for the others.
    LineRows rows = {
        duplicateLine<View>(view),
        {"setNoCab", "t", "TEXT", member(view, &View::setNoCab)},
        {"setMaxHeight", "t", "TEXT", member(view, &View::setMaxHeight)},
        {"setMinHeight", "t", "TEXT", member(view, &View::setMinHeight)},
        {"setTopCoord", "b", "true|false", member(view, &View::setTopCoord)},
        {"setManualDesign", "b", "true|false", member(view, &View::setManualDesign)},
        {"autoDesignArray", "", "", member(view, &View::autoDesignArray)},
        {"incSplayAng", "", "", member(view, &View::incSplayAng)},
        {"decSplayAng", "", "", member(view, &View::decSplayAng)},
        {"selectSplayAng", "x", "CABINET", member(view, &View::selectSplayAng)},
        {"getSplayAngleList", "", "", readOut(view, getSplayAngleList<View>)},
        {"getSpkArrayListSel2D", "", "", readOut(view, getSpkArrayListSel2D<View>)},
        {"getSpkArrayListSel3D", "", "", readOut(view, getSpkArrayListSel3D<View>)},
        {"getSpkArrayMechParams", "", "", readOut(view, getSpkArrayMechParams<View>)},
    };
    // One method stands for the whole set: a type that has setNoDownCab must also offer both
    // cabinet counts, as they are named without a further test.
    if constexpr (requires(View& v) { v.setNoDownCab(std::string()); })
        rows.insert(rows.end(), {{"setNoDownCab", "t", "TEXT", member(view, &View::setNoDownCab)},
                                 {"getCabinetsNo", "", "", count(view, &View::getCabinetsNo)},
                                 {"getDownCabinetsNo", "", "", count(view, &View::getDownCabinetsNo)}});
    if constexpr (requires(View& v) { v.setNoNCD(std::string()); })
        rows.insert(rows.end(), {{"setNoNCD", "t", "TEXT", member(view, &View::setNoNCD)},
                                 {"getQ4NCNo", "", "", count(view, &View::getQ4NCNo)},
                                 {"getQ4NCDNo", "", "", count(view, &View::getQ4NCDNo)}});
    // The test needs the named variable b because the getter writes through its argument, and a
    // literal could not be passed to it.
    if constexpr (requires(View& v, bool b) { v.getAutoAttenuation(b); })
        rows.insert(rows.end(), {{"setAutoAttenuation", "b", "true|false", member(view, &View::setAutoAttenuation)},
                                 {"getAutoAttenuation", "", "", readOut(view, getAutoAttenuation<View>)}});
    if constexpr (isStack<View>)
        rows.insert(rows.end(), {{"setSubHeight", "t", "TEXT", member(view, &View::setSubHeight)},
                                 {"incSubHeight", "d", "STEP_M", member(view, &View::incSubHeight)}});
    // The prefix is added once, at the end, so that the optional rows get it too; without it the
    // same method names would clash between the presenter types.
    return prefixed(std::string(name) + ".", std::move(rows));
}

LineRows lines(SessionContext&)
{
    std::vector<LineRows> tables;
    // The lambda is called once for each presenter type, with the type as its template argument.
    // The class name serves both as the prefix of the lines and as the name in the error of
    // presenter().
    forEachSpeakerEntryPresenter([&]<class P>() { tables.push_back(panelLines<P>(P::typeValues.className)); });
    return joined(std::move(tables));
}

// Per group what the panel edits beyond the project's own listing: heights, design, the stack's
// sub height, each cabinet's splay row and label, the selected cabinet, the last rigging results
// and whether its patch configuration serves a second group.
void state(std::ostream& out)
{
    // Without a venue or its speakers the key is left out completely, whereas a venue with no
    // groups still writes an empty array.
    if (venue == nullptr || venue->speakers == nullptr)
        return;
    Speakers& s = *venue->speakers;
    // The leading comma means that this text continues a JSON object which is already open and
    // already has a member.
    out << ", \"speakerPanel\": [";
    for (int i = 0; i < s.size(); ++i) {
        // The groups are fetched from 0, but the index written out counts from 1, so the group
        // at(0) is listed as index 1.
        SpeakerGroup* g = s.at(i);
        out << (i ? ", " : "") << "{\"index\": " << i + 1 << ", \"maxHeight\": " << number(g->getMaxHeight())
            << ", \"minHeight\": " << number(g->getMinHeight()) << ", \"topCoord\": " << flag(g->getTopCoord())
            << ", \"manualDesign\": " << flag(g->getManualDesign()) << ", \"subHeight\": ";
        // A group that is not standing gets null here, so the key is present in every entry.
        if (standing(*g))
            out << number(g->getSubHeight());
        else
            out << "null";
        out << ", \"bottomZ\": " << number(g->getBottomZ()) << ", \"cabinets\": [";
        for (int c = 0; c < g->cabinetsSize(); ++c) {
            Cabinet* cabinet = g->cabinetAt(c);
            out << (c ? ", " : "") << "{\"splayAngleIndex\": " << cabinet->getSplayAngleIndex()
                << ", \"label\": " << jsonText(cabinet->getSplayAngleLit(-1)) << "}";
        }
        out << "], \"selectedCabinet\": " << g->getSelectedCabinetIndex() << ", \"mechanics\": ";
        // The braces are written here, so riggingLoadsJson has to supply bare members. A group
        // that is no SpeakerArray gives a null pointer and is listed with null mechanics.
        if (const SpeakerArray* a = g->asSpeakerArray())
            out << "{" << riggingLoadsJson(*a) << ", \"cogPositionOk\": " << flag(a->getCOGPositionOK()) << "}";
        else
            out << "null";
        // The null test comes first because a group may have no patch configuration; such a group
        // counts as not shared.
        const bool shared = g->patchConf != nullptr && g->patchConf->getSecondSpeakerGroup() != nullptr;
        out << ", \"patchConfServesSecondGroup\": " << flag(shared) << "}";
    }
    out << "]";
}

// Initialising this constant is what registers the part, during the program's static
// initialisation, so no other code has to call into this unit. The value itself is not read here.
const bool registered = registerSessionPart({.name = "speakerPanel", .lines = lines, .state = state});

} // namespace
