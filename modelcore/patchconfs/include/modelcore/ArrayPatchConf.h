#pragma once

#include <modelcore/PatchConf.h>

#include <libxml/tree.h>

#include <string>

class Amplifier;
class Channel;
class SpeakerGroup;

// The shared base of the array and stack patch configurations (shapes and type rules come below it).
class ArrayPatchConf : public PatchConf {
public:
    using DefaultConfSelection = DefConfChoice;

    // The group served; not owned, set by the group when it creates or loads the configuration.
    SpeakerGroup* speakerGroup = nullptr;
    // The groups that use this configuration, in the order they bound themselves; not owned.
    std::vector<SpeakerGroup*> speakerGroups;
    // File of the predefined configurations in the settings store.
    std::string preDefFileName;
    // dB; the level of input-level choice 2.
    double defaultInputLevel = 0.0;
    // Written as the cabinet number of a full configuration node when no group is served.
    int standByCabinetNo = 0;

    ~ArrayPatchConf() override;

    void setChannel2AmpConnection(int controller, int channel, int group, int way) override;
    void getChannel2AmpConnection(int& controller, int& channel, int group, int way) override;
    void setChannel2AmpConnection(int controller, int channel, int amplifier) override;
    void delChannel2AmpConnection(int group, int way) override;
    char getChannelConnSectType(int controller, int channel) override;
    std::string getPtchConfName() override;
    double getCtrlInputLevel() override;
    double getCtrlInputLevelAsChGain() override;
    xmlNode* createFullXmlNode() override;
    xmlNode* createXmlNode() override;
    int loadFromXml(xmlNode* element) override;
    void storeCtrlAndConSetInXmlNode(xmlNode* element) override;
    bool restoreCtrlAndConSetFromXmlNode(xmlNode* element) override;
    // Throws PatchConfigE when the store has no configuration for the request and its fallbacks;
    // the configuration is then as it was, a user-defined one included.
    void loadDefaultConfIfNecesary(bool force) override;
    // The module number of the predefined configuration for that many cabinets.
    virtual int findPatchConfModNo(int cabinets) = 0;
    // The curvature letter for the served group's cabinets as they stand.
    virtual char findDefCurvature() = 0;

    // Keeps the controllers and connections in the settings store under name (replacing an entry
    // of that name) and becomes that clean user-defined configuration. Throws PatchConfigE, with
    // nothing changed, without a served group, a store or a name.
    void saveUserDefinedConf(std::string name);
    // Applies the configuration saved in the settings store under name and becomes that clean
    // user-defined configuration; with no such entry only the name and state change. An entry made
    // for another cabinet count or holding a bad value throws PatchConfigE with nothing changed.
    void setUserDefinedConf(std::string name);
    // A copied group's configuration takes a user-defined one's connections (or makes its own when it
    // connects automatically), its controller count and its channel settings from `from`.
    void takeConnectionsAndChannels(ArrayPatchConf& from);

protected:
    ArrayPatchConf(std::string preDefFile, double inputLevel);

    // The amplifier of that way of a cabinet group in use; null for a way the shape does not map
    // or a group that is not in use.
    virtual Amplifier* groupAmplifier(int group, int way) = 0;
    // Controllers 0 .. n-1 feed amplifiers; a connection to any other is a disconnection.
    virtual int servedControllers() const { return 2; }
    // Whether crateAndConnectAmps has built the amplifiers of the first group.
    virtual bool amplifiersBuilt() const = 0;
    // The class of group whose level choice 3 may follow.
    virtual std::string linkableGroupClass() const = 0;
    // "array", or "Stack" for the stack types that say so.
    virtual std::string groupWord() const { return "array"; }
    // How many amplifier records crateAndConnectAmps makes in that patch mode for the served
    // cabinets; -1 when unknown (a saved entry's amplifier indexes are then checked as they apply).
    virtual int amplifierRecordsFor(bool singlePatch) const;
    // Added to a stored "ControllerNo" to give the controller count a restore makes: 0 for the
    // types that store controllers 0 and 1, 1 for those that store every present controller.
    virtual int storedControllerOffset() const { return 0; }
    // Whether a restore keeps the controller count whatever "ControllerNo" says.
    virtual bool keepsStoredControllerCount() const { return false; }
    // The cabinets the predefined configuration is chosen for: all the served group's.
    virtual int predefinedCabinetCount() const;
    // The loads of a predefined configuration once it is due (the served group is set and the
    // configuration is, or is forced to be, predefined); one file unless a type loads more.
    virtual void loadPredefinedParts(bool force);
    // One predefined load from `file` on a pair of selections: `wanted` is completed for that many
    // cabinets (its module number computed when computeModNo), an unchanged selection only remakes
    // the automatic connection for a new count, otherwise the store is asked, with the fallbacks,
    // and the answer applied; `loaded` then equals `wanted`. Throws PatchConfigE when nothing fits.
    void loadPredefinedPart(bool force, const std::string& file, int cabinets, DefaultConfSelection& wanted,
                            DefaultConfSelection& loaded, bool computeModNo);
    // The attributes a type adds to its project element after the input level, and reads back.
    virtual void writeTypeAttributes(xmlNode*) {}
    virtual void readTypeAttributes(xmlNode*) {}
    // The "CabinetNumber" of a full configuration node: the served group's cabinets, or
    // standByCabinetNo without one.
    virtual int fullNodeCabinetCount() const;
    // The message of the PatchConfigE thrown when no predefined configuration fits.
    virtual std::string loadFailureText() const;
    // The shown name of the loaded predefined configuration, after the two leading blanks.
    virtual std::string predefinedName(const DefaultConfSelection& loaded) = 0;

    // 'l', 'm' or 'h' by the channel's crossover corner rows, else 'u'.
    char sectionTypeByFilters(int controller, int channel, int lowRow, int midRow, int highRow) const;
    // The channel of a present served controller, or null.
    Channel* channelAt(int controller, int channel) const;
    void refreshViews();

private:
    xmlNode* askStore(const std::string& file, const DefaultConfSelection& wanted);
    // Whether a part of the current predefined load has changed the controllers.
    bool partApplied = false;
    void connect(Amplifier* amplifier, Channel* channel);
    void restoreConnections(xmlNode* connections);
    // Every value of a saved entry that a restore would use, checked against this configuration
    // before anything changes; throws ProjectLoadE naming the element and attribute.
    void checkStoredEntry(xmlNode* entry) const;
    // The rule of a "Connection"'s "ControllerIndex" for a file and for the library alike: one of the
    // `present` controllers that this configuration serves; ProjectLoadE otherwise.
    void checkConnectionController(xmlNode* connection, int controller, int present) const;
    // The configuration whose level choice 3 follows; null when there is none to follow.
    PatchConf* levelSource();
    bool inLevelLookup = false;
};
