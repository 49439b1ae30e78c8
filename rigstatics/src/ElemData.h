#pragma once

#include <rigstatics/MechCalc.h>

namespace rigstatics {

// One rigging element as a rigid plane body: a catalogue record, or its copy in the
// working chain with the chain's angles and the results of the last force calculation.
// Point numbers (links, pivot, rear) count from 1.
struct TElemData {
    T2DPoint points[5] = {};
    int pickPoints = 0;
    int upLink = 0;
    int downLink = 0;
    double verticalGap = 0;
    int pivot = 0;
    int rear = 0;
    double mass = 0;
    double angle = 0;
    double cumAngle = 0;
    double frontStrength = 0;
    double rearStrength = 0;
    double frontSF = 0;
    double rearSF = 0;
    int holes = 0;
    double lever = 0;
    TElemName kind = eQ4N;
    // Sine and cosine of the direction the joint's load hangs in, (cumAngle + 90) degrees, taken
    // once when the chain is set.
    double hangSin = 0;
    double hangCos = 1;

    // The point with the given number, or the origin for a number that names none
    // (a record that never came from the catalogue).
    T2DPoint point(int number) const
    {
        if (number < 1 || number > 5)
            return T2DPoint{0, 0, 1};
        return points[number - 1];
    }
};

} // namespace rigstatics
