/*
 * Edits and reports which controller channel feeds which section of each cabinet group in the
 * selected patch configuration. The host numbers the channels in one run, six to a controller:
 * setConnection splits such a number into controller and channel, and feedOf joins the two again
 * for the lists that getConnections fills. The window and connection commands refuse a missing
 * selection with a message, while the other methods return quietly.
 */
#include <entrylogic/PatchConnectionEntryView.h>

#include <entrylogic/Handled.h>

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <hookrelay/CallBacks.h>

namespace {

PatchConf* selectedConf()
{
    return venue != nullptr && venue->patchConfs != nullptr ? venue->patchConfs->selected : nullptr;
}

SpeakerGroup* selectedGroup()
{
    return venue != nullptr && venue->speakers != nullptr ? venue->speakers->selected : nullptr;
}

// The host's number of the channel that feeds the section: controller x 6 + channel, -7 for none.
int feedOf(PatchConf& conf, int group, int section)
{
    // Both start at -1, so a section without a feed gives -1 * 6 - 1 = -7, which no real pair can
    // give. Controller 2 with channel 3 gives 15.
    int controller = -1, channel = -1;
    conf.getChannel2AmpConnection(controller, channel, group, section);
    return controller * 6 + channel;
}

// The down-fill cabinets the table shows beside the main run: those the group's configuration drives
// from a controller of their own.
int downCabinetsOf(SpeakerGroup& group)
{
    return group.patchConf != nullptr ? group.patchConf->ownControllerDownRun() : 0;
}

} // namespace

void PatchConnectionEntryView::showConnectionWin() {}

void PatchConnectionEntryView::showPatchTableWin()
{
    handled([&] {
        PatchConf* conf = selectedConf();
        if (conf == nullptr)
            throw UserInputE("Attempting to set properties of a patch configuration while no patch configuration is selected.",
                             "No patch configuration is selected.");
        // The call fills all seven values, but only predefined decides anything here.
        bool predefined = false, modified = false, autoCurvature = false;
        std::string name;
        char type = 0, curvature = 0;
        int modNo = 0;
        conf->getConfiguration(predefined, name, modified, type, modNo, autoCurvature, curvature);
        if (predefined) {
            // The host's selection display is brought up to date before the refusal, since the
            // throw ends the command.
            if (callBacks != nullptr)
                callBacks->patchConfCallBacks.updatePatchConfSel();
            throw UserInputE("Attempting to change the connections for a predefined patch configuration.",
                             "The connections can not be changed for a predefined patch configuration.");
        }
        if (callBacks != nullptr)
            callBacks->patchConfCallBacks.patchConnectionCallBacks.updateConnectionWin();
    });
}

void PatchConnectionEntryView::setConnection(int channelNumber, int group, int section)
{
    handled([&] {
        int channel = channelNumber;
        int controller = 0;
        // Takes off one controller's six channels at a time: 14 becomes 8, then 2, with controller
        // 2. A negative number skips the loop and is refused by the channel test below.
        while (channel > 5) {
            channel -= 6;
            ++controller;
        }
        PatchConf* conf = selectedConf();
        if (conf == nullptr)
            throw UserInputE("Atempting to set proprieties of a controller while no speaker array is selected.",
                             "No speaker array is selected.");
        // A controller must be selected even though the one written to comes from channelNumber
        // and may be another.
        if (conf->getSelectedController() == nullptr)
            throw UserInputE("Atempting to set proprieties of controller while no controller is selected.",
                             "No controller is selected.");
        if (channel < 0 || channel > 5)
            throw UserInputE("", "Channel number out of boundaries.");
        // With two controllers the highest number accepted is 11; 12 splits into controller 2,
        // channel 0 and is refused here.
        if (controller < 0 || controller > conf->getCtrlNo() - 1)
            throw UserInputE("", "Controller no out of boundaries.");
        // The configuration writes into its groups' records unchecked: the host's numbers stop here.
        if (group < 0 || group > conf->getAmpsModsGrpsNo() - 1)
            throw UserInputE("", "Cabinet group out of boundaries.");
        // Section 0 is low. In a two-way configuration 1 is high, otherwise 1 is mid and 2 is
        // high, as getConnections reads them.
        if (section < 0 || section > 2)
            throw UserInputE("", "Section number out of boundaries.");
        conf->setChannel2AmpConnection(controller, channel, group, section);
    });
}

