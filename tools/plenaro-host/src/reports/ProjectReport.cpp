/*
 * Describes a whole project, either as indented text or as a JSON object. Both forms walk the
 * venue in the same order: general settings, audience areas, meteorological data, memories,
 * speaker groups, then the patch configurations with their amplifiers, racks, controllers and
 * channels. Nothing is kept between calls; the helpers take the model objects and return text or
 * write to the stream. Amplifiers are recognised by their address in the configuration's list,
 * which ties rack places and connections back to a cabinet group and way. References to speaker
 * groups, cabinet groups and configurations count from 1, while JSON amplifier and selected
 * controller places count from 0.
 */
#include "ProjectReport.h"
#include "ReportText.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/CAAPoint.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/FrequencyTables.h>
#include <basetools/SiToImperialConst.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using report::jsonNumber;
using report::jsonString;
using report::number;

// The mask keeps the low 24 bits, so there are always six hex digits: 0xFF0000FF gives "0x0000ff".
std::string hexColor(unsigned int c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%06x", c & 0xFFFFFFu);
    return buf;
}

// Any value other than 0, 1 or 2, negative ones included, reads as "none".
const char* earPlaneName(int type)
{
    switch (type) {
    case 0: return "custom";
    case 1: return "seated";
    case 2: return "standing";
    default: return "none";
    }
}

// The SPL results an area holds, of the 20 it can keep.
int resultCount(AudienceArea& a)
{
    int n = 0;
    // The lists are counted entry by entry through isSet(), so their sizes do not matter and unset
    // entries add nothing.
    for (auto* list : {&a.currentSPL, &a.memorySPL1, &a.memorySPL2, &a.memorySPL3})
        for (const auto& t : *list)
            n += t.isSet() ? 1 : 0;
    // The averages are single results rather than lists, so they are counted apart and add at most
    // 4.
    for (const auto* t : {&a.currentAvrSPL, &a.memoryAvrSPL1, &a.memoryAvrSPL2, &a.memoryAvrSPL3})
        n += t->isSet() ? 1 : 0;
    return n;
}


// A letter of the model as text: printable ASCII as itself, anything else as its code.
std::string charText(char c)
{
    // Going through unsigned char keeps the code between 0 and 255 even where char is signed: the
    // byte 0xE9 is written as 233, not -23.
    const auto code = static_cast<unsigned char>(c);
    // The space is treated as not printable and gives "32", while 'B' gives "B".
    if (code > 0x20 && code < 0x7F)
        return std::string(1, c);
    return std::to_string(code);
}

// The label of a table row; a row outside the table is named by its number only.
std::string rowLabel(const TableRow* table, int length, int row)
{
    // The index comes from the model, so it is checked before the table is read. With a length of
    // 10, row 10 is already outside and gives "row 10".
    if (row < 0 || row >= length)
        return "row " + std::to_string(row);
    return table[row].label;
}

// The result goes into JSON as it is, so a row outside the table becomes the literal null and the
// object stays valid.
std::string rowValue(const TableRow* table, int length, int row)
{
    return row >= 0 && row < length ? number(table[row].value) : "null";
}

// Only a positive value needs a sign added; zero stays without one and a negative value brings its
// own minus.
std::string signedDb(double v) { return (v > 0.0 ? "+" : "") + number(v) + " dB"; }

// Position (from 0) of each speaker group whose configuration this is.
std::vector<int> groupsOf(const Venue& venue, const PatchConf* conf)
{
    std::vector<int> out;
    // Groups refer to a configuration by pointer, so one with equal contents does not count, and
    // several groups can share the same one. Callers add 1 to these positions before writing them.
    for (int i = 0; i < venue.speakers->size(); ++i)
        if (SpeakerGroup* g = venue.speakers->at(i); g != nullptr && g->patchConf == conf)
            out.push_back(i);
    return out;
}

