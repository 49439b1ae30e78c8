#include <modelcore/Q4NCSpeakerArray.h>

#include <modelcore/FlownArraySafety.h>

#include <basetools/UnrecoverableException.h>

namespace {

// The Q4NC grid's rear pick point lies this far behind the front one, metres.
constexpr double rearGridDistance = 0.25;

TElemName liftingBarElement(char position, int pickPoints)
{
    if (position == 'f' && pickPoints == 1)
        return eQ4NCLIFTBARF1P;
    if (position == 'f' && pickPoints == 2)
        return eQ4NCLIFTBARF2P;
    if (position == 'r' && pickPoints == 1)
        return eQ4NCLIFTBARR1P;
    if (position == 'r' && pickPoints == 2)
        return eQ4NCLIFTBARR2P;
    throw MechCalcE();
}

TElemName gridElement(char type, char position)
{
    if (type == 'n' && position == 'f')
        return eQ4NCGRIDF;
    if (type == 'n' && position == 'r')
        return eQ4NCGRIDR;
    if (type == 'c' && position == 'f')
        return eQ4NCKOVAGRIDF;
    if (type == 'c' && position == 'r')
        return eQ4NCKOVAGRIDR;
    throw MechCalcE();
}

} // namespace

void Q4NCSpeakerArray::calculateSaftyLavel()
{
    // The whole chain is described before the calculator is called, so that a code it can not
    // take leaves the previous results in place.
    RiggingChain chain;
    chain.arrayAngle = quarterDegreeTilt(getTilt());
    if (usingLiftingBar)
        chain.add(liftingBarElement(liftingBarPosition, liftingBarPickPointsNo), 0.0);
    chain.add(gridElement(gridType, gridPosition), 0.0);
    if (gridPosition == 'r')
        chain.rearGridOffset = rearGridOffset(getTilt(), rearGridDistance);
    chain.addCabinets(*this, eQ4NC);

    const bool oneHoleBar = usingLiftingBar && liftingBarPickPointsNo == 1;
    runSafetySequence(*this, chain, oneHoleBar ? LiftingBarReadout::bestHole : LiftingBarReadout::none);
}
