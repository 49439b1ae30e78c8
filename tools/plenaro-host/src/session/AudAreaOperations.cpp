// The session's lines of the audience-area panel: AudAreaEntryView.* and AudAreaPointEntryView.*,
// each presenter found as the host finds it, through the venue entry view of mainScreenView. The
// state says which area and corner are selected, and what the first speaker group remembers of
// the 2D planes' coverage starts.

#include "SessionParts.h"

#include <entrylogic/AudAreaEntryView.h>
#include <entrylogic/MainScreenView.h>

#include <modelcore/AudAreas.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace session;

// The lookup starts from mainScreenView each time it is called, and the table below passes the
// function itself, not a reference taken while the rows are built. mainScreenView must exist by
// the time either lookup runs.
AudAreaEntryView& areaView() { return mainScreenView->venueEntryView.audAreaEntryView; }
AudAreaPointEntryView& pointView() { return mainScreenView->venueEntryView.audAreaEntryView.audAreaPointEntryView; }

// A colour as 0x00BBGGRR, written in decimal or as 0x... hexadecimal.
unsigned int colourArg(const std::string& w)
{
    // The prefix counts only with something after it: a bare "0x" is read as decimal, where
    // parsing stops at the x and the word is refused.
    const bool hex = w.size() > 2 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X');
    const char* digits = w.c_str() + (hex ? 2 : 0);
    // Stays null when strtoul is not called, which the check below takes as a refusal.
    char* end = nullptr;
    // strtoul sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would refuse a good colour.
    errno = 0;
    // strtoul would accept a leading minus and wrap the value round, so a word whose digits start
    // with a sign, or are empty, never reaches it.
    const unsigned long v = *digits == '\0' || *digits == '-' || *digits == '+' ? 0 : std::strtoul(digits, &end, hex ? 16 : 10);
    // Refuses a word that was not parsed, one with trailing characters ("12z" stops at the z), one
    // that overflows unsigned long, and, where unsigned long has 64 bits, one above 32 bits.
    // "0x00FF0000" passes: its digits "00FF0000" in base 16 give 16711680, which is full blue with
    // no green or red.
    if (end == nullptr || *end != '\0' || errno != 0 || v > 0xffffffffUL)
        throw LineError("setColor takes a colour 0x00BBGGRR (decimal or 0x...), not \"" + w + "\"");
    return static_cast<unsigned int>(v);
}

// Each element goes through jsonText and is separated by a comma from the second on; an empty
// vector gives "[]".
std::string textList(const std::vector<std::string>& v)
{
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? ", " : "") + jsonText(v[i]);
    return s + "]";
}

// The colour is read before the call, so that a colour that is none calls nothing.
void setColor(const Args& a, LineRecord&)
{
    const unsigned int c = colourArg(a[0]);
    areaView().setColor(c);
}

void getAudAreaList(LineRecord& r)
{
    // Filled beforehand, so that a call that leaves the list untouched can be told from one that
    // empties it.
    std::vector<std::string> names = sentinelList<std::string>();
    areaView().getAudAreaList(names);
    r.outputs.emplace_back("names", textList(names));
}

void getAudAreaSel2D(LineRecord& r)
{
    // The sentinels and the "?" texts show in the outputs wherever the presenter writes nothing. A
    // bool has no spare value, so "enabled" reads false both when it was set so and when it was
    // left alone.
    int index = intSentinel, earType = intSentinel;
    bool enabled = false;
    std::string length = "?", height = "?", x = "?", z = "?", offset = "?";
    areaView().getAudAreaSel2D(index, enabled, length, height, x, z, earType, offset);
    // Texts are quoted through jsonText, while numbers and flags go out bare; a new output must
    // follow the same split to keep the record valid JSON.
    r.outputs = {{"index", std::to_string(index)}, {"enabled", flag(enabled)}, {"length", jsonText(length)},
                 {"height", jsonText(height)},     {"x", jsonText(x)},          {"z", jsonText(z)},
                 {"earPlaneType", std::to_string(earType)}, {"earPlaneOffset", jsonText(offset)}};
}

void getAudAreaSel3D(LineRecord& r)
{
    int index = intSentinel, earType = intSentinel, kind = intSentinel, point = intSentinel;
    auto colour = static_cast<unsigned int>(intSentinel);
    std::string name = "?", offset = "?", x = "?", y = "?", z = "?", length = "?", width = "?", height = "?",
                rotation = "?";
    std::vector<std::string> px = sentinelList<std::string>(), py = sentinelList<std::string>(),
                             pz = sentinelList<std::string>();
    // Nine of these arguments are plain strings and three are string lists, so the compiler would
    // not notice two of them swapped. Their order has to follow the presenter's parameters, and
    // each output below has to name the same variable.
    areaView().getAudAreaSel3D(index, name, earType, offset, kind, colour, x, y, z, length, width, height, rotation, px,
                               py, pz, point);
    r.outputs = {{"index", std::to_string(index)},
                 {"name", jsonText(name)},
                 {"earPlaneType", std::to_string(earType)},
                 {"earPlaneOffset", jsonText(offset)},
                 {"kind", std::to_string(kind)},
                 // As the int it is cast from, so that the sentinel shows.
                 {"color", std::to_string(static_cast<int>(colour))},
                 {"x", jsonText(x)},
                 {"y", jsonText(y)},
                 {"z", jsonText(z)},
                 {"length", jsonText(length)},
                 {"width", jsonText(width)},
                 {"height", jsonText(height)},
                 {"rotation", jsonText(rotation)},
                 {"pointsX", textList(px)},
                 {"pointsY", textList(py)},
                 {"pointsZ", textList(pz)},
                 {"selectedPoint", std::to_string(point)}};
}