int controllerCount(const PatchConf& conf)
{
    int n = 0;
    // Controller places can be empty (null), so the size of the list would overstate the count.
    for (const Controller* c : conf.controllers)
        n += c != nullptr ? 1 : 0;
    return n;
}

int fedAmplifiers(const PatchConf& conf)
{
    int n = 0;
    // An amplifier counts as fed once its channel pointer is set, whether that channel is on or
    // off.
    for (const Amplifier& a : conf.amplifiers)
        n += a.channel != nullptr ? 1 : 0;
    return n;
}

// Where an amplifier record sits in its configuration: its cabinet group and way, both from 0;
// -1 for a pointer into no record of the list.
struct AmpPlace {
    // Place in the amplifier list, from 0; callers test this member to see whether the record was
    // found.
    int index = -1;
    int group = -1;
    int way = -1;
};

// Searches by address, so the pointer has to lead into this very configuration's list; a copy of
// an amplifier gives -1 throughout. A null pointer gives the same, and so does a way count of 0,
// which would otherwise become the divisor below.
AmpPlace placeOf(PatchConf& conf, const Amplifier* a)
{
    const int ways = conf.getChannelCount();
    for (std::size_t i = 0; a != nullptr && ways > 0 && i < conf.amplifiers.size(); ++i)
        if (&conf.amplifiers[i] == a) {
            // Records lie group after group, with one record per way in each. With 3 ways, index 7
            // is group 2 (7 / 3) and way 1 (7 % 3).
            const int index = static_cast<int>(i);
            return {index, index / ways, index % ways};
        }
    return {};
}

// The same way number has a different name depending on the way count: way 1 is "MF" of three but
// "HF" of two. With any other count, or a way out of range, the number from 1 is used instead.
std::string wayName(PatchConf& conf, int way)
{
    static const char* const threeWays[] = {"LF", "MF", "HF"};
    static const char* const twoWays[] = {"LF", "HF"};
    const int ways = conf.getChannelCount();
    if (way >= 0 && way < ways && ways == 3)
        return threeWays[way];
    if (way >= 0 && way < ways && ways == 2)
        return twoWays[way];
    return "way " + std::to_string(way + 1);
}

// Tells three cases apart: null is "empty", a pointer that placeOf cannot find is "unknown
// amplifier", and a found record is named from 1, so group 2, way 1 of three ways reads "group 3
// MF".
std::string ampText(PatchConf& conf, const Amplifier* a)
{
    const AmpPlace p = placeOf(conf, a);
    if (p.index < 0)
        return a == nullptr ? "empty" : "unknown amplifier";
    return "group " + std::to_string(p.group + 1) + ' ' + wayName(conf, p.way);
}

void printRacks(std::ostream& out, PatchConf& conf)
{
    // The slots hold pointers that ampText looks up by address in conf's amplifier list, so that
    // list must stay unchanged while the views are in use.
    const std::vector<AmpRackView> racks = conf.ampRackViews();
    out << "     amplifier racks: " << racks.size() << '\n';
    for (std::size_t r = 0; r < racks.size(); ++r) {
        out << "       rack " << r + 1 << ", " << racks[r].slotCount << " slots:\n";
        for (std::size_t slot = 0; slot < racks[r].slots.size(); ++slot)
            out << "         slot " << slot + 1 << ": row 1 " << ampText(conf, racks[r].slots[slot][0]) << ", row 2 "
                << ampText(conf, racks[r].slots[slot][1]) << '\n';
    }
}

