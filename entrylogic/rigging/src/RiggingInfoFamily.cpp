/*
 * The parts of a rigging presenter that need no template live here, driven by the
 * RiggingPresenterType row they are given. A presenter finds the selected group, refuses bad input
 * by exception, turns the group's values into texts with readCommon, or writes a description file
 * and starts the detail program on it. The functions share the global venue, settings and
 * callBacks. selectedGroup is the one that tolerates a missing venue; the others dereference these
 * globals at once.
 */
#include <entrylogic/RiggingInfoFamily.h>

#include <modelcore/Cabinet.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/AtomicFile.h>
#include <basetools/RecoverableException.h>
#include <basetools/Rounding.h>
#include <desktop/MessageBox.h>
#include <desktop/ProcessStart.h>
#include <hookrelay/CallBacks.h>
#include <prefstore/Settings.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

// The value takes the place of the whole placeholder, cut to the placeholder's length but never
// padded. "%%VenueName%%" has 13 characters, so "A venue name longer than thirteen" becomes "A
// venue name ". A missing placeholder throws before the text is changed.
void RiggingAdvString::replaceFirst(std::string placeholder, const std::string& value)
{
    const std::size_t at = find(placeholder);
    if (at == npos)
        throw std::out_of_range("RiggingAdvString::replaceFirst: \"" + placeholder + "\" does not occur");
    replace(at, placeholder.size(), value, 0, std::min(placeholder.size(), value.size()));
}

