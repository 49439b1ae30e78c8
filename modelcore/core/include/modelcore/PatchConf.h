#pragma once

#include <modelcore/Amplifier.h>

#include <libxml/tree.h>

#include <array>
#include <string>
#include <vector>

class Controller;
class SectionedCabinet;
class SpeakerGroup;

// Which predefined configuration is meant.
struct DefConfChoice {
    bool autoModNo = true;
    int modNo = -1;
    int cabinetsNo = -1;
    bool autoCurvature = true;
    // 'A' means automatic.
    char curvature = 'C';
    // 'N' is the default type.
    char type = 'N';
};

// One amplifier rack of a configuration as the diagrams and reports show it: per slot, the
// amplifiers of its two rows (the two channels of a unit), null where a place is empty.
struct AmpRackView {
    int slotCount = 0;
    std::vector<std::array<Amplifier*, 2>> slots;
};

// One cabinet group of a configuration: its amplifiers by way (LF, MF, HF or LF, HF) and the
// cabinets they feed, null for an empty place.
struct AmpGroupView {
    std::vector<Amplifier*> amps;
    std::vector<SectionedCabinet*> cabinets;
};

// The patch configuration of one speaker group: how its cabinets are wired to amplifiers, how
// the amplifiers are fed by controller channels, and the level that drives the controllers.
// The abstract base of the patch-configuration class of each array and stack type.
class PatchConf {
public:
    // Rows of Plenaro36CenterFreqTable of the latest calcTransFunc; every filter of every channel
    // holds their addresses, so they come first and live as long as the configuration.
    int lastFreqIndex = 0;
    int firstFreqIndex = 0;
    // Controllers 1, 2 and 3, owned; controller 1 always exists, 3 only with 2.
    Controller* controllers[3] = {nullptr, nullptr, nullptr};
    std::vector<Amplifier> amplifiers;
    Controller* selectedController = nullptr;
    bool modified = false;
    bool patchDiagramChanged = false;
    int ampsModsGrpsNo = 0;
    bool defaultConfiguration = false;
    bool singlePatchMode = false;
    DefConfChoice loadedDefConf;
    DefConfChoice requestedDefConf;
    std::string userConfName;
    bool autoConnections = false;
    int inputLevelChoice = 0;
    // dB, accepted from -100 to +20.
    double userDefinedInputLevel = 0.0;
    // The speaker group whose input level this configuration follows; not owned.
    SpeakerGroup* inputLevelLink = nullptr;

    // Controller 1 exists afterwards.
    PatchConf();
    virtual ~PatchConf();
    PatchConf(const PatchConf&) = delete;
    PatchConf& operator=(const PatchConf&) = delete;