// Each controller channel that feeds amplifiers, with the amplifiers it feeds; then those fed by none.
void printConnections(std::ostream& out, PatchConf& conf)
{
    // The heading is left without a line end because each entry starts with its own. At the end,
    // `any` decides between closing the last entry's line and adding "none" to the heading.
    out << "     connections:";
    bool any = false;
    for (const Controller* c : conf.controllers) {
        if (c == nullptr)
            continue;
        for (const Channel* ch : c->channels) {
            std::string fed;
            // The link is read from the amplifier's side, so the whole list is scanned for each
            // channel, and one channel can feed several, as in "group 1 LF, group 2 LF". The loop
            // variable must stay a reference: ampText needs the address of the real record, not of
            // a copy.
            for (const Amplifier& a : conf.amplifiers)
                if (a.channel == ch)
                    fed += (fed.empty() ? "" : ", ") + ampText(conf, &a);
            if (fed.empty())
                continue;
            out << "\n       controller " << c->index + 1 << " channel " << ch->channelIndex + 1 << " -> " << fed;
            any = true;
        }
    }
    // Amplifiers without a channel cannot turn up in the loop over the controllers, so they are
    // gathered in a pass of their own.
    std::string unfed;
    for (const Amplifier& a : conf.amplifiers)
        if (a.channel == nullptr)
            unfed += (unfed.empty() ? "" : ", ") + ampText(conf, &a);
    if (!unfed.empty()) {
        out << "\n       not fed: " << unfed;
        any = true;
    }
    out << (any ? "\n" : " none\n");
}

// Starts with a separator because it continues the line that printChannel has begun.
void printFilter(std::ostream& out, const char* name, const FilterBase& f)
{
    out << "; " << name << ' ' << (f.enabled ? "on" : "off") << ' '
        << rowLabel(Ctrl36CenterFreqTable, Ctrl36FreqsTableLength, f.cutOffFreqIndex);
}

// Filters that are off are listed with their settings too. The line ends only after the delay, so
// a further setting has to be written before that.
void printChannel(std::ostream& out, const Channel& ch)
{
    out << "       channel " << ch.channelIndex + 1 << ": " << (ch.enabled ? "on" : "off") << ", gain "
        << signedDb(ch.gain) << ", trim " << signedDb(ch.gainTrim);
    printFilter(out, "LP", ch.lpFilter);
    printFilter(out, "HP", ch.hpFilter);
    for (const PSFilter& ps : ch.psFilters) {
        out << "; PS" << ps.filterIndex + 1 << ' ' << (ps.enabled ? "on" : "off") << ' '
            << rowLabel(Ctrl36CenterFreqTable, Ctrl36FreqsTableLength, ps.cutOffFreqIndex) << ' ' << signedDb(ps.gain)
            << " Q " << rowLabel(CtrlQTable, CtrlQTableLength, ps.qIndex);
    }
    out << "; delay " << (ch.timeDelay.enabled ? "on" : "off") << ' ' << number(ch.timeDelay.delay) << " s\n";
}

