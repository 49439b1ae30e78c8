#include <modelcore/PairedFlownSpeakerArray.h>

#include <modelcore/FlownArraySafety.h>
#include <modelcore/OneRackPatchConf.h>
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

PairedFlownSpeakerArray::~PairedFlownSpeakerArray() { PairedFlownSpeakerArray::releasePatchConf(); }

const RiggingCodeSet& PairedFlownSpeakerArray::liftingBarCodes() const
{
    static const RiggingCodeSet codes{"ncl", "fr", "fr", 2, 'n', 'f', false, 'r', 1};
    return codes;
}

int PairedFlownSpeakerArray::riggingCabinetLimit() const
{
    return gridType == 'l' ? lowCostFrameCabinets : LiftingBarFlownArray::riggingCabinetLimit();
}

OneRackPatchConf* PairedFlownSpeakerArray::oneRackPatchConf() const
{
    return dynamic_cast<OneRackPatchConf*>(ownPatchConf);
}

PairedFlownSpeakerArray::PairRole PairedFlownSpeakerArray::pairRole() const
{
    if (ownPatchConf == nullptr)
        return PairRole::neither;
    if (ownPatchConf->speakerGroup == this)
        return PairRole::first;
    const OneRackPatchConf* one = oneRackPatchConf();
    return one != nullptr && one->secondSpeakerGroup == this ? PairRole::second : PairRole::neither;
}

PairedFlownSpeakerArray* PairedFlownSpeakerArray::partner() const
{
    const OneRackPatchConf* one = oneRackPatchConf();
    if (one == nullptr)
        return nullptr;
    switch (pairRole()) {
    case PairRole::first: return dynamic_cast<PairedFlownSpeakerArray*>(one->secondSpeakerGroup);
    case PairRole::second: return dynamic_cast<PairedFlownSpeakerArray*>(one->speakerGroup);
    case PairRole::neither: break;
    }
    return nullptr;
}

// Patch configuration -----------------------------------------------------------------------

void PairedFlownSpeakerArray::bindPatchConf(ArrayPatchConf* conf)
{
    patchConf = conf;
    ownPatchConf = conf;
    if (std::find(conf->speakerGroups.begin(), conf->speakerGroups.end(), this) == conf->speakerGroups.end())
        conf->speakerGroups.push_back(this);
    if (joiningAs == PairRole::first)
        conf->speakerGroup = this;
    else if (joiningAs == PairRole::second)
        if (OneRackPatchConf* one = oneRackPatchConf())
            one->secondSpeakerGroup = this;
    joiningAs = PairRole::first;
}

void PairedFlownSpeakerArray::initDone(bool newPatchConf)
{
    LiftingBarFlownArray::initDone(newPatchConf);
    patchConf = ownPatchConf;
}

PairedFlownSpeakerArray* PairedFlownSpeakerArray::addPartner()
{
    OneRackPatchConf* one = oneRackPatchConf();
    if (one == nullptr || pairRole() != PairRole::first || one->secondSpeakerGroup != nullptr || venue == nullptr ||
        venue->speakers == nullptr)
        return nullptr;
    SpeakerGroup* made = venue->speakers->create(getClassType());
    auto* second = dynamic_cast<PairedFlownSpeakerArray*>(made);
    if (second == nullptr) {
        delete made;
        return nullptr;
    }
    second->joiningAs = PairRole::second;
    second->bindPatchConf(ownPatchConf);
    if (venue->speakers->attach(second) == nullptr) {
        delete second;
        return nullptr;
    }
    // The amplifiers now feed both arrays.
    rebuildPatchConf();
    return second;
}

// Nothing may refer to a destroyed array: it leaves the list whatever its role (an array that is
// neither group too), and the configuration goes only with its last array.
void PairedFlownSpeakerArray::releasePatchConf()
{
    ArrayPatchConf* conf = ownPatchConf;
    OneRackPatchConf* one = oneRackPatchConf();
    const PairRole role = pairRole();
    patchConf = nullptr;
    ownPatchConf = nullptr;
    if (conf == nullptr || venue == nullptr || venue->patchConfs == nullptr)
        return;
    std::vector<SpeakerGroup*>& groups = conf->speakerGroups;
    groups.erase(std::remove(groups.begin(), groups.end(), static_cast<SpeakerGroup*>(this)), groups.end());
    if (role == PairRole::second) {
        one->secondSpeakerGroup = nullptr;
    } else if (role == PairRole::first) {
        conf->speakerGroup = one != nullptr ? one->secondSpeakerGroup : nullptr;
        if (one != nullptr)
            one->secondSpeakerGroup = nullptr;
    }
    if (groups.empty()) {
        venue->patchConfs->remove(conf);
        return;
    }
    if (role == PairRole::neither)
        return;
    // Runs in a destructor: a configuration that can not reload keeps what it has.
    try {
        conf->crateAndConnectAmps();
        conf->reloadDefaultConf();
    } catch (const std::exception&) {
    }
}