void PatchConnectionEntryView::setDefChannelFilterParams()
{
    PatchConf* conf = selectedConf();
    if (conf == nullptr)
        return;
    for (int i = 0; i < conf->getCtrlNo(); ++i)
        for (int j = 0; j < 6; ++j) {
            const char now = conf->getChannelConnSectType(i, j);
            // Only a channel whose stored parameters belong to another section type gets the
            // defaults, so matching channels keep their settings. A channel of type '0' is left
            // alone even when the two differ.
            if (now != conf->getChannelSectTypeParams(i, j) && now != '0')
                conf->setDefChannelHLFParams(i, j);
        }
}

void PatchConnectionEntryView::getConnections(int& cabinets, int& controllers, int& groupSize, std::vector<int>& low,
                                              std::vector<int>& mid, std::vector<int>& high)
{
    PatchConf* conf = selectedConf();
    SpeakerGroup* speakerGroup = selectedGroup();
    // Both selections are needed. Without them the caller's numbers and lists stay untouched, so
    // they should be initialised before the call.
    if (conf == nullptr || speakerGroup == nullptr)
        return;
    controllers = conf->getCtrlNo();
    cabinets = speakerGroup->getCabinetsNo();
    groupSize = conf->getGroupSize();
    const int groups = conf->getAmpsModsGrpsNo();
    for (int g = 0; g < groups; ++g) {
        // The lists are appended to, not cleared: they must come in empty for entry g to belong to
        // group g.
        low.push_back(feedOf(*conf, g, 0));
        mid.push_back(feedOf(*conf, g, 1));
        high.push_back(feedOf(*conf, g, 2));
    }
}

void PatchConnectionEntryView::getConnections(int& cabinets, int& controllers, int& downCabinets, int& groupSize,
                                              std::vector<int>& low, std::vector<int>& mid, std::vector<int>& high)
{
    PatchConf* conf = selectedConf();
    SpeakerGroup* speakerGroup = selectedGroup();
    if (conf == nullptr || speakerGroup == nullptr)
        return;
    controllers = conf->getCtrlNo();
    groupSize = conf->getGroupSize();
    cabinets = speakerGroup->getCabinetsNo();
    downCabinets = downCabinetsOf(*speakerGroup);
    // With two channels per group, section 1 feeds the high list and mid gets no entries. The host
    // therefore cannot expect the three lists to be equally long.
    const bool twoWay = conf->getChannelCount() == 2;
    const int groups = conf->getAmpsModsGrpsNo();
    for (int g = 0; g < groups; ++g) {
        low.push_back(feedOf(*conf, g, 0));
        if (twoWay) {
            high.push_back(feedOf(*conf, g, 1));
        } else {
            mid.push_back(feedOf(*conf, g, 1));
            high.push_back(feedOf(*conf, g, 2));
        }
    }
}

void PatchConnectionEntryView::getConflicts(bool& found, std::string& text)
{
    PatchConf* conf = selectedConf();
    if (conf == nullptr)
        return;
    found = false;
    // The heading is written even when no conflict follows, so the caller has to go by found and
    // not by whether the text is empty.
    text = "Following conflicts have been detected:\n";
    const int controllers = conf->getCtrlNo();
    for (int i = 0; i < controllers; ++i)
        for (int j = 0; j < 6; ++j) {
            // The type 'a' is the one reported as a channel that feeds more than one type of
            // section.
            if (conf->getChannelConnSectType(i, j) != 'a')
                continue;
            text += "  - channel " + std::to_string(j + 1);
            // The controller is named only when there are several. Indices are shown from 1: i =
            // 1, j = 2 reads "channel 3 from controller 2".
            if (controllers > 1)
                text += " from controller " + std::to_string(i + 1);
            text += " is connected to more than one type of section\n";
            found = true;
        }
}

void PatchConnectionEntryView::setSinglePatch(bool single)
{
    PatchConf* conf = selectedConf();
    if (conf == nullptr)
        return;
    // The order counts: the mode is in place before the amps are made, and the default controller
    // connections come last, once those amps exist.
    conf->singlePatchMode = single;
    conf->crateAndConnectAmps();
    conf->makeDefaultCtrlConnection();
}