// `position` counts from 0 and is used only for the printed number; the caller must pass the place
// conf has in the venue's list.
void printPatchConf(const Venue& venue, PatchConf& conf, int position, std::ostream& out)
{
    bool isDefault = false, isModified = false, autoCurvature = false;
    std::string userName;
    char type = 0, curvature = 0;
    int modNo = 0;
    // Fills the locals by reference. isDefault then selects what is printed: type, module and
    // curvature for a predefined configuration, otherwise the user's name and the mark for
    // changes.
    conf.getConfiguration(isDefault, userName, isModified, type, modNo, autoCurvature, curvature);
    out << "  " << position + 1 << ". " << conf.getClassType() << " \"" << conf.getPtchConfName() << "\", ";
    if (isDefault)
        out << "predefined type " << charText(type) << ", module " << modNo << ", curvature "
            << (autoCurvature ? "automatic" : charText(curvature));
    else
        out << "user-defined \"" << userName << "\"" << (isModified ? ", modified" : "");
    out << (venue.patchConfs->selected == &conf ? ", selected" : "") << '\n';
    const std::vector<int> groups = groupsOf(venue, &conf);
    out << "     speaker groups:";
    if (groups.empty())
        out << " none";
    for (std::size_t k = 0; k < groups.size(); ++k)
        out << (k > 0 ? "," : "") << ' ' << groups[k] + 1 << " \"" << venue.speakers->at(groups[k])->getName()
            << "\"";
    out << '\n';
    out << "     input level: choice " << conf.getInputLevelChoice() << ", user-defined "
        << number(conf.getUserDefinedInputLevel()) << " dB, controllers driven at " << number(conf.getCtrlInputLevel())
        << " dB\n";
    // 0 stands for no selected controller, so places count from 1 here. The null test is needed:
    // without it an empty place would match a null result of getSelectedController() and be
    // reported as selected.
    int selected = 0;
    for (int i = 0; i < 3; ++i)
        if (conf.controllers[i] != nullptr && conf.controllers[i] == conf.getSelectedController())
            selected = i + 1;
    out << "     controllers: " << controllerCount(conf) << " (selected " << selected << "), amplifiers "
        << conf.amplifiers.size() << " in " << conf.getAmpsModsGrpsNo() << " groups (" << fedAmplifiers(conf)
        << " fed), connections " << (conf.getAutoConnections() ? "automatic" : "by hand") << ", single patch mode "
        << (conf.singlePatchMode ? "on" : "off") << '\n';
    printRacks(out, conf);
    printConnections(out, conf);
    for (const Controller* c : conf.controllers) {
        if (c == nullptr)
            continue;
        out << "     controller " << c->index + 1 << ":\n";
        // Channels are passed on by reference without a check, so a controller's list must hold no
        // null pointers.
        for (const Channel* ch : c->channels)
            printChannel(out, *ch);
    }
}

// The returned object has no closing brace. Callers append the members that only their kind of
// filter has and then close it: LP and HP get just the brace, a PS filter its Q, the delay its
// time. A caller that forgets the brace breaks the whole document.
std::string jsonFilter(const FilterBase& f)
{
    return "{\"enabled\": " + std::string(f.enabled ? "true" : "false") + ", \"gain\": " + number(f.gain) +
           ", \"cutOffFreqIndex\": " + std::to_string(f.cutOffFreqIndex) +
           ", \"cutOffFreq\": " + rowValue(Ctrl36CenterFreqTable, Ctrl36FreqsTableLength, f.cutOffFreqIndex);
}

void printChannelJson(std::ostream& out, const Channel& ch)
{
    out << "{\"channelIndex\": " << ch.channelIndex << ", \"enabled\": " << (ch.enabled ? "true" : "false")
        << ", \"gain\": " << number(ch.gain) << ", \"gainTrim\": " << number(ch.gainTrim)
        << ", \"lpFilter\": " << jsonFilter(ch.lpFilter) << "}"
        << ", \"hpFilter\": " << jsonFilter(ch.hpFilter) << "}, \"psFilters\": [";
    // Writes exactly five entries, so psFilters must hold at least that many. The index and Q
    // members go into the object that jsonFilter left open, before its brace.
    for (std::size_t i = 0; i < 5; ++i) {
        const PSFilter& ps = ch.psFilters[i];
        out << (i > 0 ? ", " : "") << jsonFilter(ps) << ", \"filterIndex\": " << ps.filterIndex
            << ", \"qIndex\": " << ps.qIndex << ", \"q\": " << rowValue(CtrlQTable, CtrlQTableLength, ps.qIndex)
            << "}";
    }
    // The first of the two final braces ends the delay's object, the second the channel's.
    out << "], \"timeDelay\": " << jsonFilter(ch.timeDelay) << ", \"delay\": " << number(ch.timeDelay.delay) << "}}";
}

