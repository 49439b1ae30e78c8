/*
 * Carries the common properties of a speaker group, such as name, position, angles and coverage
 * distances, from text fields to the group selected in the venue. The numeric setters share
 * setValue, which finds the selection, parses, compares and sets, and may then pass the change on
 * to the linked groups. A setter without a selection is refused with an exception, while reading
 * the link flags without one does nothing.
 */
#include <entrylogic/SpeakerEntryViewBase.h>

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>

namespace {

const char* const noGroupDetail = "Atempting to set proprieties of a speaker array while no speaker array is selected.";
const char* const noGroupMessage = "No speaker array is selected.";

SpeakerGroup* selectedGroup() { return SpeakerEntryViewBase::selectedOrRefuse(noGroupDetail, noGroupMessage); }

// The common setters' steps: the selection, the typed text, an exact comparison with the present
// value, the change; the linked groups follow when `replicate` and something changed.
template <class Convert, class Get, class Set>
void setValue(const std::string& text, Convert convert, Get get, Set set, bool replicate = true)
{
    // Stays false when there is no selection, the text is refused or the value is the same,
    // because each of these leaves the lambda before its last line. Linked groups are therefore
    // touched only after a real change.
    bool changed = false;
    handled([&] {
        SpeakerGroup* group = selectedGroup();
        const double value = convert(text);
        // The selection is looked up before the text is parsed, so with no group selected the user
        // hears about that and not about the text.
        if (value == get(group))
            return;
        set(group, value);
        changed = true;
    });
    // Replication comes after the setter has finished, so the linked groups are given the selected
    // group's new state.
    if (changed && replicate)
        SpeakerEntryViewBase::replicateSelected();
}

} // namespace

SpeakerEntryViewBase::SpeakerEntryViewBase() = default;
SpeakerEntryViewBase::~SpeakerEntryViewBase() = default;

SpeakerGroup* SpeakerEntryViewBase::selectedOrRefuse(const char* detail, const char* message)
{
    SpeakerGroup* group = venue != nullptr && venue->speakers != nullptr ? venue->speakers->selected : nullptr;
    // The returned pointer is never null, which is why the setters use it without a test. The
    // venue, its speakers and the selection may each be absent, and all three cases end in the
    // same exception.
    if (group == nullptr)
        throw UserInputE(detail, message);
    return group;
}

void SpeakerEntryViewBase::replicateSelected()
{
    // With nothing selected this does nothing and does not throw, unlike selectedOrRefuse.
    if (venue != nullptr && venue->speakers != nullptr && venue->speakers->selected != nullptr)
        venue->speakers->linkGrps.replicate(venue->speakers->selected);
}

void SpeakerEntryViewBase::setName(std::string name)
{
    handled([&] {
        SpeakerGroup* group = selectedGroup();
        // A name belongs to one group, so it is not replicated to the linked ones.
        if (group->getName() != name)
            group->setName(name);
    });
}

void SpeakerEntryViewBase::setX(std::string x)
{
    setValue(x, convStr2Dist, [](SpeakerGroup* g) { return g->getX(); }, [](SpeakerGroup* g, double v) { g->setX(v); });
}

void SpeakerEntryViewBase::setY(std::string y)
{
    handled([&] {
        if (venue != nullptr && venue->is2D)
            throw UserInputE(
                "Atempting to change the Y coordinate of a speaker array while the program is in the 2d mode.",
                "Unable to change the Y coordinate of a speaker array while the program is in 2D mode.");
    });
    setValue(
        y, convStr2Dist, [](SpeakerGroup* g) { return g->getY(); }, [](SpeakerGroup* g, double v) { g->setY(v); },
        false);
}

void SpeakerEntryViewBase::setZ(std::string z)
{
    setValue(z, convStr2Dist, [](SpeakerGroup* g) { return g->getZ(); }, [](SpeakerGroup* g, double v) { g->setZ(v); });
}

void SpeakerEntryViewBase::setRotationAng(std::string angle)
{
    setValue(
        angle, convStr2Ang, [](SpeakerGroup* g) { return g->getRotation(); },
        [](SpeakerGroup* g, double v) { g->setRotation(v); });
}

void SpeakerEntryViewBase::setTiltAng(std::string angle)
{
    // In automatic design the design takes the group from its new tilt, as it does after every
    // move: a tilt it never saw is one the reopened project would design away.
    setValue(
        angle, convStr2Ang, [](SpeakerGroup* g) { return g->getTilt(); },
        [](SpeakerGroup* g, double v) {
            g->setTilt(v);
            // A manually designed group only takes the tilt; the refresh follows setTilt because
            // it has to work from the new angle.
            if (!g->getManualDesign())
                g->refresh();
        });
}

void SpeakerEntryViewBase::setCovStart(std::string distance)
{
    setValue(
        distance, convStr2Dist, [](SpeakerGroup* g) { return g->getCovStart(); },
        [](SpeakerGroup* g, double v) { g->setCovStart(v); });
}

void SpeakerEntryViewBase::setCovStop(std::string distance)
{
    setValue(
        distance, convStr2Dist, [](SpeakerGroup* g) { return g->getCovStop(); },
        [](SpeakerGroup* g, double v) { g->setCovStop(v); });
}

void SpeakerEntryViewBase::getParamLinkage(bool& input, bool& geometry, bool& patchConf)
{
    SpeakerGroup* group = venue != nullptr && venue->speakers != nullptr ? venue->speakers->selected : nullptr;
    // The flags keep the caller's values when no group is selected. This is a query, so it does
    // not go through selectedOrRefuse and its exception.
    if (group == nullptr)
        return;
    Speakers::LinkGrps& links = venue->speakers->linkGrps;
    // The three kinds of link are looked up separately, so a group can be linked for input and not
    // for geometry, and more than one flag can be true.
    input = links.inputLinks.findGroup(group) != nullptr;
    geometry = links.geometryLinks.findGroup(group) != nullptr;
    patchConf = links.patchConfLinks.findGroup(group) != nullptr;
}
