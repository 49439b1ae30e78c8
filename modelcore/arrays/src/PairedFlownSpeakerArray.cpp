/*
 * Lets two arrays share one patch configuration, and adds the array's own grid and a low-cost
 * frame to the lifting bar rigging. The configuration decides who is first and who is second, so
 * roles are looked up through ownPatchConf and not stored in the array. joiningAs only carries the
 * wanted role into bindPatchConf. When an array goes, it leaves the configuration, which is
 * removed with its last array or rebuilt for the one that stays.
 */
#include <modelcore/PairedFlownSpeakerArray.h>

#include <modelcore/FlownArraySafety.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PatchConfPair.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/UnrecoverableException.h>
#include <basetools/XmlProp.h>

#include <algorithm>
#include <string>

PairedFlownSpeakerArray::PairedFlownSpeakerArray(const FlownArrayType& type) : LiftingBarFlownArray(type)
{
    // Only init's own new configuration clears it: the second of a pair starts in manual design.
    manualDesign = true;
}

// Releases through this class's version first. The base destructor then finds ownPatchConf null
// and cannot remove a configuration the partner still uses.
PairedFlownSpeakerArray::~PairedFlownSpeakerArray() { PairedFlownSpeakerArray::releasePatchConf(); }

const RiggingCodeSet& PairedFlownSpeakerArray::liftingBarCodes() const
{
    // The same as the base set but for the added letter 'l', the low-cost frame.
    static const RiggingCodeSet codes{"ncl", "fr", "fr", 2, 'n', 'f', false, 'r', 1};
    return codes;
}

int PairedFlownSpeakerArray::riggingCabinetLimit() const
{
    // Copying geometry caps the cabinet count with this, so a copy on the frame may end up shorter
    // than its source.
    return gridType == 'l' ? lowCostFrameCabinets : LiftingBarFlownArray::riggingCabinetLimit();
}

OneRackPatchConf* PairedFlownSpeakerArray::oneRackPatchConf() const
{
    // Null when there is no configuration or it is of another kind; the pair functions are handed
    // this result as it is.
    return dynamic_cast<OneRackPatchConf*>(ownPatchConf);
}

PairedFlownSpeakerArray::PairRole PairedFlownSpeakerArray::pairRole() const
{
    return patch_conf_pair::roleOf(this, ownPatchConf, oneRackPatchConf());
}

PairedFlownSpeakerArray* PairedFlownSpeakerArray::partner() const
{
    return dynamic_cast<PairedFlownSpeakerArray*>(patch_conf_pair::partnerOf(this, ownPatchConf, oneRackPatchConf()));
}

// Patch configuration -----------------------------------------------------------------------

void PairedFlownSpeakerArray::bindPatchConf(ArrayPatchConf* conf)
{
    patchConf = conf;
    // Must be set before join, because oneRackPatchConf reads it. joiningAs must hold the wanted
    // role by then as well.
    ownPatchConf = conf;
    patch_conf_pair::join(this, conf, oneRackPatchConf(), joiningAs);
}

void PairedFlownSpeakerArray::initDone(bool newPatchConf)
{
    LiftingBarFlownArray::initDone(newPatchConf);
    // Points patchConf back at the array's own configuration, whatever the base step left there.
    patchConf = ownPatchConf;
}

// Returns null when no second array was made, and the amplifiers are then left as they are.
PairedFlownSpeakerArray* PairedFlownSpeakerArray::addPartner()
{
    PairedFlownSpeakerArray* second =
        patch_conf_pair::makeSecondOf(*this, ownPatchConf, oneRackPatchConf(), pairRole(), &PairedFlownSpeakerArray::joinAsSecond);
    // The amplifiers now feed both arrays.
    if (second != nullptr)
        rebuildPatchConf();
    return second;
}

// Nothing may refer to a destroyed array: it leaves the list whatever its role (an array that is
// neither group too), and the configuration goes only with its last array.
void PairedFlownSpeakerArray::releasePatchConf()
{
    // Configuration and role are taken before the pointers are cleared, because both lookups go
    // through ownPatchConf and would find nothing afterwards.
    ArrayPatchConf* conf = ownPatchConf;
    OneRackPatchConf* one = oneRackPatchConf();
    const PairRole role = pairRole();
    patchConf = nullptr;
    ownPatchConf = nullptr;
    if (conf == nullptr || venue == nullptr || venue->patchConfs == nullptr)
        return;
    patch_conf_pair::leave(this, conf, one, role);
    // Tested after leaving, so an empty list means this was the last array.
    if (conf->speakerGroups.empty()) {
        venue->patchConfs->remove(conf);
        return;
    }
    // An array outside the pair changes nothing for those that remain, so no rebuild is needed.
    if (role == PairRole::neither)
        return;
    patch_conf_pair::rebuildQuietly(conf);
}

// Copies -------------------------------------------------------------------------------------

void PairedFlownSpeakerArray::copyInputLevelFrom(SpeakerGroup* master)
{
    // Both arrays of a pair use one configuration, so the level is not copied a second time
    // through the second array.
    if (pairRole() == PairRole::second)
        return;
    LiftingBarFlownArray::copyInputLevelFrom(master);
}

void PairedFlownSpeakerArray::copyPatchConfFrom(SpeakerGroup* master)
{
    auto* other = dynamic_cast<PairedFlownSpeakerArray*>(sameClass(master));
    if (other == nullptr)
        return;
    // With separate configurations the settings are copied as for other arrays. If both arrays
    // already use the same one there is nothing to copy, and only the user channels are shared
    // out.
    if (ownPatchConf == nullptr || other->ownPatchConf != ownPatchConf) {
        LiftingBarFlownArray::copyPatchConfFrom(master);
        return;
    }
    patch_conf_pair::shareUserChannels(oneRackPatchConf(), pairRole());
}