namespace rigging_family {

namespace {

// The description file's lines 1 to 30 but line 3, the type's code, which goes between them.
constexpr const char* mainTemplateHead = "%%VenueName%%\n-3.00000000000000E+0000\n";
constexpr const char* mainTemplateTail =
    "\n%%ArrayHeight%%\n16\n%%CabNo%%\n0\n%%MaxHeight%%\n%%MinTrim%%\n"
    " 6.00000000000000E+0001\n 0.00000000000000E+0000\n 2.00000000000000E+0001\n 4.00000000000000E+0000\n"
    " 0.00000000000000E+0000\n 0.00000000000000E+0000\n 0.00000000000000E+0000\n 8.00000000000000E+0001\n"
    " 0.00000000000000E+0000\n 3.00000000000000E+0000\n 8.00000000000000E+0001\n 1.80000000000000E+0000\n"
    " 1.40000000000000E+0000\n 1.40000000000000E+0000\nFALSE\nFRONT\n1\n0\n1\nTRUE\n 5.50000000000000E+0002\n";
// One splay-angle slot: its angle, then its splay-angle index.
constexpr const char* blockTemplate = "%%AtcutalSplayAng%%\n%%SplayAngIndex%%\n";
// Forty slots of two lines after the 30 head lines make the 110 lines of every file.
constexpr int slotCount = 40;
// Twelve cabinets still pass; the thirteenth is refused. The warning in refuseLowCostFrame spells
// the number out, so the two have to change together.
constexpr int lowCostFrameCabinets = 12;

std::string errnoText(int error) { return std::strerror(error); }

} // namespace

// Null stands for no venue, no speakers or no selection alike.
SpeakerGroup* selectedGroup()
{
    return venue != nullptr && venue->speakers != nullptr ? venue->speakers->selected : nullptr;
}

// Needs a venue with speakers, which a non-null selectedGroup has already shown.
int selectedIndex() { return venue->speakers->getSelectedIndex(); }

bool is2DProject() { return venue->is2D; }

// Never returns. The second text is the one what() gives, as the description test reads it.
void refuseNoSelection(const RiggingPresenterType& row)
{
    if (row.wording == GuardWording::stack)
        throw UserInputE("Atempting to set proprieties of a speaker Stack while no speaker Stack is selected.",
                         "No speaker Stack is selected.");
    throw UserInputE("Atempting to set proprieties of a speaker array while no speaker array is selected.",
                     "No speaker array is selected.");
}

// Never returns either; it is for a group that is selected but is not of the presenter's type.
void refuseWrongType(const RiggingPresenterType& row)
{
    if (row.wording == GuardWording::stack)
        throw UserInputE(
            "Atempting to set proprieties of a speaker Stack while the wrong type of speaker Stack is selected.",
            "The wrong type of speaker Stack is selected.");
    throw UserInputE(
        "Atempting to set proprieties of a speaker array while the wrong type of speaker array is selected.",
        "The wrong type of speaker array is selected.");
}

// Callers count on the throw: horizontalForceOf would go on to its multiplication with a refused
// index.
void refuseValue(const char* text) { throw UserInputE("", text); }

void checkGridType(const RiggingPresenterType& row, char type)
{
    const std::string accepted = row.gridTypes;
    if (type != '\0' && accepted.find(type) != std::string::npos)
        return;
    refuseValue(accepted == "ncl" ? "Invalid value. Only 'n', 'c', or 'l' are accepted."
                                  : "Invalid value. Only 'n' or 'c' are accepted.");
}

void checkPosition(char position)
{
    if (position != 'r' && position != 'f')
        refuseValue("Invalid value. Only 'r' or 'f' are accepted.");
}

void checkPickPoints(int count)
{
    if (count != 1 && count != 2)
        refuseValue("Invalid value. Only 1 or 2 are accepted.");
}

// True means refused. It does not throw as the other checks do: the user has had the warning and
// both callbacks have run, so the caller has only to leave the frame as it was. Types other than
// 'l' pass at any size.
bool refuseLowCostFrame(char type, const SpeakerGroup& group)
{
    if (type != 'l' || group.cabinetsSize() <= lowCostFrameCabinets)
        return false;
    MessageBoxA(nullptr,
                "An array using the low cost frame can support up to 12 cabinets. You must reduce the number of "
                "cabinets before you can use this frame.",
                "Warning", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    callBacks->riggingInfoCallBacks.updateFrame();
    callBacks->riggingInfoCallBacks.updateRiggingInfoDrawing();
    return true;
}

int horizontalForceOf(int index)
{
    // A negative force would widen the safety region; the largest index keeps the force an int.
    if (index < -2 || index > (INT_MAX - 100) / 50)
        refuseValue("Invalid value. The horizontal force can not be negative.");
    // Index -2 gives 0, index 0 gives 100 and index 3 gives 250. The range is tested first because
    // the sum itself could overflow; the largest index, 42949670, gives 2147483600.
    return 100 + 50 * index;
}

// rotation and y may be null and are then skipped; every other pointer in out has to be set. The
// mass comes from the caller, whereas the loads are read from the group. Tilt and lower cabinet
// angle are shown with their sign turned.
void readCommon(const RiggingPresenterType& row, SpeakerArray& group, const splaytables::SplayTableView& table,
                double mass, RiggingOutputs& out)
{
    NumVal2Str text;
    *out.tilt = text.convAng2Str(-group.getTilt());
    if (out.rotation != nullptr)
        *out.rotation = text.convAng2Str(group.getRotation());
    *out.x = text.convDist2Str(group.getX());
    if (out.y != nullptr)
        *out.y = text.convDist2Str(group.getY());
    *out.z = text.convDist2Str(group.getZ());
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
    // The call fills all six limits, but only the two heights are used.
    group.getSpkBoundaries(xMin, xMax, yMin, yMax, zMin, zMax);
    *out.highestPoint = text.convDist2Str(zMax);
    *out.lowestPoint = text.convDist2Str(zMin);
    *out.lowerCabAngle = text.convAng2Str(-group.getLowerCabBottomFaceAngle());
    const int count = group.cabinetsSize();
    for (int i = 0; i < count; ++i) {
        Cabinet* cabinet = group.cabinetAt(i);
        const int index = cabinet->getSplayAngleIndex();
        // Guards the two uses of table.rows[index] below, for negative indexes as well as for
        // those past the end.
        const bool inTable = index >= 0 && static_cast<std::size_t>(index) < table.rows.size();
        // A cabinet whose index lies outside its type's table names its angle itself.
        if (row.splayLabels == SplayLabels::cabinetOwn || !inTable)
            out.splayAngles->emplace_back(cabinet->getSplayAngleLit(-1));
        else if (row.splayLabels == SplayLabels::firstAsAngle && i == 0)
            out.splayAngles->push_back(text.convAng2Str(table.rows[index].value - group.getTilt()));
        else
            out.splayAngles->emplace_back(table.rows[index].label);
    }
    *out.safetyLevel = group.getSafetyLavel();
    *out.mass = text.convWeight2Str(mass);
    *out.rearPickPointLoad = text.convWeight2Str(group.getGridRearPickPointVal());
    *out.frontPickPointLoad = text.convWeight2Str(group.getGridFrontPickPointVal());
}

std::string descriptionText(const RiggingPresenterType& row, SpeakerGroup& group, const std::string& venueName)
{
    RiggingAdvString description = (std::string(mainTemplateHead) + row.modelCode + mainTemplateTail).c_str();
    NumVal2Str text;
    // Rounds the turned tilt to quarter degrees: -3.1 gives 12.4, then 12, then 3.0, and 2.2 gives
    // -8.8, then -9, then -2.25.
    const double tiltSlot = doubleRound(-group.getTilt() * 4.0, 0) * 0.25;
    // Entry 0 stands for the first cabinet, with the tilt as its angle and 0 as its index, so the
    // loop starts at 1 and angles.size() equals the number of cabinets for any group that has one.
    std::vector<std::string> angles{text.convAng2Str(tiltSlot)};
    std::vector<int> indexes{0};
    for (int k = 1; k < group.cabinetsSize(); ++k) {
        Cabinet* cabinet = group.cabinetAt(k);
        std::ostringstream angle;
        angle << cabinet->getRealSplayAngle();
        angles.push_back(angle.str());
        indexes.push_back(cabinet->getSplayAngleIndex());
    }
    description.replaceFirst("%%ArrayHeight%%", text.convDist2Str(group.getZ()));
    description.replaceFirst("%%CabNo%%", std::to_string(angles.size()));
    description.replaceFirst("%%MaxHeight%%", text.convDist2Str(group.getMaxHeight()));
    description.replaceFirst("%%MinTrim%%", text.convDist2Str(group.getMinHeight()));
    // Last, so that a name holding another placeholder captures no later value.
    description.replaceFirst("%%VenueName%%", venueName);
    for (int k = 0; k < slotCount; ++k) {
        // A fresh copy for each slot, since replaceFirst uses the placeholders up. With three
        // cabinets, slots 0 to 2 are filled and slots 3 to 39 hold "0" twice.
        RiggingAdvString block = blockTemplate;
        const bool filled = static_cast<std::size_t>(k) < angles.size();
        block.replaceFirst("%%AtcutalSplayAng%%", filled ? angles[k] : "0");
        block.replaceFirst("%%SplayAngIndex%%", filled ? std::to_string(indexes[k]) : "0");
        description += block;
    }
    return description;
}

void writeDescriptionAndStart(const RiggingPresenterType& row, SpeakerGroup& group)
{
    const std::string name = venue->projectName;
    const std::string description = descriptionText(row, group, name);
    const std::string path = settings->tempDir + "/" + name + ".tmp";
    // The temporary folder may be shared: the file is made anew beside the target, private, and
    // renamed over it, so that a planted link is replaced, never followed, and the program never reads
    // half a file.
    try {
        AtomicFileWriter writer(path, 0600, LinkAtTarget::replaced);
        // The umask can take bits from a mode given at creation but does not touch fchmod, so this
        // fixes the mode at exactly 0600 before any text is written.
        if (::fchmod(writer.fd(), 0600) != 0)
            throw FileWriteE(path, "creating \"" + writer.tempPath() + "\"", errno);
        writer.write(description);
        // The commit has to come before the start, as the program opens the path as soon as it
        // runs. A failed write leaves by the handler below, so nothing is started on it.
        writer.commit();
    } catch (const FileWriteE& e) {
        throw UserInputE(e.what(), "The rigging description \"" + path + "\" could not be written: " +
                                       e.reason() + ".");
    }
    const std::string& program = settings->detailProgram;
    // The list holds the program itself as its first argument and the path as its second. A
    // negative result is a negated errno value, hence -started in the message.
    const int started = startDetached(program, {program, path});
    if (started < 0)
        throw UserInputE("posix_spawn of \"" + program + "\" failed",
                         "The rigging detail program \"" + program + "\" could not be started: " +
                             errnoText(-started) + ".");
}

} // namespace rigging_family
