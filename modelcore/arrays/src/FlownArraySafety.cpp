/*
 * Describes a hung array to the rigging calculator as a chain of elements and stores the
 * calculator's answers in the array. A caller sets the chain's angle, adds bar, grid and cabinets
 * from the top down, and hands the chain to runSafetySequence. The functions that turn setting
 * letters into elements throw MechCalcE for a combination they have no element for, so a bad
 * setting shows up while the chain is still being built.
 */
#include <modelcore/FlownArraySafety.h>

#include <modelcore/Cabinet.h>
#include <modelcore/Rigdll5.h>
#include <modelcore/SpeakerArray.h>

#include <basetools/Rounding.h>
#include <basetools/UnrecoverableException.h>

#include <cmath>
#include <stdexcept>

void RiggingChain::add(TElemName kind, double angle)
{
    constexpr int capacity = static_cast<int>(sizeof(spec.elems) / sizeof(spec.elems[0]));
    // The bound is tested before anything is written, so a full chain is unchanged when this
    // throws.
    if (count >= capacity)
        throw std::length_error("a rigging chain holds at most 30 elements");
    spec.elems[count].kind = kind;
    spec.elems[count].angle = angle;
    ++count;
}

// Only the first cabinet takes topAngle; each later one enters with its own splay negated. Splays
// of 0, 2 and 3 degrees with a top angle of 0 give 0, -2 and -3.
void RiggingChain::addCabinets(SpeakerGroup& group, TElemName cabinetKind, double topAngle)
{
    const int n = group.cabinetsSize();
    for (int i = 0; i < n; ++i)
        add(cabinetKind, i == 0 ? topAngle : -group.cabinetAt(i)->getRealSplayAngle());
}

TElemName q4ncLiftingBarElement(char position, int pickPoints)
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

TElemName q4ncGridElement(char type, char position)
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

float quarterDegreeTilt(double tilt)
{
    // Rounds to the nearest quarter degree: 3.3 becomes 13.2, then 13, then 3.25.
    return static_cast<float>(doubleRound(tilt * 4, 0) * 0.25);
}

double rearGridOffset(double tilt, double k)
{
    return std::cos(tilt * riggingDegToRad) * k;
}

// The elements must be set before mechCalculate, and every readout below depends on that
// calculation having run.
void runSafetySequence(SpeakerArray& array, const RiggingChain& chain, LiftingBarReadout readout)
{
    const Rigdll5& mech = Rigdll5::current();
    mech.mechInit();
    mech.mechSetArrayElems(&chain.spec, chain.count, chain.arrayAngle, asFLY);
    mech.mechCalculate();
    array.arrayMass = static_cast<float>(mech.mechMass());

    TVLoad a{};
    mech.mechPickLoad(&a);
    array.gridFrontPickPointVal = static_cast<float>(a.front);
    TSafetyFactor s{};
    mech.mechSafetyFactor(&s, 1);
    array.gridFrontPickPointSF = static_cast<float>(s.front);
    TVLoad b{};
    mech.mechPickLoad(&b);
    array.gridRearPickPointVal = static_cast<float>(b.rear);
    TSafetyFactor s2{};
    mech.mechSafetyFactor(&s2, 1);
    array.gridRearPickPointSF = static_cast<float>(s2.rear);

    TWeakPoints w1{};
    mech.mechWeakElem(&w1);
    // The weakest front and rear links may belong to different elements, so force and safety
    // factor are fetched separately for each index.
    const std::int32_t front = w1.front;
    TWeakPoints w2{};
    mech.mechWeakElem(&w2);
    const std::int32_t rear = w2.rear;
    TLoad f1{};
    mech.mechForce(&f1, front);
    array.cabFrontLinksVal = static_cast<float>(f1.front);
    TSafetyFactor sf1{};
    mech.mechSafetyFactor(&sf1, front);
    array.cabFrontLinksSF = static_cast<float>(sf1.front);
    TLoad f2{};
    mech.mechForce(&f2, rear);
    array.cabRearLinksVal = static_cast<float>(f2.rear);
    TSafetyFactor sf2{};
    mech.mechSafetyFactor(&sf2, rear);
    array.cabRearLinksSF = static_cast<float>(sf2.rear);

    T2DPoint g{};
    mech.mechCOG(&g);
    array.cogXCoord = g.x + chain.rearGridOffset;
    array.cogPositionOK = false;

    // A level other than SAFE or CAUTION is stored as 3.
    switch (mech.mechSafetyLevel()) {
    case SAFE: array.safetyLavel = 1; break;
    case CAUTION: array.safetyLavel = 2; break;
    default: array.safetyLavel = 3; break;
    }

    // With untouched, nearestHole and actualAngle keep their old values; with none they are reset
    // to -1 and 0.
    if (readout == LiftingBarReadout::untouched)
        return;
    if (readout == LiftingBarReadout::bestHole) {
        array.nearestHole = mech.mechLiftBarBestHole();
        // No usable hole: there is no hanging angle to ask for.
        array.actualAngle = array.nearestHole >= 1 ? mech.mechLiftBarAngle(array.nearestHole) : 0.0;
    } else {
        array.nearestHole = -1;
        array.actualAngle = 0.0;
    }
}