void printPatchConfJson(const Venue& venue, PatchConf& conf, std::ostream& out)
{
    // This choice is written for user-defined configurations as well, whereas the text report
    // shows type, module and curvature only for predefined ones.
    const DefConfChoice& d = conf.loadedDefConf;
    out << "{\"classType\": " << jsonString(conf.getClassType());
    out << ", \"name\": " << jsonString(conf.getPtchConfName());
    out << ", \"selected\": " << (venue.patchConfs->selected == &conf ? "true" : "false");
    out << ", \"predefined\": " << (conf.isDefaultConfiguration() ? "true" : "false");
    out << ", \"modified\": " << (conf.modified ? "true" : "false");
    out << ", \"userConfName\": " << jsonString(conf.userConfName);
    out << ", \"loadedDefConf\": {\"autoModNo\": " << (d.autoModNo ? "true" : "false") << ", \"modNo\": " << d.modNo
        << ", \"cabinetsNo\": " << d.cabinetsNo << ", \"autoCurvature\": " << (d.autoCurvature ? "true" : "false")
        << ", \"curvature\": " << jsonString(charText(d.curvature)) << ", \"type\": " << jsonString(charText(d.type))
        << "}";
    // The groups by their number in "speakerGroups", from 1.
    out << ", \"speakerGroups\": [";
    // A configuration that no group uses gets an empty array rather than null.
    const std::vector<int> groups = groupsOf(venue, &conf);
    for (std::size_t k = 0; k < groups.size(); ++k)
        out << (k > 0 ? ", " : "") << groups[k] + 1;
    out << "]";
    out << ", \"inputLevelChoice\": " << conf.getInputLevelChoice();
    out << ", \"userDefinedInputLevel\": " << number(conf.getUserDefinedInputLevel());
    out << ", \"ctrlInputLevel\": " << number(conf.getCtrlInputLevel());
    out << ", \"autoConnections\": " << (conf.getAutoConnections() ? "true" : "false");
    out << ", \"singlePatchMode\": " << (conf.singlePatchMode ? "true" : "false");
    out << ", \"ampsModsGrpsNo\": " << conf.getAmpsModsGrpsNo();
    out << ", \"amplifiers\": [";
    // The entries must keep the order of the model's list, because the racks below refer to them
    // by index from 0.
    for (std::size_t i = 0; i < conf.amplifiers.size(); ++i) {
        const Amplifier& a = conf.amplifiers[i];
        // -1 stands for an amplifier that is not fed and also for a channel without a controller;
        // in the second case "channel" still holds the channel's index.
        const int controller = a.channel != nullptr && a.channel->controller != nullptr ? a.channel->controller->index : -1;
        // The reference leads into the list itself, so the record is found whenever the way count
        // is positive; otherwise "group" is null and "way" is -1.
        const AmpPlace p = placeOf(conf, &a);
        // The cabinet group counts from 1, as every reference to another entry does.
        out << (i > 0 ? ", " : "") << "{\"controller\": " << controller
            << ", \"channel\": " << (a.channel != nullptr ? a.channel->channelIndex : -1)
            << ", \"groupParity\": " << a.groupParity
            << ", \"group\": " << (p.index >= 0 ? std::to_string(p.group + 1) : std::string("null"))
            << ", \"way\": " << p.way << "}";
    }
    out << "]";
    // Each place holds the index of its amplifier in "amplifiers", null when empty.
    out << ", \"ampRacks\": [";
    const std::vector<AmpRackView> racks = conf.ampRackViews();
    for (std::size_t r = 0; r < racks.size(); ++r) {
        out << (r > 0 ? ", " : "") << "{\"slotCount\": " << racks[r].slotCount << ", \"cells\": [";
        // The view is stored slot by slot but written row by row, so the indices swap: a rack with
        // 3 slots gives two arrays of three cells.
        for (int row = 0; row < 2; ++row) {
            out << (row > 0 ? ", " : "") << "[";
            for (std::size_t slot = 0; slot < racks[r].slots.size(); ++slot) {
                // A pointer that is not in the amplifier list also ends up as null, so JSON does
                // not separate it from an empty place as the text report does.
                const AmpPlace p = placeOf(conf, racks[r].slots[slot][static_cast<std::size_t>(row)]);
                out << (slot > 0 ? ", " : "") << (p.index >= 0 ? std::to_string(p.index) : "null");
            }
            out << "]";
        }
        out << "]}";
    }
    out << "]";
    // Counts from 0 with -1 for none, unlike the text report. It is the place in the model's list,
    // where empty places count: if place 0 is empty and place 1 selected, this is 1 although that
    // controller comes first in the "controllers" array.
    int selected = -1;
    for (int i = 0; i < 3; ++i)
        if (conf.controllers[i] != nullptr && conf.controllers[i] == conf.getSelectedController())
            selected = i;
    out << ", \"selectedController\": " << selected;
    out << ", \"controllers\": [";
    // Empty places are skipped, so the comma has to depend on what has been written and not on the
    // position; otherwise an empty first place would leave a comma at the start of the array.
    bool first = true;
    for (const Controller* c : conf.controllers) {
        if (c == nullptr)
            continue;
        out << (first ? "" : ",") << "\n      {\"controllerIndex\": " << c->index << ", \"channels\": [";
        first = false;
        for (std::size_t k = 0; k < c->channels.size(); ++k) {
            out << (k > 0 ? "," : "") << "\n        ";
            printChannelJson(out, *c->channels[k]);
        }
        out << "]}";
    }
    // Closes the controller array and the configuration's object. There is no comma or line end,
    // as the caller's loop places those.
    out << "]}";
}

} // namespace