    virtual std::string getClassType() = 0;
    // Cabinets per amplifier group.
    virtual int getGroupSize() = 0;
    virtual int getChannelCount() { return 3; }
    virtual int getAmpsModsGrpsNo() { return ampsModsGrpsNo; }
    virtual void crateAndConnectAmps() = 0;
    virtual void makeDefaultCtrlConnection() = 0;
    virtual void getConfiguration(bool& isDefault, std::string& name, bool& isModified, char& type, int& modNo,
                                  bool& autoCurvature, char& curvature);
    // What feeds one of the three connections of an amplifier group (-1, -1 when nothing).
    virtual void setChannel2AmpConnection(int controller, int channel, int group, int connection) = 0;
    virtual void getChannel2AmpConnection(int& controller, int& channel, int group, int connection) = 0;
    // Amplifier record `amplifier` fed by that channel.
    virtual void setChannel2AmpConnection(int controller, int channel, int amplifier) = 0;
    virtual void delChannel2AmpConnection(int group, int connection) = 0;
    virtual void setDefChannelHLFParams(int controller, int channel) = 0;
    // The kind of section the channel feeds: 'l', 'm', 'h', '0' none, 'a' more than one, 'u' unknown.
    virtual char getChannelConnSectType(int controller, int channel) = 0;
    // The kind of section the channel's filters were last set for, the same letters.
    virtual char getChannelSectTypeParams(int controller, int channel) = 0;
    virtual std::string getPtchConfName() = 0;
    virtual bool isDefaultConfiguration() { return defaultConfiguration; }
    // The controllers' input level, dB.
    virtual double getCtrlInputLevel() = 0;
    // The same level as a channel gain, dB; every channel adds it.
    virtual double getCtrlInputLevelAsChGain() = 0;
    // Any settings change makes the configuration user-defined and modified.
    virtual void setIsModified();
    virtual xmlNode* createFullXmlNode() = 0;
    // The configuration's element in the project file, owned by the caller.
    virtual xmlNode* createXmlNode() = 0;
    // Always 0; the collection ignores it.
    virtual int loadFromXml(xmlNode* node) = 0;
    // Appends the controllers and the amplifier connections to node.
    virtual void storeCtrlAndConSetInXmlNode(xmlNode* node) = 0;
    // False, with nothing changed, when node has no children.
    virtual bool restoreCtrlAndConSetFromXmlNode(xmlNode* node) = 0;
    virtual void loadDefaultConfIfNecesary(bool force) = 0;
    // What the presenters, the drawings and the host ask of any configuration, which the layouts
    // answer: how many groups it serves, the second of two small groups sharing it (null without
    // one), and the down run a controller of its own drives beside the main run (0 without one).
    virtual int getSpeakerGroupsNo() const { return 0; }
    virtual SpeakerGroup* getSecondSpeakerGroup() const { return nullptr; }
    virtual int ownControllerDownRun() const { return 0; }
    // The racks in order, and every cabinet group the layout has (those in use first); none for a
    // configuration without racks.
    virtual std::vector<AmpRackView> ampRackViews() { return {}; }
    virtual std::vector<AmpGroupView> ampGroupViews() { return {}; }

    // 1 to 3 controllers; another n changes no controller. Warns when the count drops, and when the
    // selected controller goes the selection moves to the last one left.
    void setCtrlNo(int n);
    int getCtrlNo() const;
    void selectController(int i);
    Controller* getSelectedController() const { return selectedController; }
    // Every channel of every controller computes its transfer function over rows first..last.
    void calcTransFunc(int first, int last);
    void reloadDefaultConf();
    void setDefaultConf(char type, int modNo);
    void setDefaultConfType(char type);
    void setDefaultConfModNo(int modNo);
    void setDefaultConfCurvature(char c);
    void copySelDefaultToUserDefined();
    bool getAutoConnections() const { return autoConnections; }
    void setInputLevelChoice(int c);
    int getInputLevelChoice() const { return inputLevelChoice; }
    void setUserDefinedInputLevel(double level);
    double getUserDefinedInputLevel() const { return userDefinedInputLevel; }
    // A copied group's input level: the choice and the user-defined level of `from`.
    void takeInputLevelOf(const PatchConf& from)
    {
        setInputLevelChoice(from.inputLevelChoice);
        setUserDefinedInputLevel(from.userDefinedInputLevel);
    }
    void setInputLevelLink(SpeakerGroup* group) { inputLevelLink = group; }
    SpeakerGroup* getInputLevelLink() const { return inputLevelLink; }

protected:
    // The controllers of a stored controller and connection set, from its "Controllers" element:
    // the count becomes "ControllerNo" + countOffset (left as it is with keepCount), then every
    // "Controller" child loads into the controller its "controllerIndex" names. Indexes from 0 to
    // indexLimit - 1 must name a present controller; others are passed over with skipOthers and
    // refused without. Everything is checked before anything changes: a count outside 1..3, a missing
    // or unreadable attribute, an index naming no present controller or a bad channel inside throws
    // ProjectLoadE naming the element and the attribute.
    void restoreControllersFromXml(xmlNode* controllersElement, int countOffset, bool keepCount, int indexLimit,
                                   bool skipOthers);

private:
    // Deletes the controller in slot after disconnecting everything fed by it; true when it was
    // the selected one (the selection is then null until the caller moves it).
    bool removeController(int slot);
    void ensureController(int slot, bool selectIfNew);
    void refreshPatchViews();
};
