#pragma once

#include <rigstatics/MechCalc.h>

class SpeakerArray;
class SpeakerGroup;

// A flown array's rigging chain as the mechanics calculator takes it: the elements from the top
// (lifting bar, grid, cabinets), the array angle sent and the centre-of-gravity correction of a
// grid hung from its rear pick point.
struct RiggingChain {
    TArraySpec spec{};
    int count = 0;
    // The tilt rounded to a quarter degree.
    float arrayAngle = 0.0f;
    // Metres added to the calculator's centre-of-gravity x.
    double rearGridOffset = 0.0;

    // Appends one element; the chain holds at most 30, further ones are refused (std::length_error).
    void add(TElemName kind, double angle);
    // One element per cabinet of the group, the top one at `topAngle` degrees (the down-fill
    // types hang their top cabinet at a fixed angle), each further one at minus its real splay
    // angle.
    void addCabinets(SpeakerGroup& group, TElemName cabinetKind, double topAngle = 0.0);
};

// The tilt as the calculator receives it: rounded to a quarter degree.
float quarterDegreeTilt(double tilt);

// The rear-grid correction: cos(tilt) times the type's constant, the tilt not rounded and turned
// into radians with the rigging code's own factor.
double rearGridOffset(double tilt, double k);

// Degrees to radians as the rigging code has always done it (3.14159 / 180, not pi / 180).
inline constexpr double riggingDegToRad = 0.017453277777777776;

// The element of a Q4NC-type lifting bar at position 'f' or 'r' on 1 or 2 pick points, and of a
// Q4NC-type grid: type 'n' (standard) or 'c' (KOVA) at position 'f' or 'r'. Any other code throws
// MechCalcE.
TElemName q4ncLiftingBarElement(char position, int pickPoints);
TElemName q4ncGridElement(char type, char position);

// What the last step of the safety sequence does with the lifting-bar read-outs.
enum class LiftingBarReadout {
    // A bar on one pick point: the best hole and the hanging angle there (0 without a hole).
    bestHole,
    // No bar, or one on two pick points: hole -1 and angle 0.
    none,
    // The type keeps the lifting-bar read-outs as they are.
    untouched,
};

// Runs the flown-array safety sequence on the chain in its fixed call order through the current
// Rigdll5 table and stores every result in the array.
void runSafetySequence(SpeakerArray& array, const RiggingChain& chain, LiftingBarReadout readout);
