#pragma once

#include <string>
#include <vector>

// The presenter of the host's patch table: which controller channel feeds which section of which
// cabinet group of the venue's selected patch configuration. Every patch-configuration presenter
// carries one; it keeps no state of its own, so any instance gives the same answers.
//
// A controller channel is one number to the host: controller index x 6 + channel index; a section
// no channel feeds is -7. Sections are 0 (low), 1 (mid) and 2 (high).
class PatchConnectionEntryView {
public:
    PatchConnectionEntryView() = default;
    virtual ~PatchConnectionEntryView() = default;

    // Nothing to do: the host opens the window itself.
    void showConnectionWin();
    // Refused without a configuration and, after the host was told to read the configuration again,
    // for a predefined one; otherwise the host is asked to show the table.
    void showPatchTableWin();
    // Makes channelNumber the feed of the section. A missing selection, a channel, controller,
    // group or section out of range is refused before anything changes.
    void setConnection(int channelNumber, int group, int section);
    // Default filter settings for every channel whose kind of section changed (and feeds one).
    void setDefChannelFilterParams();
    // One entry per cabinet group is appended to each vector; every configuration answers all three
    // sections. Nothing without a selected configuration and speaker group.
    void getConnections(int& cabinets, int& controllers, int& groupSize, std::vector<int>& low,
                        std::vector<int>& mid, std::vector<int>& high);
    // The same with the down-fill cabinets of the mixed arrays and stacks; a two-way configuration
    // puts its second section into high and appends nothing to mid.
    void getConnections(int& cabinets, int& controllers, int& downCabinets, int& groupSize, std::vector<int>& low,
                        std::vector<int>& mid, std::vector<int>& high);
    // The heading line, then one line for every channel that feeds sections of more than one kind.
    // Nothing without a selected configuration.
    void getConflicts(bool& found, std::string& text);
    // Sets the flag and always builds the amplifiers and default connections again. Nothing
    // without a selected configuration.
    void setSinglePatch(bool single);
};
