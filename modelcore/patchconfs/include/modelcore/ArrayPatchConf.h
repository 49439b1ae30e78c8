#pragma once

#include <modelcore/PatchConf.h>

#include <libxml/tree.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

class Amplifier;
class Channel;
class SpeakerGroup;

// The amplifier racks of a type: three racks of 5, 4 and 3 slots feeding groups of three
// amplifiers (LF, MF, HF) and two cabinets, or one rack of 4 slots feeding groups of two
// amplifiers (LF, HF) and four cabinets. A type's class is built on the shape its row names
// (ThreeRackPatchConf.h, OneRackPatchConf.h).
struct RackLayout {
    enum Shape { ThreeRacks, OneRack };
    Shape shape;
    // The cabinet groups the type has.
    int groups;
};

namespace rack_layout {
inline constexpr RackLayout threeRacks{RackLayout::ThreeRacks, 16};
inline constexpr RackLayout oneRack{RackLayout::OneRack, 16};
// The short one-rack types: four groups of four serve their few cabinets.
inline constexpr RackLayout oneRackFourGroups{RackLayout::OneRack, 4};
} // namespace rack_layout

// The crossover corner rows by which a channel's filters tell its section: the low-pass row of
// an LF and of an MF channel, the high-pass row of an HF one.
struct SectionRows {
    int low;
    int mid;
    int high;
};

namespace section_rows {
inline constexpr SectionRows q4n{163, 293, 290};
inline constexpr SectionRows q4nc{171, 296, 296};
} // namespace section_rows

// The messages of the PatchConfigE thrown when no predefined configuration fits: most types
// spell it so, the Q4ND and the Q4NM array and stacks spell it right.
namespace patchconf_texts {
inline constexpr const char* loadFailure =
    "The requested factory default patch configuraion could not be loaded. Please try a different one.";
inline constexpr const char* loadFailureSpelt =
    "The requested factory default patch configuration could not be loaded. Please try a different one.";
} // namespace patchconf_texts

// One patch-configuration type of the family as a row of values: its names, files, level, rack
// layout and the rules by which it completes and names its predefined configurations and
// defines its channels. Each named configuration class holds its row as `typeValues`, written
// with designated initialisers; a field left out keeps the default here (false for a flag).
struct PatchConfType {
    // How the controllers' channels get their factory definitions (setDefChannelHLFParams).
    enum class ChannelDefs {
        // They keep what they have.
        None,
        // The Q4N family: by the cabinets as they stand, the module number of the served cabinets,
        // an unfed or mixed channel taking the neutral definition; the fallback file is asked next.
        ByServedCabinets,
        // The Q4NC types: by the requested selection's cabinet count, each channel with the
        // section it feeds.
        ByRequestedCount,
        // The Q4NM/Q4NMD flown array: one neutral definition for every channel by the group's length.
        OneNeutral,
    };
    // The automatic connection of the three-rack types.
    enum class Wiring {
        // The layout's own: the mixed and one-rack layouts wire their groups themselves, and their
        // rows give no wiring.
        ByLayout,
        // LF from channel 0, MF from 1 and 2, HF from 3, 4 and 5 by the groups' places.
        SixChannels,
        // LF from channel 0, MF from 1, HF from 2 for every group.
        ThreeChannels,
    };

    // The down run of the mixed three-rack types, driven from controller 1.
    struct DownRun {
        // Its predefined configurations.
        const char* preDefFile = nullptr;
        // Its channels' definitions; null: the main run's.
        const char* channelDefFile = nullptr;
        // Whether the channel definitions of controllers 0 and 2 count the main run alone.
        bool mainRunDefCount = false;
    };
    // The alternative configuration of the Q4NC/Q4NCD types, in which controller 0 drives every cabinet.
    struct Alternative {
        const char* preDefFile = nullptr;
        const char* channelDefFile = nullptr;
        const char* nameWord = nullptr;
    };

