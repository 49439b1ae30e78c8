/*
 * Connects the host's controller window to the selected controller of the selected patch
 * configuration. Edits go through the guards in controller_guards, which throw UserInputE inside
 * handled, naming the first thing that is missing: configuration, controller, channel or filter.
 * Reads use null-returning lookups instead and leave their outputs alone, or return a default,
 * when there is nothing to read. Delays are stored in seconds and exchanged in milliseconds, and a
 * changed delay also moves the channels that follow it. Frequencies and Q are stored as table
 * rows, shown by label and as slider positions.
 */
#include <entrylogic/ConrollerEntryView.h>

#include <entrylogic/Handled.h>

#include "ControllerGuards.h"

#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/FrequencyTables.h>
#include <basetools/RecoverableException.h>
#include <canvas/FloatToStr.h>
#include <hookrelay/CallBacks.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The refusals, in the wording the host shows; the wide forms keep the blanks of their line breaks.
constexpr const char* noArrayDetail = "Atempting to set proprieties of a controller while no speaker array is selected.";
constexpr const char* noArrayWideDetail =
    "Atempting to set proprieties of a controller               while no speaker array is selected.";
constexpr const char* noArrayUser = "No speaker array is selected.";
constexpr const char* noControllerDetail =
    "Atempting to set proprieties of controller while no controller is selected.";
constexpr const char* noControllerWideDetail =
    "Atempting to set proprieties of controller             while no controller is selected.";
constexpr const char* noControllerWideDoubleTDetail =
    "Attempting to set proprieties of controller             while no controller is selected.";
constexpr const char* noControllerUser = "No controller is selected.";
constexpr const char* badChannelUser = "Channel number out of boundaries.";
constexpr const char* badFilterUser = "Filter number out of boundaries.";

// Null at any step of the chain gives null, so reads may come before a venue is loaded.
PatchConf* selectedConf()
{
    return venue != nullptr && venue->patchConfs != nullptr ? venue->patchConfs->selected : nullptr;
}

// Looked up anew on each call; nothing here keeps the pointer between host calls.
Controller* selectedController()
{
    PatchConf* conf = selectedConf();
    return conf != nullptr ? conf->getSelectedController() : nullptr;
}

// A nanosecond, far below the microsecond the delay text shows and above the rounding error a sum
// of millisecond steps in seconds collects.
constexpr double roundingSlack = 1e-9;

// Six channels and five filters per channel; the loops in moveFollowers rely on the same six.
bool channelInRange(int channel) { return channel >= 0 && channel <= 5; }
bool filterInRange(int filter) { return filter >= 0 && filter <= 4; }

// The channel for the reads, or null when they leave their outputs: no selection or an index out of range.
Channel* readChannel(int channel)
{
    Controller* c = selectedController();
    if (c == nullptr || !channelInRange(channel))
        return nullptr;
    return c->channels[static_cast<std::size_t>(channel)];
}

// Points into the channel's own filter array, so it is good only as long as the channel is.
PSFilter* readFilter(int channel, int filter)
{
    Channel* ch = readChannel(channel);
    return ch != nullptr && filterInRange(filter) ? &ch->psFilters[filter] : nullptr;
}

// The file's tables are plain arrays, so each row taken from the model passes here before it is
// used as an index.
bool rowInTable(int row, int length) { return row >= 0 && row < length; }

