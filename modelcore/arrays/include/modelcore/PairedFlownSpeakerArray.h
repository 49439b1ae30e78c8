#pragma once

#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/PatchConfPair.h>

#include <libxml/tree.h>

class OneRackPatchConf;

// The own Q4NM-type grid's hardware corners by grid position and bar, whatever grid type the array
// names: the paired arrays' own grid, and the Q4NMD mixed array's local box; false for codes without
// hardware.
bool q4nmOwnGridCorners(const SpeakerArray& array, double x[4], double y[4], double z[4]);

// A flown array on its own grid, the KOVA grid or the low-cost frame, of a type whose one-rack
// patch configuration two small arrays may share as a pair (first and second group).
class PairedFlownSpeakerArray : public LiftingBarFlownArray {
public:
    // The part an array plays in its configuration.
    using PairRole = PatchConfPairRole;

    // Leaves its configuration so that nothing refers to it any more: a partner becomes the only
    // (first) group of a rebuilt configuration; the last array removes it.
    ~PairedFlownSpeakerArray() override;

    // The own configuration as the one-rack shape.
    OneRackPatchConf* oneRackPatchConf() const;
    PairRole pairRole() const;
    // The other array of the pair, or null.
    PairedFlownSpeakerArray* partner() const;

    // A new array of this class sharing this one's configuration as its second group, attached
    // to the venue's speakers and initialised (in manual design). Null when this array is not
    // the first group of its configuration or already has a partner.
    PairedFlownSpeakerArray* addPartner() override;

    // The second of a pair shares the first one's input level: nothing to copy.
    void copyInputLevelFrom(SpeakerGroup* master) override;
    // Between a pair: a user-defined configuration lets this array's half of the first
    // controller's channel list refer to the partner's channels.
    void copyPatchConfFrom(SpeakerGroup* master) override;
    // By grid type first ('n' own grid, 'c' KOVA, 'l' low-cost frame, which ignores the bar);
    // MechCalcE for a code the calculator can not take.
    void calculateSaftyLavel() override;

    // Grid types "ncl".
    const RiggingCodeSet& liftingBarCodes() const override;

    // The low-cost frame ('l') carries at most 12 cabinets in all.
    static constexpr int lowCostFrameCabinets = 12;
    int riggingCabinetLimit() const override;

protected:
    // The row's rigging gives the top cabinet's angle in the chain and whether a rear bar shifts
    // the centre of gravity.
    explicit PairedFlownSpeakerArray(const FlownArrayType& type);

    // Created: the first group. Joined before init: the own configuration is kept as it is.
    void bindPatchConf(ArrayPatchConf* conf) override;
    // See the destructor.
    void releasePatchConf() override;
    // Also when the configuration was found rather than created, it is the group's one.
    void initDone(bool newPatchConf) override;
    // The own grid's outline by grid position and bar, the KOVA grid's as the Q4NC array's; the
    // low-cost frame adds nothing beyond the cabinets.
    bool riggingHardwareCorners(double x[4], double y[4], double z[4]) const override;
    // Always the Q4NC-type outline.
    bool localRiggingHardwareCorners(double x[4], double y[4], double z[4]) const override;
    // "PatchConfSpeakerIdx": 0 first, 1 second, -1 neither.
    void writeLinkAttributes(xmlNode* link) override;
    // Reads "PatchConfSpeakerIdx" (required) and joins the configuration in that role; refused
    // when the role is already another array's.
    void linkLoadedPatchConf(xmlNode* link, ArrayPatchConf* conf, int index) override;

private:
    // Set by linkLoadedPatchConf for bindPatchConf.
    PairRole joiningAs = PairRole::first;
    // A partner made by addPartner joins as the second group.
    void joinAsSecond(ArrayPatchConf* conf)
    {
        joiningAs = PairRole::second;
        bindPatchConf(conf);
    }
};
