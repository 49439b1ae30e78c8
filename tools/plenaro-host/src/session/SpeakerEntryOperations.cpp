// The session's lines of the venue entry screen's speaker side: the venue entry view's origin shift,
// the speaker dispatcher, and the nineteen array and stack presenters by class name, each found as a
// host finds it, through the dispatcher with the class's viewTarget.

#include "SessionParts.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/SpeakerEntryPresenters.h>
#include <entrylogic/SpeakerEntryViews.h>
#include <entrylogic/VenueEntryView.h>

#include <modelcore/LinkGroup.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace session;

// Ties the class name a script writes to the function that gives the dispatcher's key. The key is
// fetched by calling viewTarget at each lookup, so the table holds no copy of it.
struct EntryClass {
    const char* name;
    const std::string& (*viewTarget)();
};

// Built on the first call and kept, so every caller sees the same classes in the same order. The
// templated lambda gets each presenter type as P, which turns compile-time types into rows that
// can be looped over at run time.
const std::vector<EntryClass>& entryClasses()
{
    static const std::vector<EntryClass> classes = [] {
        std::vector<EntryClass> all;
        forEachSpeakerEntryPresenter([&]<class P>() { all.push_back({P::typeValues.className, &P::getViewTarget}); });
        return all;
    }();
    return classes;
}

SpeakerEntryViews& speakerViews() { return mainScreenView->venueEntryView.speakerEntryViews; }

SpeakerEntryViewBase& presenter(const EntryClass& c)
{
    // Starts null so that a lookup that sets nothing is noticed. The line then ends in a LineError
    // naming the class, and no member is called through an empty pointer.
    SpeakerEntryViewBase* view = nullptr;
    speakerViews().getSpecializedView(c.viewTarget(), view);
    if (view == nullptr)
        throw LineError(std::string("the dispatcher holds no presenter for ") + c.name);
    return *view;
}

// Runs a deletion and says when it deleted nothing, and why: no group selected, the last group (which
// the dispatcher keeps without a word), or the question answered no. A refusal passes on after the note.
void deleting(LineRecord& r, bool keepsLast, const std::function<void()>& remove)
{
    Speakers& s = *venue->speakers;
    // The count before the removal is the only measure of success: whatever remove does, an
    // unchanged count is reported as nothing deleted. venue and its speakers must exist when this
    // runs.
    const int before = s.size();
    auto unchanged = [&] {
        if (s.size() != before)
            return;
        // The first reason that fits wins. With one group selected, keepsLast true and a count of
        // 1, the note names the last group even if a question was also answered. Only the latest
        // question of this line counts, and when no reason fits the note says just "nothing
        // deleted".
        const char* why = s.getSelectedIndex() < 0              ? "no speaker group is selected"
                          : keepsLast && before < 2              ? "the last speaker group is never deleted"
                          : !r.questions.empty() && !r.questions.back().second ? "the question was answered no"
                                                                              : nullptr;
        r.notes.push_back(std::string("nothing deleted") + (why ? std::string(": ") + why : std::string()));
    };
    try {
        remove();
    } catch (...) {
        // The note has to be written before the exception goes on, as nothing after the rethrow
        // runs here. The bare throw passes on the same exception with its type intact.
        unchanged();
        throw;
    }
    unchanged();
}

VenueEntryView& venueEntry() { return mainScreenView->venueEntryView; }

void deleteSelected(LineRecord& r)
{
    // The dispatcher keeps the last group, hence true; the presenters' own deleteSelected lines
    // pass false, so they never give that reason.
    deleting(r, true, [] { speakerViews().deleteSelected(); });
}

void getSpkArrayList(LineRecord& r)
{
    std::vector<std::string> names = sentinelList<std::string>();
    speakerViews().getSpkArrayList(names);
    std::string list = "[";
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i ? ", " : "") + jsonText(names[i]);
    r.outputs.emplace_back("names", list + "]");
}

void getSpkArrayListSel(LineRecord& r)
{
    // Both outputs start from values that show when unfilled: an index of -99999 and the name "?".
    int index = intSentinel;
    std::string name = "?";
    speakerViews().getSpkArrayListSel(index, name);
    r.outputs.emplace_back("index", std::to_string(index));
    r.outputs.emplace_back("name", jsonText(name));
}

void getSelectedType(LineRecord& r)
{
    std::string type = "?";
    speakerViews().getSelectedType(type);
    r.outputs.emplace_back("type", jsonText(type));
}

// Takes the dispatcher's key, not a class name, and answers with the class name. The presenter
// found for the word is compared by address with the one each class's own key finds.
void getSpecializedView(const Args& a, LineRecord& r)
{
    SpeakerEntryViewBase* view = nullptr;
    speakerViews().getSpecializedView(a[0], view);
    // Stays the bare JSON null when the dispatcher finds nothing for the word, or when what it
    // finds belongs to no listed class.
    std::string name = "null";
    for (const EntryClass& c : entryClasses()) {
        SpeakerEntryViewBase* found = nullptr;
        speakerViews().getSpecializedView(c.viewTarget(), found);
        if (view != nullptr && found == view)
            name = jsonText(c.name);
    }
    r.outputs.emplace_back("view", name);
}

void getParamLinkage(SpeakerEntryViewBase& view, LineRecord& r)
{
    // All three start false, so a linkage the presenter does not fill reads as false.
    bool input = false, geometry = false, patchConf = false;
    view.getParamLinkage(input, geometry, patchConf);
    r.outputs.emplace_back("input", input ? "true" : "false");
    r.outputs.emplace_back("geometry", geometry ? "true" : "false");
    r.outputs.emplace_back("patchConf", patchConf ? "true" : "false");
}