// Rigging ------------------------------------------------------------------------------------

namespace {

// The own grid's bars are catalogued in the order of the Q4NC ones.
TElemName ownGridBarElement(char position, int pickPoints)
{
    // Takes the distance from the first Q4NC bar and applies it to the first Q4NM bar: an element
    // one place after eQ4NCLIFTBARF1P becomes the one right after eQ4NMLIFTBARF1P. Inserting or
    // reordering bars in one block alone breaks this. Unknown settings throw in the inner call.
    return static_cast<TElemName>(q4ncLiftingBarElement(position, pickPoints) - eQ4NCLIFTBARF1P + eQ4NMLIFTBARF1P);
}

} // namespace

void PairedFlownSpeakerArray::calculateSaftyLavel()
{
    // The whole chain is described before the calculator is called, so that a code it can not
    // take leaves the previous results in place.
    RiggingChain chain;
    chain.arrayAngle = quarterDegreeTilt(getTilt());
    const double k = type.rigging.rearGridDistance;
    const bool frame = gridType == 'l';
    if (gridType == 'n' || gridType == 'c') {
        // Both grids share the same steps and differ only in the elements chosen: Q4NM ones for
        // 'n', Q4NC ones for 'c'.
        const bool own = gridType == 'n';
        if (usingLiftingBar) {
            chain.add(own ? ownGridBarElement(liftingBarPosition, liftingBarPickPointsNo)
                          : q4ncLiftingBarElement(liftingBarPosition, liftingBarPickPointsNo),
                      0.0);
            if (type.rigging.rearBarShiftsCog && liftingBarPosition == 'r')
                chain.rearGridOffset = rearGridOffset(getTilt(), k);
        }
        // The choice below treats everything but 'f' as rear, so other letters have to be stopped
        // here.
        if (gridPosition != 'f' && gridPosition != 'r')
            throw MechCalcE();
        const bool front = gridPosition == 'f';
        chain.add(own ? (front ? eQ4NMGRIDF : eQ4NMGRIDR) : (front ? eQ4NCKOVAGRIDF : eQ4NCKOVAGRIDR), 0.0);
        // This assigns and does not add. With a rear bar and a rear grid the offset is still k
        // times the cosine of the tilt, counted once.
        if (!front)
            chain.rearGridOffset = rearGridOffset(getTilt(), k);
    } else if (frame) {
        // The low-cost frame takes no lifting bar and has one pick point wherever the grid is set.
        chain.add(eQ4NCLWGRID, 0.0);
    } else {
        throw MechCalcE();
    }
    chain.addCabinets(*this, type.rigging.cabinet, type.rigging.topCabinetAngle);

    // The frame's holes are in the calculator's catalogue too.
    const bool holes = frame || (usingLiftingBar && liftingBarPickPointsNo == 1);
    runSafetySequence(*this, chain, holes ? LiftingBarReadout::bestHole : LiftingBarReadout::none);
}

// Boxes --------------------------------------------------------------------------------------

bool PairedFlownSpeakerArray::riggingHardwareCorners(double x[4], double y[4], double z[4]) const
{
    if (gridType == 'c')
        return liftingBarGridCorners(x, y, z);
    // The low-cost frame has no outline here, so false is returned and the corners are not filled
    // in.
    if (gridType != 'n')
        return false;
    return q4nmOwnGridCorners(*this, x, y, z);
}

bool q4nmOwnGridCorners(const SpeakerArray& array, double x[4], double y[4], double z[4])
{
    const bool front = array.gridPosition == 'f', rear = array.gridPosition == 'r';
    // Each return of false comes before the first write, so the caller's arrays are untouched in
    // that case.
    if (!front && !rear)
        return false;
    // The rear pick point lies 0.185 m behind the front one; the bar reaches further back.
    const double x1 = front ? 0.15 : 0.335;
    double x2 = -0.6, h = 0.0835;
    if (array.usingLiftingBar) {
        if (array.liftingBarPosition == 'f')
            x2 = -0.607;
        else if (array.liftingBarPosition == 'r')
            x2 = -0.805;
        else
            return false;
        h = 0.1645;
    }
    // Moves the rear edge by the same 0.185 that separates the two front values. A rear bar on a
    // rear grid gives -0.805 + 0.185 = -0.62, and no bar gives -0.415.
    if (rear)
        x2 += 0.185;
    const double xs[4] = {x1, x2, x1, x2}, ys[4] = {-0.345, -0.345, 0.345, 0.345};
    for (int i = 0; i < 4; ++i) {
        x[i] = xs[i];
        y[i] = ys[i];
        z[i] = h;
    }
    return true;
}

bool PairedFlownSpeakerArray::localRiggingHardwareCorners(double x[4], double y[4], double z[4]) const
{
    return liftingBarGridCorners(x, y, z);
}

// Project file -------------------------------------------------------------------------------

void PairedFlownSpeakerArray::writeLinkAttributes(xmlNode* link)
{
    // Stores the array's role in the pair, so that loading can put each array back in its place.
    xmlSetIntProp(link, "PatchConfSpeakerIdx", patch_conf_pair::linkIndex(pairRole()));
}

void PairedFlownSpeakerArray::linkLoadedPatchConf(xmlNode* link, ArrayPatchConf* conf, int index)
{
    // The role must be known before bindPatchConf, which passes joiningAs on to join.
    joiningAs = patch_conf_pair::linkedRole(link, this, conf, index, "array",
                                            [this](const std::string& attribute, const std::string& why) {
                                                refuse(attribute, why);
                                            });
    bindPatchConf(conf);
}