// A level in dB as a slider position: times 10, truncated toward zero (levels the model holds are
// far inside int; anything else is cut to int's range rather than cast out of it).
int levelPosition(double dB)
{
    // Truncation, not rounding: -3.57 dB becomes -35.7 and then -35.
    const double tenths = std::trunc(dB * 10.0);
    // NaN would slip through both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(tenths))
        return 0;
    if (tenths >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (tenths <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(tenths);
}

// Moves every channel that keeps its distance to `channel` of controller c by step seconds: the
// followers in c and, when the linked controller tracks c's delays, the same channel and its
// followers there. Their delays are not bounded.
void moveFollowers(Controller& c, int channel, double step)
{
    // The channel itself is left out because the caller has already set its delay. Only direct
    // followers move: a channel that follows a follower stays.
    for (int j = 0; j < 6; ++j)
        if (j != channel && c.channels[static_cast<std::size_t>(j)]->timeDelay.link == channel)
            c.channels[static_cast<std::size_t>(j)]->timeDelay.delay += step;
    // Without a linked controller, or with delay tracking off, the change stays inside c.
    Controller* linked = c.getLinkedController();
    if (linked == nullptr || !c.getLinkDelayTracking())
        return;
    for (int i = 0; i < 6; ++i) {
        TimeDelay& d = linked->channels[static_cast<std::size_t>(i)]->timeDelay;
        // Here the channel of the same number moves as well, since nobody has set it yet. One
        // condition covers both cases, so a channel moves once at most.
        if (i == channel || d.link == channel)
            d.delay += step;
    }
}

// The section a channel feeds, from the connections of every cabinet group.
int sectionOf(PatchConf& conf, int controller, int channel)
{
    // Gathers one entry for each connection of the channel, so the same section may appear several
    // times.
    std::vector<int> sections;
    const int groups = conf.getAmpsModsGrpsNo();
    for (int g = 0; g < groups; ++g)
        for (int s = 0; s < 3; ++s) {
            // Reset for each connection: should the call leave them alone, -1 matches no channel,
            // where values from the previous pass might.
            int c = -1, k = -1;
            conf.getChannel2AmpConnection(c, k, g, s);
            if (c == controller && k == channel)
                sections.push_back(s);
        }
    // A channel connected to nothing has no section. The return also keeps front() off an empty
    // vector.
    if (sections.empty())
        return -1;
    // Comparing neighbours is enough: if no two neighbours differ, all entries are equal.
    bool mixed = false;
    for (std::size_t i = 1; i < sections.size(); ++i)
        mixed = mixed || sections[i] != sections[i - 1];
    // Entries 0, 0 give 0, while 1, 2 give -1, which the two-way rule below turns into 2.
    const int result = mixed ? -1 : sections.front();
    // The two-way configurations have one upper section, which they answer as 1, as 2 or as both:
    // a channel that feeds it (or both of theirs) feeds the high section.
    if (conf.getChannelCount() == 2 && (result == 1 || mixed))
        return 2;
    return result;
}

} // namespace

namespace controller_guards {

// The wording changes only the detail text; the checks, their order and the user's text are the
// same for each. The configuration is tested separately so that its absence is not reported as a
// missing controller.
Channel& channel(Wording wording, int channel)
{
    if (selectedConf() == nullptr)
        throw UserInputE(wording == Wording::plain ? noArrayDetail : noArrayWideDetail, noArrayUser);
    Controller* c = selectedController();
    if (c == nullptr)
        throw UserInputE(wording == Wording::plain  ? noControllerDetail
                         : wording == Wording::wide ? noControllerWideDetail
                                                    : noControllerWideDoubleTDetail,
                         noControllerUser);
    if (!channelInRange(channel))
        throw UserInputE("", badChannelUser);
    return *c->channels[static_cast<std::size_t>(channel)];
}

PSFilter& filter(int channel, int filter)
{
    // The qualified name is needed, as the parameter called channel hides the function.
    Channel& ch = controller_guards::channel(Wording::plain, channel);
    if (!filterInRange(filter))
        throw UserInputE("", badFilterUser);
    return ch.psFilters[filter];
}

} // namespace controller_guards

using controller_guards::Wording;

void ConrollerEntryView::enablePS(int channel, int filter, bool on)
{
    handled([&] {
        PSFilter& f = controller_guards::filter(channel, filter);
        // Set only on a change, so a repeated request does not reach the filter.
        if (f.enabled != on)
            f.setEnabled(on);
    });
}

void ConrollerEntryView::incPSFreq(int channel, int filter, int steps)
{
    // The steps go to the filter unchecked; any limit on them is the filter's to keep.
    handled([&] { controller_guards::filter(channel, filter).incCutOffFreq(steps); });
}

void ConrollerEntryView::incPSQ(int channel, int filter, int steps)
{
    handled([&] { controller_guards::filter(channel, filter).incQ(steps); });
}

void ConrollerEntryView::incPSGain(int channel, int filter, int steps)
{
    handled([&] { controller_guards::filter(channel, filter).incGain(steps); });
}

void ConrollerEntryView::incHFCutFreq(int channel, int steps)
{
    handled([&] { controller_guards::channel(Wording::wide, channel).hpFilter.incCutOffFreq(steps); });
}

// Moves a delay by a signed amount. A step that would end below zero is refused whole, without a
// message, and the followers stay too: at 5 ms a step of -6 changes nothing, while -5 gives zero.
void ConrollerEntryView::incDelay(int channel, double milliseconds)
{
    handled([&] {
        Channel& ch = controller_guards::channel(Wording::delay, channel);
        const double step = milliseconds * 0.001;
        const double result = ch.timeDelay.delay + step;
        if (result < -roundingSlack)
            return;
        // Steps that add up to the whole delay may leave a rounding error below zero: that is zero.
        ch.timeDelay.delay = std::max(result, 0.0);
        // Followers get the step as asked, not the part left after the cut to zero, which differs
        // by a nanosecond at most.
        moveFollowers(*selectedController(), channel, step);
    });
}

void ConrollerEntryView::setChannelDelay(int channel, double milliseconds)
{
    handled([&] {
        Channel& ch = controller_guards::channel(Wording::delay, channel);
        const double value = milliseconds * 0.001;
        // Taken before the old delay is overwritten. Going from 2 ms to 5 ms gives 3 ms, so a
        // follower at 4 ms moves to 7 ms and keeps its distance.
        const double difference = value - ch.timeDelay.delay;
        ch.timeDelay.delay = value;
        moveFollowers(*selectedController(), channel, difference);
    });
}

void ConrollerEntryView::lockDelay(int channel, bool lock)
{
    // Sets the flag that getChannelDelayLock reads; the delay edits here do not consult it.
    handled([&] { controller_guards::channel(Wording::wide, channel).timeDelay.locked = lock; });
}

bool ConrollerEntryView::isDelayLocked(int channel)
{
    // Answers from the link, true when the channel follows another, and not from the flag
    // lockDelay sets.
    return handled([&] { return controller_guards::channel(Wording::wide, channel).timeDelay.link >= 0; });
}

void ConrollerEntryView::enableGain(int channel, bool on)
{
    handled([&] {
        Channel& ch = controller_guards::channel(Wording::plain, channel);
        // This is the channel's own switch, apart from the switches of its filters.
        if (ch.enabled != on)
            ch.setEnabled(on);
    });
}

void ConrollerEntryView::incGainTrim(int channel, int steps)
{
    handled([&] { controller_guards::channel(Wording::plain, channel).incGainTrim(steps); });
}

void ConrollerEntryView::showControllerWin(int controller)
{
    handled([&] {
        PatchConf* conf = selectedConf();
        if (conf == nullptr)
            throw UserInputE("Attempting to set properties for a patch configuration while no speaker array is selected.",
                             "No speaker array is selected.");
        // The count comes from the configuration, so the valid range changes with it; zero
        // controllers refuse every index.
        if (controller < 0 || controller >= conf->getCtrlNo())
            throw UserInputE("Attempting to show a controller window for a controller which does not exist.",
                             "The controller with this index does not exist.");
        conf->selectController(controller);
    });
}

void ConrollerEntryView::selectChannelFilter(int, int)
{
    // The choice itself is not stored: both indexes are ignored and the host is only told to
    // update its sliders.
    if (callBacks != nullptr)
        callBacks->patchConfCallBacks.controllerCallBacks.updateSliders();
}

void ConrollerEntryView::doneEditing()
{
    // Without a selected group there is nobody to copy from.
    if (venue == nullptr || venue->speakers == nullptr || venue->speakers->selected == nullptr)
        return;
    // Passes the selected group to the link groups. The edits above do not do this themselves, so
    // the host calls it when an edit is complete.
    venue->speakers->linkGrps.replicate(venue->speakers->selected);
}

void ConrollerEntryView::getChannelParams(int channel, bool& enabled, std::string& gainTrim, std::string& gain,
                                          int& section)
{
    Channel* ch = readChannel(channel);
    if (ch == nullptr)
        return;
    enabled = ch->enabled;
    gainTrim = convDbValue2String(ch->gainTrim);
    gain = convDbValue2String(ch->gain);
    // Both pointers are known to be set, because readChannel went through them to find the
    // channel.
    section = sectionOf(*selectedConf(), selectedController()->index, channel);
}

void ConrollerEntryView::getPsFilterParams(int channel, int filter, bool& enabled, std::string& frequency,
                                           std::string& q, std::string& gain)
{
    PSFilter* f = readFilter(channel, filter);
    if (f == nullptr)
        return;
    // Each output stands alone here: a bad frequency row leaves only the frequency text unset, and
    // Q and gain are still filled.
    enabled = f->enabled;
    // A row outside its table has no label to show.
    if (rowInTable(f->cutOffFreqIndex, Ctrl36FreqsTableLength))
        frequency = Ctrl36CenterFreqTable[f->cutOffFreqIndex].label;
    if (rowInTable(f->qIndex, CtrlQTableLength))
        q = CtrlQTable[f->qIndex].label;
    gain = convDbValue2String(f->gain);
}

void ConrollerEntryView::getPSFilterFreq(int channel, int filter, std::string& frequency, int& position)
{
    // Text and position are written together or not at all, so the slider and its label can not
    // disagree.
    PSFilter* f = readFilter(channel, filter);
    if (f == nullptr || !rowInTable(f->cutOffFreqIndex, Ctrl36FreqsTableLength))
        return;
    frequency = Ctrl36CenterFreqTable[f->cutOffFreqIndex].label;
    // Ten slider units to a table row: row 12 sits at 120.
    position = f->cutOffFreqIndex * 10;
}

void ConrollerEntryView::getPSFilterQ(int channel, int filter, std::string& q, int& position)
{
    PSFilter* f = readFilter(channel, filter);
    if (f == nullptr || !rowInTable(f->qIndex, CtrlQTableLength))
        return;
    q = CtrlQTable[f->qIndex].label;
    position = f->qIndex * 10;
}

void ConrollerEntryView::getPSFilterGain(int channel, int filter, std::string& gain, int& position)
{
    PSFilter* f = readFilter(channel, filter);
    if (f == nullptr)
        return;
    gain = convDbValue2String(f->gain);
    // Ten units to a dB, so 2.5 dB sits at 25.
    position = levelPosition(f->gain);
}

void ConrollerEntryView::getGainTrim(int channel, std::string& gainTrim, int& position)
{
    Channel* ch = readChannel(channel);
    if (ch == nullptr)
        return;
    gainTrim = convDbValue2String(ch->gainTrim);
    position = levelPosition(ch->gainTrim);
}

std::string ConrollerEntryView::getHFCutoff(int channel)
{
    Channel* ch = readChannel(channel);
    // An empty text stands both for no channel and for a row outside the table.
    if (ch == nullptr || !rowInTable(ch->hpFilter.cutOffFreqIndex, Ctrl36FreqsTableLength))
        return "";
    return Ctrl36CenterFreqTable[ch->hpFilter.cutOffFreqIndex].label;
}

std::string ConrollerEntryView::getChannelDelay(int channel)
{
    Channel* ch = readChannel(channel);
    if (ch == nullptr)
        return "";
    // The text shows a follower's distance from the channel it follows, not its full delay: 12 ms
    // following 10 ms shows as 2 ms, with three decimals.
    double seconds = ch->timeDelay.delay;
    // A link a project file gave outside the controller's channels follows nothing.
    const int link = ch->timeDelay.link;
    if (channelInRange(link))
        seconds -= selectedController()->channels[static_cast<std::size_t>(link)]->timeDelay.delay;
    return FloatToStrF(seconds * 1000.0, ffFixed, 5, 3);
}

bool ConrollerEntryView::getChannelDelayLock(int channel)
{
    Channel* ch = readChannel(channel);
    // With no channel to read the answer is locked.
    return ch == nullptr || ch->timeDelay.locked;
}

// Fills all four sliders in one call, in a fixed order. A bad frequency row stops it before
// anything is written; a bad Q row stops it after the frequency, leaving Q, gain and trim as they
// were.
void ConrollerEntryView::getSliderParams(int channel, int filter, int& frequencyPosition, std::string& frequency,
                                         int& qPosition, std::string& q, int& gainPosition, std::string& gain,
                                         int& gainTrimPosition, std::string& gainTrim)
{
    PSFilter* f = readFilter(channel, filter);
    if (f == nullptr)
        return;
    if (!rowInTable(f->cutOffFreqIndex, Ctrl36FreqsTableLength))
        return;
    frequency = Ctrl36CenterFreqTable[f->cutOffFreqIndex].label;
    frequencyPosition = f->cutOffFreqIndex * 10;
    if (!rowInTable(f->qIndex, CtrlQTableLength))
        return;
    q = CtrlQTable[f->qIndex].label;
    qPosition = f->qIndex * 10;
    gain = convDbValue2String(f->gain);
    gainPosition = levelPosition(f->gain);
    // The trim belongs to the channel, reached through the filter's pointer back to it.
    const Channel& ch = *f->channel;
    gainTrim = convDbValue2String(ch.gainTrim);
    gainTrimPosition = levelPosition(ch.gainTrim);
}
