#include <modelcore/MixedArrayRules.h>

#include <modelcore/Cabinet.h>
#include <modelcore/FamilyCabinet.h>
#include <modelcore/FlownArraySafety.h>
#include <modelcore/MixedFlownArray.h>
#include <modelcore/MixedThreeRackPatchConf.h>
#include <modelcore/Q4NCDMixedPatchConf.h>
#include <modelcore/SpeakerArray.h>

#include <basetools/UnrecoverableException.h>

#include <cstring>

namespace mixed_rules {

namespace {

// One element per cabinet, the top one at 0 degrees: the main run's element for a cabinet of the
// main type, the down run's for any other, each further one at minus its real splay angle.
void addCabinets(RiggingChain& chain, SpeakerArray& array, const MixedArrayType& type)
{
    const int n = array.cabinetsSize();
    for (int i = 0; i < n; ++i) {
        Cabinet* c = array.cabinetAt(i);
        const auto* family = dynamic_cast<const FamilyCabinet*>(c);
        const bool main = i == 0 || (family != nullptr && std::strcmp(family->cabinetType().className,
                                                                      type.flown.cabinet->className) == 0);
        chain.add(main ? type.flown.rigging.cabinet : type.downRun.element,
                  i == 0 ? 0.0 : -c->getRealSplayAngle());
    }
}

// The own grid's bars are catalogued in the order of the Q4NC ones.
TElemName ownGridBarElement(char position, int pickPoints)
{
    return static_cast<TElemName>(q4ncLiftingBarElement(position, pickPoints) - eQ4NCLIFTBARF1P + eQ4NMLIFTBARF1P);
}

template <class Conf>
void copyTyped(ArrayPatchConf& to, ArrayPatchConf& from, void (*copy)(Conf&, Conf&))
{
    auto* t = dynamic_cast<Conf*>(&to);
    auto* f = dynamic_cast<Conf*>(&from);
    if (t != nullptr && f != nullptr)
        copy(*t, *f);
}

} // namespace

// The whole chain is described before the calculator is called, so that a code it can not take
// leaves the previous results in place.
void q4nmGridSafety(SpeakerArray& array, const MixedArrayType& type)
{
    RiggingChain chain;
    chain.arrayAngle = quarterDegreeTilt(array.getTilt());
    const FlownArrayType::GridRigging& r = type.flown.rigging;
    bool holes = false;
    if (array.gridType == 'n' || array.gridType == 'c') {
        const bool own = array.gridType == 'n';
        if (array.usingLiftingBar)
            chain.add(own ? ownGridBarElement(array.liftingBarPosition, array.liftingBarPickPointsNo)
                          : q4ncLiftingBarElement(array.liftingBarPosition, array.liftingBarPickPointsNo),
                      0.0);
        if (array.gridPosition != 'f' && array.gridPosition != 'r')
            throw MechCalcE();
        const bool front = array.gridPosition == 'f';
        chain.add(own ? (front ? r.frontGrid : r.rearGrid) : (front ? eQ4NCKOVAGRIDF : eQ4NCKOVAGRIDR), 0.0);
        if (!front)
            chain.rearGridOffset = rearGridOffset(array.getTilt(), r.rearGridDistance);
        holes = array.usingLiftingBar && array.liftingBarPickPointsNo == 1;
    } else if (array.gridType == 'l') {
        // The low-cost frame takes no bar; its holes are in the calculator's catalogue like a bar's.
        chain.add(eQ4NCLWGRID, 0.0);
        holes = true;
    } else {
        throw MechCalcE();
    }
    addCabinets(chain, array, type);
    runSafetySequence(array, chain, holes ? LiftingBarReadout::bestHole : LiftingBarReadout::none);
}

void q4nGridSafety(SpeakerArray& array, const MixedArrayType& type)
{
    RiggingChain chain;
    chain.arrayAngle = quarterDegreeTilt(array.getTilt());
    const FlownArrayType::GridRigging& r = type.flown.rigging;
    const bool front = array.gridPosition == 'f';
    chain.add(front ? r.frontGrid : r.rearGrid, 0.0);
    if (!front)
        chain.rearGridOffset = rearGridOffset(array.getTilt(), r.rearGridDistance);
    addCabinets(chain, array, type);
    runSafetySequence(array, chain, LiftingBarReadout::untouched);
}

void q4ncGridSafety(SpeakerArray& array, const MixedArrayType& type)
{
    RiggingChain chain;
    chain.arrayAngle = quarterDegreeTilt(array.getTilt());
    // The bar first, whatever the grid.
    if (array.usingLiftingBar)
        chain.add(q4ncLiftingBarElement(array.liftingBarPosition, array.liftingBarPickPointsNo), 0.0);
    chain.add(q4ncGridElement(array.gridType, array.gridPosition), 0.0);
    if (array.gridPosition == 'r')
        chain.rearGridOffset = rearGridOffset(array.getTilt(), type.flown.rigging.rearGridDistance);
    addCabinets(chain, array, type);
    const bool oneHoleBar = array.usingLiftingBar && array.liftingBarPickPointsNo == 1;
    runSafetySequence(array, chain, oneHoleBar ? LiftingBarReadout::bestHole : LiftingBarReadout::none);
}

void copyDelayTracking(ArrayPatchConf& to, ArrayPatchConf& from)
{
    copyTyped<MixedThreeRackPatchConf>(to, from, [](MixedThreeRackPatchConf& t, MixedThreeRackPatchConf& f) {
        t.setDelayTracking(f.getDelayTracking());
    });
}

void copyAltConfigAndDelayTracking(ArrayPatchConf& to, ArrayPatchConf& from)
{
    copyTyped<Q4NCDMixedPatchConf>(to, from, [](Q4NCDMixedPatchConf& t, Q4NCDMixedPatchConf& f) {
        t.useAltConfig(f.usingAltConfig());
        t.setDelayTracking(f.getDelayTracking());
    });
}

void copyAltConfig(ArrayPatchConf& to, ArrayPatchConf& from)
{
    copyTyped<Q4NCDMixedPatchConf>(to, from,
                                   [](Q4NCDMixedPatchConf& t, Q4NCDMixedPatchConf& f) { t.useAltConfig(f.usingAltConfig()); });
}

} // namespace mixed_rules
