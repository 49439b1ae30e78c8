#pragma once

#include <modelcore/ArrayPatchConf.h>

#include <array>
#include <string>
#include <vector>

class SectionedCabinet;

// The patch configurations of three racks (5, 4 and 3 slots) and sixteen cabinet groups of three
// amplifiers (LF, MF, HF) feeding up to two cabinets each: the types of the Q4N, Q4ND, Q4NB, Q4NC
// and Q4NCD cabinets, each by its row.
class ThreeRackPatchConf : public ArrayPatchConf {
public:
    static constexpr int groupCount = 16;

    // An amplifier rack: two rows (the two channels of each unit) of cells, null where empty.
    class AmpRack {
    public:
        int slotCount;
        Amplifier* cells[2][5];

        explicit AmpRack(int slots);
        // Row 0 or 1; unchecked.
        Amplifier** operator[](int row) { return cells[row]; }
        void clear();
    };

    // The amplifiers of one cabinet group and the cabinets they feed; owns nothing.
    class AmpsCabinetsGroup {
    public:
        Amplifier* amps[3];
        SectionedCabinet* cabinets[2];

        AmpsCabinetsGroup() { clear(); }
        void clear();
        // Each cabinet's sections know their amplifier and each amplifier the sections it drives.
        void establishConnections();
    };

    // A row of the layout gives its wiring and none of what only the other layouts read: the
    // one-rack channel rule and flags, a down run, an alternative configuration. The registration
    // refuses any other row at compile time; the mixed layouts answer for theirs.
    static constexpr bool fitsLayout(const PatchConfType& row)
    {
        return row.wiring != PatchConfType::Wiring::ByLayout && readsNoOneRackField(row) && !row.givesDownRun() &&
               !row.givesAlternative();
    }

    AmpRack ampRacks[3] = {AmpRack(5), AmpRack(4), AmpRack(3)};
    AmpsCabinetsGroup ampsCabinetsGroups[groupCount];

    int getGroupSize() override { return singlePatchMode ? 1 : 2; }
    std::vector<AmpRackView> ampRackViews() override { return rackViews(ampRacks); }
    std::vector<AmpGroupView> ampGroupViews() override { return groupViews(ampsCabinetsGroups); }
    // Pairs of cabinets, an odd count with the top cabinet alone; one cabinet a group in single
    // patch mode. More than sixteen groups are never made. A row that feeds further HF sections
    // has each group's HF amplifier feed those of its cabinets, and those of a cabinet outside
    // every group fed by none.
    void crateAndConnectAmps() override;
    // The row's wiring.
    void makeDefaultCtrlConnection() override;
    // The row's definition file and rule; with ByServedCabinets a channel the file lacks is asked
    // of the fallback file.
    void setDefChannelHLFParams(int controller, int channel) override;
    // By the row's crossover rows.
    char getChannelSectTypeParams(int controller, int channel) override;

protected:
    explicit ThreeRackPatchConf(const PatchConfType& type) : ArrayPatchConf(type) {}

    static constexpr bool readsNoOneRackField(const PatchConfType& row)
    {
        return row.channelDefs != PatchConfType::ChannelDefs::OneNeutral && !row.linksOnlyTwoWayCabinets &&
               !row.way2ReadsUnconnected;
    }

    Amplifier* groupAmplifier(int group, int way) override;
    bool amplifiersBuilt() const override { return ampsCabinetsGroups[0].amps[0] != nullptr; }
    int amplifierRecordsFor(bool singlePatch) const override;
    // The cabinets of each group in use, by index in the served group (-1 for an empty place).
    virtual std::vector<std::array<int, 2>> cabinetsByGroup(int cabinets, bool singlePatch) const;
    // Appends the groups of `count` cabinets from `first` on: pairs, an odd count with the first
    // cabinet alone; one cabinet a group with singlePatch.
    static void groupCabinets(std::vector<std::array<int, 2>>& groups, int first, int count, bool singlePatch);
    // Controller 0 feeds groups 0 to last (the lowest group when -1): every LF from channel 0, the
    // MF of the two lowest from channel 1 and the others from 2, the HF of the lowest from 3, the
    // next two from 4, the rest from 5.
    void makeSixChannelConnection(int last = -1);
    // Controller 0 feeds every group alike: LF from channel 0, MF from 1, HF from 2.
    void makeThreeChannelConnection();
    // The definition file a controller's channels ask, and the cabinet count of their module
    // number: the row's file, and the count its rule takes.
    virtual std::string channelDefFileFor(int controller) const;
    virtual int channelDefCabinetsFor(int controller) const;

private:
    void placeInRacks();
    void feedFurtherHfSections();
};