    // The factory key and the project file's "Type".
    const char* className;
    // The class of group whose level choice 3 may follow.
    const char* linkableGroupClass;
    // The predefined configurations in the settings store.
    const char* preDefFile;
    // dB; the level of input-level choice 2 and the first user-defined level.
    double inputLevel;
    RackLayout rack;
    // The module number of the predefined configuration for that many cabinets, and the
    // curvature letter for the served group's cabinets as they stand (PatchConfRules.h).
    int (*modNo)(int cabinets);
    char (*curvature)(SpeakerGroup* group);
    // The shown name of a loaded predefined configuration, with the type's word in it.
    std::string (*name)(const DefConfChoice& loaded, const char* word);
    const char* nameWord;
    ChannelDefs channelDefs = ChannelDefs::None;
    // The channel definitions asked, and asked next when they lack one; null for none.
    const char* channelDefFile = nullptr;
    const char* fallbackChannelDefFile = nullptr;
    // Null: no channel is told by its filters ('u').
    const SectionRows* sectionRows = nullptr;
    Wiring wiring = Wiring::ByLayout;
    // The group's word in the messages: "array", or "Stack" for the stack types that say so.
    const char* groupWord = "array";
    const char* loadFailure = patchconf_texts::loadFailure;
    // Each group's HF amplifier also feeds the further HF sections of its cabinets.
    bool feedsFurtherHfSections = false;
    // A cabinet learns its amplifiers only with both an LF and an HF section (one-rack).
    bool linksOnlyTwoWayCabinets = false;
    // Way 2 reads as unconnected, though setting it still feeds the HF amplifier (one-rack).
    bool way2ReadsUnconnected = false;
    DownRun downRun = {};
    Alternative alternative = {};
    // The controllers that feed amplifiers, 0 to servedControllers - 1 (a connection to any other is a
    // disconnection), and what a restore adds to a stored "ControllerNo": 0 for the types that store
    // controllers 0 and 1, 1 for those that store every present controller.
    int servedControllers = 2;
    int storedControllerOffset = 0;
    // A channel is handed a definition the files lack, and its loader then keeps its settings
    // (three-rack layouts).
    bool takesMissingDefinition = true;

    // The row gives a down run, an alternative configuration.
    constexpr bool givesDownRun() const
    {
        return downRun.preDefFile != nullptr || downRun.channelDefFile != nullptr || downRun.mainRunDefCount;
    }
    constexpr bool givesAlternative() const
    {
        return alternative.preDefFile != nullptr || alternative.channelDefFile != nullptr ||
               alternative.nameWord != nullptr;
    }
};

// What every array and stack patch configuration shares, built from its type's row; the rack
// shapes and the mixed layouts come below it.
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

    const PatchConfType& patchConfType() const { return type; }

    std::string getClassType() override { return type.className; }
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
    // The module number of the predefined configuration for that many cabinets, by the row's rule.
    virtual int findPatchConfModNo(int cabinets);
    // The curvature letter for the served group's cabinets as they stand, by the row's rule.
    virtual char findDefCurvature();
    int getSpeakerGroupsNo() const override { return static_cast<int>(speakerGroups.size()); }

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
    // `conf` when it is a configuration of the class `className` (a group's own type), else null.
    static ArrayPatchConf* ofClass(PatchConf* conf, const char* className);
    // A new configuration of the class `className` in the venue's list, for a group's init; null
    // where the venue has no list or the class makes no such configuration (one of another kind
    // leaves the list again).
    static ArrayPatchConf* addOfClass(const char* className);
    // A copied group's configuration: `from`'s default configuration by its type and module number,
    // or, for a user-defined one, its connections and channels.
    void takeConfigurationOf(ArrayPatchConf& from);

protected:
    explicit ArrayPatchConf(const PatchConfType& type);

    const PatchConfType& type;

    // The views of a layout's racks, each slot with its two rows.
    template <class Rack, std::size_t N>
    static std::vector<AmpRackView> rackViews(Rack (&racks)[N])
    {
        std::vector<AmpRackView> views;
        for (Rack& r : racks) {
            AmpRackView v{r.slotCount, {}};
            for (int slot = 0; slot < r.slotCount && slot < static_cast<int>(std::size(r.cells[0])); ++slot)
                v.slots.push_back({r.cells[0][slot], r.cells[1][slot]});
            views.push_back(v);
        }
        return views;
    }
    // The views of a layout's cabinet groups.
    template <class Group, std::size_t N>
    static std::vector<AmpGroupView> groupViews(Group (&groups)[N])
    {
        std::vector<AmpGroupView> views;
        for (Group& g : groups)
            views.push_back({{std::begin(g.amps), std::end(g.amps)}, {std::begin(g.cabinets), std::end(g.cabinets)}});
        return views;
    }

    // The amplifier of that way of a cabinet group in use; null for a way the shape does not map
    // or a group that is not in use.
    virtual Amplifier* groupAmplifier(int group, int way) = 0;
    // Whether crateAndConnectAmps has built the amplifiers of the first group.
    virtual bool amplifiersBuilt() const = 0;
    // How many amplifier records crateAndConnectAmps makes in that patch mode for the served
    // cabinets; -1 when unknown (a saved entry's amplifier indexes are then checked as they apply).
    virtual int amplifierRecordsFor(bool singlePatch) const;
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
    // The shown name of the loaded predefined configuration, after the two leading blanks: the
    // row's rule and word.
    virtual std::string predefinedName(const DefaultConfSelection& loaded);

    // 'l', 'm' or 'h' by the channel's crossover corner rows, else 'u'; 'u' without rows.
    char sectionTypeByFilters(int controller, int channel, const SectionRows* rows) const;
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