// The selected corner is read through the area presenter, though the lines that change corners go
// through pointView.
void getAudAreaPointSel(LineRecord& r)
{
    int index = intSentinel;
    std::string x = "?", y = "?", z = "?";
    areaView().getAudAreaPointSel(index, x, y, z);
    r.outputs = {{"index", std::to_string(index)}, {"x", jsonText(x)}, {"y", jsonText(y)}, {"z", jsonText(z)}};
}

LineRows lines(SessionContext&)
{
    using A = AudAreaEntryView;
    using P = AudAreaPointEntryView;
    // Two tables, each given its presenter's prefix and then joined, so that names found in both,
    // such as select and setX, stay distinct. A row holds the name, one letter per argument, the
    // help text and the handler: "it" stands for TYPE and OFFSET. setColor has a handler of its
    // own because its text must be parsed into a number first.
    return joined({prefixed("AudAreaEntryView.", {
        {"addSimple", "", "", member(areaView, &A::addSimple)},
        {"addComplex", "", "", member(areaView, &A::addComplex)},
        {"deleteArea", "", "", member(areaView, &A::deleteArea)},
        {"create2DDefaultPlanes", "", "", member(areaView, &A::create2DDefaultPlanes)},
        {"select", "x", "INDEX", member(areaView, &A::select)},
        {"setX", "t", "DISTANCE", member(areaView, &A::setX)},
        {"setY", "t", "DISTANCE", member(areaView, &A::setY)},
        {"setZ", "t", "DISTANCE", member(areaView, &A::setZ)},
        {"setLength", "t", "DISTANCE", member(areaView, &A::setLength)},
        {"setHeight", "t", "DISTANCE", member(areaView, &A::setHeight)},
        {"setWidth", "t", "DISTANCE", member(areaView, &A::setWidth)},
        {"setRotationAng", "t", "ANGLE", member(areaView, &A::setRotationAng)},
        {"setName", "t", "NAME", member(areaView, &A::setName)},
        {"setEarHightPlaneOffset", "it", "TYPE(0 custom, 1 seated, 2 standing) OFFSET",
         member(areaView, &A::setEarHightPlaneOffset)},
        {"setColor", "t", "0x00BBGGRR", setColor},
        {"setAreaHighligthing", "b", "true|false", member(areaView, &A::setAreaHighligthing)},
        {"setEnabled", "b", "true|false", member(areaView, &A::setEnabled)},
        {"getAudAreaList", "", "", reading(getAudAreaList)},
        {"getAudAreaSel2D", "", "", reading(getAudAreaSel2D)},
        {"getAudAreaSel3D", "", "", reading(getAudAreaSel3D)},
        {"getAudAreaPointSel", "", "", reading(getAudAreaPointSel)},
    }), prefixed("AudAreaPointEntryView.", {
        {"add", "", "", member(pointView, &P::add)},
        {"deletePoint", "", "", member(pointView, &P::deletePoint)},
        {"select", "x", "INDEX", member(pointView, &P::select)},
        {"setX", "t", "DISTANCE", member(pointView, &P::setX)},
        {"setY", "t", "DISTANCE", member(pointView, &P::setY)},
        {"setZ", "t", "DISTANCE", member(pointView, &P::setZ)},
    })});
}

// Numbered from 1, as the reports number areas; null for none.
std::string numberOrNull(int i) { return i < 0 ? "null" : std::to_string(i + 1); }

// Writes members into an object already opened by the caller, hence the leading comma. The venue,
// its areas and its speakers must exist, as they are used without a check.
void state(std::ostream& s)
{
    AudAreas& areas = *venue->audAreas;
    // Stays -1, written as null, unless a polygon is selected: dynamic_cast gives null both for
    // another kind of area and for no selection at all.
    int corner = -1;
    if (auto* polygon = dynamic_cast<ComplexAudArea*>(areas.selected))
        corner = polygon->getSelectedPointIndex();
    // Ends on a key without its value, so each path below has to write exactly one value for
    // planeCovStart.
    s << ", \"audAreaSelection\": {\"area\": " << numberOrNull(areas.getSelectedIndex())
      << ", \"cornerPoint\": " << numberOrNull(corner) << ", \"highlighting\": " << flag(areas.getHighlighting())
      << "}, \"planeCovStart\": ";
    // Always the group at index 0, whichever one is selected; the size is tested first so that
    // at(0) is not asked of an empty list.
    SpeakerGroup* g = venue->speakers->size() > 0 ? venue->speakers->at(0) : nullptr;
    if (g == nullptr) {
        s << "null";
        return;
    }
    s << "{\"covStart\": " << number(g->getCovStart()) << ", \"onPlane\": " << flag(g->getCovStartPointInPlane())
      << ", \"remembered\": [" << number(g->planeCovStart[0]) << ", " << number(g->planeCovStart[1]) << ", "
      << number(g->planeCovStart[2]) << "]}";
}

// The initialiser is run for its side effect while static objects are set up. The language fixes
// no order between source files, so nothing here may rely on another part being registered
// already.
const bool registered = registerSessionPart({.name = "audAreas", .lines = lines, .state = state});

} // namespace
