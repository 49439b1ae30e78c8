/*
 * Works out the front and rear limits of a stack's safety region, narrowed by a force acting at a
 * height, and the four corner points of its grid. Apart from q4nGridCorners, the corner functions
 * pass the stack's codes to ownGrid or wideGrid, which choose the dimensions and let corners fill
 * the arrays. A false result means that the codes fit no row, and the output is then left
 * untouched. Nothing is kept between calls.
 */
#include <modelcore/StackRules.h>

#include <modelcore/SpeakerArray.h>

#include <algorithm>
#include <cmath>

namespace stack_rules {

SafetyRegion region(const RegionLimits& limits, int cabinets, double force, double height, double mass)
{
    // A single cabinet keeps the plain limits, whatever the force.
    if (cabinets < 2)
        return {limits.front, limits.rear};
    const double push = force * height;
    double t = 0.0;
    if (push != 0.0 && std::isfinite(push)) {
        // The shift is the overturning moment divided by the weight: force 981 at height 2 with
        // mass 1000 gives 1962 / 9810 = 0.2, which turns limits of 0.5 and -0.6 into 0.3 and -0.4.
        t = push / (mass * 9.81);
        // Before any calculation there is no mass to hold the stack: the region is closed, as an
        // unbounded t would make it, but with limits a user can read.
        if (!(mass > 0.0) || !std::isfinite(t))
            t = limits.front - limits.rear;
    }
    // min and max let the region only shrink: a negative push gives a negative t, which would
    // otherwise move both limits outwards.
    SafetyRegion r{std::min(limits.front - t, limits.front), std::max(limits.rear + t, limits.rear)};
    // A large t makes the limits cross. With 0.5 and -0.6 and no mass, t is 1.1 and they swap to
    // -0.6 and 0.5; a meeting point of 0 then brings both to 0.
    if (limits.keepsLimitsApart) {
        r.front = std::max(r.front, limits.meetingPoint);
        r.rear = std::min(r.rear, limits.meetingPoint);
    }
    return r;
}

namespace {

void corners(double xFront, double xRear, double halfWidth, double height, double x[4], double y[4], double z[4])
{
    // The order is front and rear at -halfWidth, then front and rear at +halfWidth, all at one
    // height.
    const double xs[4] = {xFront, xRear, xFront, xRear};
    const double ys[4] = {-halfWidth, -halfWidth, halfWidth, halfWidth};
    for (int k = 0; k < 4; ++k) {
        x[k] = xs[k];
        y[k] = ys[k];
        z[k] = height;
    }
}

// The Q4NM grid: the rear pick point lies 0.185 m behind the front one; a lifting bar reaches
// further back and stands higher.
bool ownGrid(char position, bool bar, char barPosition, double x[4], double y[4], double z[4])
{
    const bool front = position == 'f';
    if (!front && position != 'r')
        return false;
    const double xFront = front ? 0.15 : 0.335;
    double xRear = -0.6;
    double height = 0.0835;
    if (bar) {
        if (barPosition == 'f')
            xRear = -0.607;
        else if (barPosition == 'r')
            xRear = -0.805;
        else
            return false;
        height = 0.1645;
    }
    // x counts from the pick point in use, so the rear one moves both ends forward by 0.185: 0.15
    // becomes 0.335, and -0.6 becomes -0.415.
    if (!front)
        xRear += 0.185;
    corners(xFront, xRear, 0.345, height, x, y, z);
    return true;
}

// The Q4NC-type grid: its rear pick point lies 0.25 m behind the front one.
bool wideGrid(char position, bool bar, char barPosition, double x[4], double y[4], double z[4])
{
    const bool front = position == 'f';
    if (!front && position != 'r')
        return false;
    const double xFront = front ? 0.14996 : 0.39996;
    // The rear pick point values, with or without a bar, are the front ones plus 0.25, as in
    // -0.80304 + 0.25 = -0.55304.
    double xRear = front ? -0.80304 : -0.55304;
    double height = 0.10402;
    if (bar) {
        if (barPosition == 'r')
            xRear = front ? -1.05304 : -0.80304;
        else if (barPosition == 'f')
            xRear = front ? -0.81004 : -0.56004;
        else
            return false;
        height = 0.205;
    }
    corners(xFront, xRear, 0.546, height, x, y, z);
    return true;
}

} // namespace

bool q4nGridCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4])
{
    // Any position other than 'r' counts as the front one. At 'r' the front edge lies at 0.3876
    // and the rear edge at -0.8229.
    const double shift = stack.gridPosition == 'r' ? 0.2311 : 0.0;
    corners(0.1565 + shift, -1.054 + shift, 0.718, 0.1845, x, y, z);
    return true;
}

bool q4nmStackCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4])
{
    const SpeakerArray& s = stack;
    if (s.gridType == 'n')
        return ownGrid(s.gridPosition, s.usingLiftingBar, s.liftingBarPosition, x, y, z);
    if (s.gridType == 'c')
        return wideGrid(s.gridPosition, s.usingLiftingBar, s.liftingBarPosition, x, y, z);
    return false;
}

bool q4nmdStackCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4])
{
    const SpeakerArray& s = stack;
    if (s.gridType == 'n')
        return ownGrid(s.gridPosition, s.usingLiftingBar, s.liftingBarPosition, x, y, z);
    // The lifting bar is left out for this grid, so the height stays 0.10402; the 'r' only fills
    // the parameter, which wideGrid reads only with a bar.
    if (s.gridType == 'c')
        return wideGrid(s.gridPosition, false, 'r', x, y, z);
    return false;
}

bool q4ncStackCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4])
{
    const SpeakerArray& s = stack;
    // Both grid types share the same corners here; the test only turns other codes away.
    if (s.gridType != 'n' && s.gridType != 'c')
        return false;
    return wideGrid(s.gridPosition, s.usingLiftingBar, s.liftingBarPosition, x, y, z);
}

bool q4nmdMixedStackCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4])
{
    const SpeakerArray& s = stack;
    // The other way round from q4nmdStackCorners: here the lifting bar counts for grid 'c' and is
    // left out for 'n'.
    if (s.gridType == 'n')
        return ownGrid(s.gridPosition, false, 'r', x, y, z);
    if (s.gridType == 'c')
        return wideGrid(s.gridPosition, s.usingLiftingBar, s.liftingBarPosition, x, y, z);
    return false;
}

bool q4ncdStackCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4])
{
    // The grid type is not looked at; only an unknown grid position gives false.
    return wideGrid(stack.gridPosition, false, 'r', x, y, z);
}

// element is assigned only when both codes are known, so callers must check the result before
// using it.
bool q4ncGridElement(char gridType, char gridPosition, TElemName& element)
{
    const bool front = gridPosition == 'f';
    if (!front && gridPosition != 'r')
        return false;
    if (gridType == 'n')
        element = front ? eQ4NCGRIDF : eQ4NCGRIDR;
    else if (gridType == 'c')
        element = front ? eQ4NCKOVAGRIDF : eQ4NCKOVAGRIDR;
    else
        return false;
    return true;
}

bool q4nmdMixedStackLocalCorners(const SpeakerArray& stack, double x[4], double y[4], double z[4])
{
    // Every bar row of this grid stands at 0.1645; the front-bar row at the rear pick point too.
    return ownGrid(stack.gridPosition, stack.usingLiftingBar, stack.liftingBarPosition, x, y, z);
}

} // namespace stack_rules