// Makes the channel writer, which is local to this source, available to other code, so that a
// single channel has the same members as in the project's JSON.
void printControllerChannelJson(const Channel& channel, std::ostream& out) { printChannelJson(out, channel); }

// The area, speaker and configuration lists are dereferenced without a check, so the venue must
// have all three, even if they are empty.
void printProject(const Venue& venue, std::ostream& out)
{
    AudAreas& areas = *venue.audAreas;
    out << "project: " << venue.projectName << '\n';
    out << "kind: " << (venue.is2D ? "2D" : "3D") << '\n';
    // Only states the setting; the labels below stay in metres and degrees Celsius in either case.
    out << "units: " << (SiToImperialConst::siUnits ? "SI (m, kg, degC)" : "imperial (ft, lb, degF)") << '\n';
    out << "ear heights: standing " << number(AudienceArea::standingEarHeight) << " m, seated "
        << number(AudienceArea::sittingEarHeight) << " m\n";
    out << "audience areas: " << areas.size() << '\n';
    for (int i = 0; i < areas.size(); ++i) {
        AudienceArea& a = *areas.at(i);
        // The kind decides which geometry is printed: a simple area has a position, sizes and a
        // rotation, any other its list of corners.
        const bool rect = a.kind() == AudienceArea::Kind::simple;
        out << "  " << i + 1 << ". \"" << a.getName() << "\" " << (rect ? "rectangle" : "polygon") << ", colour "
            << hexColor(a.getColor()) << ", " << (a.getEnabled() ? "enabled" : "disabled") << ", ear plane "
            << earPlaneName(a.earPlaneType) << " (offset " << number(a.earPlaneOffset) << " m"
            << (a.getNoEarHightPlane() ? ", the area itself" : "") << "), SPL results " << resultCount(a) << '\n';
        if (rect) {
            out << "     at x " << number(a.getX()) << ", y " << number(a.getY()) << ", z " << number(a.getZ())
                << "; length " << number(a.getLength()) << ", width " << number(a.getWidth()) << ", height "
                << number(a.getHeight()) << ", rotation " << number(a.getRotAngle()) << " deg\n";
        } else {
            out << "     corners:";
            for (int k = 0; k < a.pointsSize(); ++k) {
                CAAPoint* p = a.pointAt(k);
                out << " (" << number(p->getX()) << ", " << number(p->getY()) << ", " << number(p->getZ()) << ")";
            }
            out << '\n';
        }
    }
    const MeteoData& m = venue.meteoData;
    out << "meteorological data: " << (m.getEnabled() ? "enabled" : "disabled") << ", temperature "
        << number(m.getTemperature()) << " degC, relative humidity " << number(m.getRelHumidity())
        << " %, static pressure " << number(m.getStaticPres()) << " kPa, climate " << m.getPreDefCustSetting()
        << '\n';
    out << "memories:";
    // The letter follows from the index, 0 giving 'A' and 2 giving 'C'; the last memory ends the
    // line instead of adding a comma.
    for (int i = 0; i < 3; ++i)
        out << ' ' << static_cast<char>('A' + i) << (venue.memories.hasData(i) ? " filled" : " empty") << " \""
            << venue.memories.getNote(i) << "\"" << (i < 2 ? "," : "\n");
    out << "speaker groups: " << venue.speakers->size() << '\n';
    for (int i = 0; i < venue.speakers->size(); ++i) {
        SpeakerGroup& g = *venue.speakers->at(i);
        out << "  " << i + 1 << ". " << g.getClassType() << " \"" << g.getName() << "\" at (" << number(g.getX())
            << ", " << number(g.getY()) << ", " << number(g.getTopZ()) << "), rotation " << number(report::groupAngle(g.getRotation()))
            << " deg, tilt " << number(report::groupAngle(g.getTilt())) << " deg, " << g.cabinetsSize() << " cabinets, patch configuration ";
        // A negative index means that the group's configuration is not in the venue's list;
        // otherwise 1 is added to match the numbers printed by printPatchConfs.
        const int conf = venue.patchConfs->getIndexOf(g.patchConf);
        if (conf >= 0)
            out << conf + 1 << '\n';
        else
            out << "none\n";
    }
    printPatchConfs(venue, out);
}