// Copies -------------------------------------------------------------------------------------

void PairedFlownSpeakerArray::copyInputLevelFrom(SpeakerGroup* master)
{
    if (pairRole() == PairRole::second)
        return;
    LiftingBarFlownArray::copyInputLevelFrom(master);
}

void PairedFlownSpeakerArray::copyPatchConfFrom(SpeakerGroup* master)
{
    auto* other = dynamic_cast<PairedFlownSpeakerArray*>(sameClass(master));
    if (other == nullptr)
        return;
    if (ownPatchConf == nullptr || other->ownPatchConf != ownPatchConf) {
        LiftingBarFlownArray::copyPatchConfFrom(master);
        return;
    }
    bool isDefault = false, isModified = false, autoCurvature = false;
    std::string confName;
    char confType = 'N', curvature = 'C';
    int modNo = -1;
    ownPatchConf->getConfiguration(isDefault, confName, isModified, confType, modNo, autoCurvature, curvature);
    OneRackPatchConf* one = oneRackPatchConf();
    const PairRole role = pairRole();
    if (isDefault || one == nullptr || role == PairRole::neither)
        return;
    one->shareChannelHalf(role == PairRole::second);
}

// Rigging ------------------------------------------------------------------------------------

namespace {

// The own grid's bars are catalogued in the order of the Q4NC ones.
TElemName ownGridBarElement(char position, int pickPoints)
{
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
        const bool own = gridType == 'n';
        if (usingLiftingBar) {
            chain.add(own ? ownGridBarElement(liftingBarPosition, liftingBarPickPointsNo)
                          : q4ncLiftingBarElement(liftingBarPosition, liftingBarPickPointsNo),
                      0.0);
            if (type.rigging.rearBarShiftsCog && liftingBarPosition == 'r')
                chain.rearGridOffset = rearGridOffset(getTilt(), k);
        }
        if (gridPosition != 'f' && gridPosition != 'r')
            throw MechCalcE();
        const bool front = gridPosition == 'f';
        chain.add(own ? (front ? eQ4NMGRIDF : eQ4NMGRIDR) : (front ? eQ4NCKOVAGRIDF : eQ4NCKOVAGRIDR), 0.0);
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
    if (gridType != 'n')
        return false;
    const bool front = gridPosition == 'f', rear = gridPosition == 'r';
    if (!front && !rear)
        return false;
    // The rear pick point lies 0.185 m behind the front one; the bar reaches further back.
    const double x1 = front ? 0.15 : 0.335;
    double x2 = -0.6, h = 0.0835;
    if (usingLiftingBar) {
        if (liftingBarPosition == 'f')
            x2 = -0.607;
        else if (liftingBarPosition == 'r')
            x2 = -0.805;
        else
            return false;
        h = 0.1645;
    }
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
    const PairRole role = pairRole();
    xmlSetIntProp(link, "PatchConfSpeakerIdx", role == PairRole::first ? 0 : role == PairRole::second ? 1 : -1);
}

void PairedFlownSpeakerArray::linkLoadedPatchConf(xmlNode* link, ArrayPatchConf* conf, int index)
{
    int role = -1;
    try {
        role = xmlGetIntProp(link, "PatchConfSpeakerIdx");
    } catch (const XmlPropE&) {
        refuse("PatchConfSpeakerIdx", "is missing or not a number");
    }
    auto* one = dynamic_cast<OneRackPatchConf*>(conf);
    const std::string named = std::to_string(index);
    if (role == 0) {
        // Two first groups would both claim the configuration's amplifiers.
        if (conf->speakerGroup != nullptr && conf->speakerGroup != this)
            refuse("PatchConfSpeakerIdx", "0 names configuration " + named + " whose first array is another one");
        joiningAs = PairRole::first;
    } else if (role == 1) {
        if (one == nullptr || (one->secondSpeakerGroup != nullptr && one->secondSpeakerGroup != this))
            refuse("PatchConfSpeakerIdx", "1 names configuration " + named + " whose second array is another one");
        joiningAs = PairRole::second;
    } else {
        joiningAs = PairRole::neither;
    }
    bindPatchConf(conf);
}
