/*
 * One call of readRigging picks the argument list that fits the presenter's layout and lets the
 * presenter write straight into a RiggingReadout. The layout is settled at compile time, the
 * choice between 2D and 3D at run time. A fresh record starts with marker values, so a host can
 * tell what was not written.
 */
#pragma once
// Every read-out of a rigging presenter into one record, for a host that shows or logs them all:
// the operation of the presenter's layout is called with the record's fields, which keep what they
// held wherever the operation writes nothing.

#include <entrylogic/RiggingInfoFamily.h>

#include <string>
#include <vector>

struct RiggingReadout {
    // The 2D operations are not given selectedIndex, rotation or y, so after a 2D read-out these
    // still hold their markers.
    int selectedIndex = -1;
    char gridType = '?';
    char gridPosition = '?';
    // A bool has no spare value, so false also stands for "not written", unlike the '?' and -1
    // fields around it.
    bool usingLiftingBar = false;
    char liftingBarPosition = '?';
    int liftingBarPickPointsNo = -1;
    std::string nearestHole = "?";
    std::string actualAngle = "?";
    std::string highestPoint = "?";
    std::string lowestPoint = "?";
    std::string lowerCabAngle = "?";
    std::string tilt = "?";
    std::string rotation = "?";
    std::string x = "?";
    std::string y = "?";
    std::string z = "?";
    // readCommon appends one text per cabinet, in cabinet order.
    std::vector<std::string> splayAngles;
    int safetyLevel = -1;
    std::string mass = "?";
    std::string rearPickPointLoad = "?";
    std::string frontPickPointLoad = "?";
};

// getRiggingInfo2D (twoD) or getRiggingInfo3D of the presenter into the record.
template <class P>
void readRigging(P& p, bool twoD, RiggingReadout& r)
{
    // if constexpr compiles only the branch of P's own layout, so the longer or shorter argument
    // lists of the other two need not exist for P.
    constexpr RiggingLayout layout = P::typeValues.layout;
    if constexpr (layout == RiggingLayout::plain) {
        if (twoD)
            p.getRiggingInfo2D(r.gridPosition, r.highestPoint, r.lowestPoint, r.lowerCabAngle, r.tilt, r.x, r.z,
                               r.splayAngles, r.safetyLevel, r.mass, r.rearPickPointLoad, r.frontPickPointLoad);
        else
            p.getRiggingInfo3D(r.selectedIndex, r.gridPosition, r.highestPoint, r.lowestPoint, r.lowerCabAngle,
                               r.tilt, r.rotation, r.x, r.y, r.z, r.splayAngles, r.safetyLevel, r.mass,
                               r.rearPickPointLoad, r.frontPickPointLoad);
    } else if constexpr (layout == RiggingLayout::grid) {
        // The grid layout adds gridType, nearestHole and actualAngle to the plain list.
        if (twoD)
            p.getRiggingInfo2D(r.gridType, r.gridPosition, r.nearestHole, r.actualAngle, r.highestPoint,
                               r.lowestPoint, r.lowerCabAngle, r.tilt, r.x, r.z, r.splayAngles, r.safetyLevel,
                               r.mass, r.rearPickPointLoad, r.frontPickPointLoad);
        else
            p.getRiggingInfo3D(r.selectedIndex, r.gridType, r.gridPosition, r.nearestHole, r.actualAngle,
                               r.highestPoint, r.lowestPoint, r.lowerCabAngle, r.tilt, r.rotation, r.x, r.y, r.z,
                               r.splayAngles, r.safetyLevel, r.mass, r.rearPickPointLoad, r.frontPickPointLoad);
    } else {
        // Any layout other than plain and grid lands here, so a new enumerator needs a branch of
        // its own above.
        if (twoD)
            p.getRiggingInfo2D(r.gridType, r.gridPosition, r.usingLiftingBar, r.liftingBarPosition,
                               r.liftingBarPickPointsNo, r.nearestHole, r.actualAngle, r.highestPoint,
                               r.lowestPoint, r.lowerCabAngle, r.tilt, r.x, r.z, r.splayAngles, r.safetyLevel,
                               r.mass, r.rearPickPointLoad, r.frontPickPointLoad);
        else
            p.getRiggingInfo3D(r.selectedIndex, r.gridType, r.gridPosition, r.usingLiftingBar,
                               r.liftingBarPosition, r.liftingBarPickPointsNo, r.nearestHole, r.actualAngle,
                               r.highestPoint, r.lowestPoint, r.lowerCabAngle, r.tilt, r.rotation, r.x, r.y, r.z,
                               r.splayAngles, r.safetyLevel, r.mass, r.rearPickPointLoad, r.frontPickPointLoad);
    }
}
