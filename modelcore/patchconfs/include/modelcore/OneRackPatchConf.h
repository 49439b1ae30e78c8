#pragma once

#include <modelcore/ArrayPatchConf.h>

class SectionedCabinet;

// The patch configurations of one rack of four slots and up to sixteen cabinet groups of two
// amplifiers (LF, HF) feeding up to four cabinets each; two small groups may share one. The types
// of the Q4NM and Q4NMD cabinets, each by its row.
class OneRackPatchConf : public ArrayPatchConf {
public:
    static constexpr int maxGroupCount = 16;

    // The amplifier rack: two rows (the two channels of each unit) of four cells, null where empty.
    class AmpRack {
    public:
        int slotCount;
        Amplifier* cells[2][4];

        explicit AmpRack(int slots);
        // Row 0 or 1; unchecked.
        Amplifier** operator[](int row) { return cells[row]; }
        void clear();
    };

    // The amplifiers of one cabinet group and the cabinets they feed; owns nothing.
    class AmpsCabinetsGroup {
    public:
        Amplifier* amps[2];
        SectionedCabinet* cabinets[4];

        AmpsCabinetsGroup() { clear(); }
        void clear();
        // Each cabinet's LF and HF sections know their amplifier, each amplifier the section it
        // drives in every place (null for an empty place). With bothSectionsOnly a cabinet lacking
        // one of the two sections learns no amplifier.
        void establishConnections(bool bothSectionsOnly = false);
    };

    // A row of the layout gives no wiring, which the layout never reads as it wires its own, and
    // none of what only the three-rack layouts read: their channel rules and fallback definitions,
    // the further HF feed, a kept channel for a missing definition, a down run, an alternative
    // configuration. The registration refuses any other row at compile time.
    static constexpr bool fitsLayout(const PatchConfType& row)
    {
        return row.wiring == PatchConfType::Wiring::ByLayout &&
               (row.channelDefs == PatchConfType::ChannelDefs::None ||
                row.channelDefs == PatchConfType::ChannelDefs::OneNeutral) &&
               row.fallbackChannelDefFile == nullptr && !row.feedsFurtherHfSections && row.takesMissingDefinition &&
               !row.givesDownRun() && !row.givesAlternative();
    }

    // The second group sharing this configuration; null without one; set and cleared by the groups.
    SpeakerGroup* secondSpeakerGroup = nullptr;
    AmpRack ampRacks[1] = {AmpRack(4)};
    AmpsCabinetsGroup ampsCabinetsGroups[maxGroupCount];

    int getGroupSize() override { return singlePatchMode ? 1 : 4; }
    SpeakerGroup* getSecondSpeakerGroup() const override { return secondSpeakerGroup; }
    std::vector<AmpRackView> ampRackViews() override { return rackViews(ampRacks); }
    std::vector<AmpGroupView> ampGroupViews() override { return groupViews(ampsCabinetsGroups); }
    int getChannelCount() override { return 2; }
    // Fours, the short group first; a group each for two groups of at most four cabinets; one
    // cabinet a group in single patch mode. Never more groups than the type has: the cabinets
    // beyond them stay unfed.
    void crateAndConnectAmps() override;
    void makeDefaultCtrlConnection() override { makeOneRackConnection(); }
    // As the base, but way 2 reads as unconnected where the row says so.
    void getChannel2AmpConnection(int& controller, int& channel, int group, int way) override;
    // A type with one neutral channel definition tells a channel's section by the amplifiers it
    // feeds: 'l' for LF ones, 'h' for HF ones (each counted once), 'a' for both, '0' for none; the
    // others recognise no section by the connections ('u').
    char getChannelConnSectType(int controller, int channel) override;
    // By the row's crossover rows; 'u' without them.
    char getChannelSectTypeParams(int controller, int channel) override;
    // With one neutral definition, every channel takes it for the group's length; otherwise the
    // channels keep what they have, as the types come with no channel definitions.
    void setDefChannelHLFParams(int controller, int channel) override;

    // For a pair sharing a user-defined configuration: one half of the first controller's channel
    // list refers to the other half's channels (secondHalf: entries 3-5 to the channels of 0-2, as
    // the second group sets it; else entries 0-2 to those of 3-5). The controller keeps owning all
    // six channels; the list only refers to them.
    void shareChannelHalf(bool secondHalf);
    // As the base; a pair whose saved first controller lists one half's channels twice (a shared
    // half is written once per entry) shares them again, so the pair reopens as it was saved.
    int loadFromXml(xmlNode* element) override;

protected:
    explicit OneRackPatchConf(const PatchConfType& type);

    const int groupCount;

    // Whether two groups share the configuration now: the first of at most four cabinets and a
    // second of one to four.
    bool paired() const;
    int secondCabinets() const;

    Amplifier* groupAmplifier(int group, int way) override;
    bool amplifiersBuilt() const override { return ampsCabinetsGroups[0].amps[0] != nullptr; }
    int amplifierRecordsFor(bool singlePatch) const override;
    // Controller 0 from the bottom group up; a shared pair: LF 1, HF 2 and LF 4, HF 5; one group
    // of at most four: LF 1, HF 2; more: LF 1 the last group, 2 the others, HF 3, 4, then 5. In
    // single patch mode every four cabinets from the bottom step the LF and HF channel on, LF
    // from 1 to at most 2, HF from hfStart to at most 5, each by `step` a cabinet.
    void makeOneRackConnection(double hfStart = 3.0, double step = 0.25);

private:
    void placeInRack();
    void restoreSharedHalf(xmlNode* element);
};