// The lines every array and stack presenter takes, by its class name.
LineRows presenterLines(const EntryClass& c)
{
    using B = SpeakerEntryViewBase;
    // The entry is captured by value because the rows outlive this call, and the presenter is
    // looked up afresh each time a line runs.
    auto view = [c]() -> B& { return presenter(c); };
    return prefixed(std::string(c.name) + ".", {
        {"add", "", "", member(view, &B::add)},
        {"deleteSelected", "b", "CONFIRM", [view](const Args& a, LineRecord& r) {
             // The presenter is found and the flag read before deleting starts, so a LineError
             // from either is not accompanied by a "nothing deleted" note.
             B& shown = view();
             const bool confirm = boolArg(a[0], "deleteSelected");
             deleting(r, false, [&] { shown.deleteSelected(confirm); });
         }},
        {"setName", "t", "TEXT", member(view, &B::setName)},
        {"setX", "t", "TEXT", member(view, &B::setX)},
        {"setY", "t", "TEXT", member(view, &B::setY)},
        {"setZ", "t", "TEXT", member(view, &B::setZ)},
        {"setRotationAng", "t", "TEXT", member(view, &B::setRotationAng)},
        {"setTiltAng", "t", "TEXT", member(view, &B::setTiltAng)},
        {"setCovStart", "t", "TEXT", member(view, &B::setCovStart)},
        {"setCovStop", "t", "TEXT", member(view, &B::setCovStop)},
        {"getParamLinkage", "", "", reading([view](LineRecord& r) { getParamLinkage(view(), r); })},
    });
}

LineRows lines(SessionContext&)
{
    using D = SpeakerEntryViews;
    // The first two tables name single objects; the loop below then adds one table for each
    // presenter class, with the same member names under different prefixes. The prefix keeps them
    // apart: "SpeakerEntryViews.add" takes a type, while "add" under a class name takes no value.
    std::vector<LineRows> tables{{
        {"VenueEntryView.offsetOriginBy", "ttt", "DX DY DZ", member(venueEntry, &VenueEntryView::offsetOriginBy)},
    }, prefixed("SpeakerEntryViews.", {
        {"add", "t", "TYPE", member(speakerViews, &D::add)},
        {"duplicateSelected", "", "", member(speakerViews, &D::duplicateSelected)},
        {"deleteSelected", "", "", reading(deleteSelected)},
        {"sawapType", "t", "TYPE", member(speakerViews, &D::sawapType)},
        {"select", "x", "INDEX", member(speakerViews, &D::select)},
        {"setSpeakerHighligthing", "b", "true|false", member(speakerViews, &D::setSpeakerHighligthing)},
        {"setName", "t", "NAME", member(speakerViews, &D::setName)},
        {"getSpkArrayList", "", "", reading(getSpkArrayList)},
        {"getSpkArrayListSel", "", "", reading(getSpkArrayListSel)},
        {"getSelectedType", "", "", reading(getSelectedType)},
        {"getSpecializedView", "t", "TYPE", getSpecializedView},
    })};
    for (const EntryClass& c : entryClasses())
        tables.push_back(presenterLines(c));
    return joined(std::move(tables));
}

// The link groups of one kind: each with its master and members by their number from 1.
void printLinks(std::ostream& out, const char* kind, const LinkGroupList<SpeakerGroup*>& list, const Speakers& s,
                bool first)
{
    // `first` leaves out the comma before the first kind in the object. A group whose master has
    // index 0 and whose members have indexes 1 and 2 prints as {"master": 1, "members": [2, 3]}.
    out << (first ? "" : ", ") << jsonText(kind) << ": [";
    for (std::size_t g = 0; g < list.groups.size(); ++g) {
        const LinkGroup<SpeakerGroup*>& group = *list.groups[g];
        out << (g ? ", " : "") << "{\"master\": " << s.getIndexOf(group.getMaster()) + 1 << ", \"members\": [";
        for (std::size_t m = 0; m < group.size(); ++m)
            out << (m ? ", " : "") << s.getIndexOf(group[m]) + 1;
        out << "]}";
    }
    out << "]";
}

// Beside the groups the project lists: their coverage, the link groups by kind and the selected group.
void state(std::ostream& out)
{
    // Without a venue or its speakers nothing is written, not even the leading comma, so the
    // surrounding JSON object stays well formed.
    if (venue == nullptr || venue->speakers == nullptr)
        return;
    Speakers& s = *venue->speakers;
    out << ", \"speakerEntry\": {\"selectedGroup\": ";
    // A negative index means no selection and prints as null. Otherwise the number counts from 1,
    // so index 0 prints as 1, matching the coverage and link numbers below.
    if (s.getSelectedIndex() >= 0)
        out << s.getSelectedIndex() + 1;
    else
        out << "null";
    out << ", \"coverage\": [";
    // The angles go through number, so an infinite or NaN value is written as null and not as text
    // that JSON cannot hold.
    for (int i = 0; i < s.size(); ++i)
        out << (i ? ", " : "") << "{\"index\": " << i + 1 << ", \"covStart\": " << number(s.at(i)->getCovStart())
            << ", \"covStop\": " << number(s.at(i)->getCovStop()) << "}";
    out << "], \"links\": {";
    // Only this first call passes true; the two that follow start with their own comma, so a kind
    // put before it would have to take over the true.
    printLinks(out, "input", s.linkGrps.inputLinks, s, true);
    printLinks(out, "geometry", s.linkGrps.geometryLinks, s, false);
    printLinks(out, "patchConf", s.linkGrps.patchConfLinks, s, false);
    out << "}}";
}

// `start` and `lineDone` are left out and keep their null defaults: this part hooks nothing into
// the system and adds nothing after a line.
const bool registered = registerSessionPart({.name = "speakerEntry", .lines = lines, .state = state});

} // namespace