// Ends the project's text and can also be called alone, so it writes its own heading with the
// count.
void printPatchConfs(const Venue& venue, std::ostream& out)
{
    PatchConfs& confs = *venue.patchConfs;
    out << "patch configurations: " << confs.size() << '\n';
    for (int i = 0; i < confs.size(); ++i)
        printPatchConf(venue, *confs.at(i), i, out);
}

void printProjectJson(const Venue& venue, std::ostream& out, report::JsonPlace place)
{
    AudAreas& areas = *venue.audAreas;
    out << "{\n";
    // Only a document of its own carries the head members. As a nested value the object starts
    // directly with "projectName", and the head's comma has to go with it.
    if (place == report::JsonPlace::topLevel)
        out << "  " << report::jsonHead() << ",\n";
    out << "  \"projectName\": " << jsonString(venue.projectName) << ",\n";
    out << "  \"is2D\": " << (venue.is2D ? "true" : "false") << ",\n";
    out << "  \"siUnits\": " << (SiToImperialConst::siUnits ? "true" : "false") << ",\n";
    out << "  \"standingEarHeight\": " << number(AudienceArea::standingEarHeight) << ",\n";
    out << "  \"sittingEarHeight\": " << number(AudienceArea::sittingEarHeight) << ",\n";
    out << "  \"audAreas\": [";
    for (int i = 0; i < areas.size(); ++i) {
        AudienceArea& a = *areas.at(i);
        const bool rect = a.kind() == AudienceArea::Kind::simple;
        // The comma comes before each entry but the first, since JSON allows none after the last.
        out << (i > 0 ? "," : "") << "\n    {";
        out << "\"xmlName\": " << jsonString(a.xmlName);
        out << ", \"name\": " << jsonString(a.getName());
        // Written as a decimal number because JSON has no hex notation: 0xFF0000 appears as
        // 16711680.
        out << ", \"color\": " << a.getColor();
        out << ", \"red\": " << number(a.red) << ", \"green\": " << number(a.green) << ", \"blue\": " << number(a.blue);
        out << ", \"enabled\": " << (a.getEnabled() ? "true" : "false");
        out << ", \"earPlaneType\": " << a.earPlaneType;
        out << ", \"earPlaneOffset\": " << number(a.earPlaneOffset);
        out << ", \"noEarHightPlane\": " << (a.getNoEarHightPlane() ? "true" : "false");
        out << ", \"splResults\": " << resultCount(a);
        // An area has either the placement members or "points", so a reader can tell the kind by
        // which of them is present.
        if (rect) {
            out << ", \"x\": " << number(a.getX()) << ", \"y\": " << number(a.getY()) << ", \"z\": "
                << number(a.getZ()) << ", \"length\": " << number(a.getLength()) << ", \"width\": "
                << number(a.getWidth()) << ", \"height\": " << number(a.getHeight())
                << ", \"rotAngle\": " << number(a.getRotAngle());
        } else {
            out << ", \"points\": [";
            for (int k = 0; k < a.pointsSize(); ++k) {
                CAAPoint* p = a.pointAt(k);
                out << (k > 0 ? ", " : "") << "{\"x\": " << number(p->getX()) << ", \"y\": " << number(p->getY())
                    << ", \"z\": " << number(p->getZ()) << "}";
            }
            out << "]";
        }
        out << "}";
    }
    // An empty list closes on its own line as "[]". The comma is due in both cases because
    // "meteoData" follows.
    out << (areas.size() > 0 ? "\n  ],\n" : "],\n");
    const MeteoData& m = venue.meteoData;
    out << "  \"meteoData\": {\"enabled\": " << (m.getEnabled() ? "true" : "false")
        << ", \"temperature\": " << number(m.getTemperature()) << ", \"humidity\": " << number(m.getRelHumidity())
        << ", \"pressure\": " << number(m.getStaticPres()) << ", \"setting\": " << m.getPreDefCustSetting()
        << "},\n";
    out << "  \"memories\": {\"filled\": [";
    for (int i = 0; i < 3; ++i)
        out << (i > 0 ? ", " : "") << (venue.memories.hasData(i) ? "true" : "false");
    out << "], \"notes\": [";
    for (int i = 0; i < 3; ++i)
        out << (i > 0 ? ", " : "") << jsonString(venue.memories.getNote(i));
    out << "]},\n";
    out << "  \"groupCount\": " << venue.speakers->size() << ",\n";
    // Each group with its number from 1 and its configuration's number in "patchConfs" (null: none).
    out << "  \"speakerGroups\": [";
    for (int i = 0; i < venue.speakers->size(); ++i) {
        SpeakerGroup& g = *venue.speakers->at(i);
        // Looked up from 0, negative if not found, and written from 1: the first configuration is
        // 1, and null is kept for none.
        const int conf = venue.patchConfs->getIndexOf(g.patchConf);
        out << (i > 0 ? "," : "") << "\n    {\"index\": " << i + 1 << ", \"classType\": " << jsonString(g.getClassType())
            << ", \"name\": " << jsonString(g.getName()) << ", \"x\": " << jsonNumber(g.getX())
            << ", \"y\": " << jsonNumber(g.getY()) << ", \"z\": " << jsonNumber(g.getTopZ())
            << ", \"rotation\": " << jsonNumber(report::groupAngle(g.getRotation())) << ", \"tilt\": " << jsonNumber(report::groupAngle(g.getTilt()))
            << ", \"cabinetsSize\": " << g.cabinetsSize()
            << ", \"patchConfIndex\": " << (conf >= 0 ? std::to_string(conf + 1) : std::string("null")) << "}";
    }
    out << (venue.speakers->size() > 0 ? "\n  ],\n" : "],\n");
    PatchConfs& confs = *venue.patchConfs;
    out << "  \"patchConfs\": [";
    for (int i = 0; i < confs.size(); ++i) {
        out << (i > 0 ? "," : "") << "\n    ";
        printPatchConfJson(venue, *confs.at(i), out);
    }
    // This is the last member, so no comma follows; a member added after it needs one in both
    // branches.
    out << (confs.size() > 0 ? "\n  ]\n" : "]\n");
    out << "}\n";
}
