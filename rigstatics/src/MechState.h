#pragma once

#include "Catalogue.h"
#include "ElemData.h"

#include <rigstatics/MechCalc.h>

namespace rigstatics {

inline constexpr int maxElems = 30;
inline constexpr int maxHoles = 30;

// The judgement of the last calculation kept ahead of the chain: weakest joints as
// element numbers (0 when none) and the hanging angle at each lifting-bar hole.
struct ChainHeader {
    int weakFront = 0;
    int weakRear = 0;
    double holeAngles[maxHoles] = {};
};

// The intermediate values of one joint's force calculation.
struct ForceTerms {
    double Fm = 0;
    double h = 0;
    double v = 0;
    double front = 0;
    double rear = 0;
    double sfFront = 0;
    double sfRear = 0;
};

// The one calculation the library holds: catalogue, working chain and its results.
struct MechState {
    TElemData catalogue[catalogueSize] = {};
    bool catalogueFilled = false;
    ChainHeader header;
    TElemData elems[maxElems] = {};
    int count = 0;
    double arrayAngle = 0;
    TSupport support = asFLY;
    double totalMass = 0;
    T2DPoint cog = {0, 0, 1};
    T2DPoint zcog = {0, 0, 1};
    // Each joint's terms as last worked out, valid until the chain is set, hung or turned: the
    // callers ask for the same joints several times over one calculation.
    ForceTerms forces[maxElems] = {};
    bool forcesKnown[maxElems] = {};
    // The safety level of the chain as it stands and the checks that gave it, once asked for.
    bool levelKnown = false;
    TSafetyLevel level = UNSAFE;
    TSafetyChecks checks = {};
    // Whether the chain has been calculated since it was set (calculating it again would hang and
    // tilt it once more).
    bool calculated = false;

    // Forgets what was worked out on the chain before it was set, hung or turned.
    void chainChanged()
    {
        for (bool& known : forcesKnown)
            known = false;
        levelKnown = false;
    }

    // Element i of the chain (from 1), or null when i is not in 1..count.
    TElemData* elem(int i)
    {
        if (i < 1 || i > count)
            return nullptr;
        return &elems[i - 1];
    }
};

MechState& state();

// The load split between the two pick points of element 1; splittable is false when
// there is no element 1 or its pick points stand one above the other.
struct PickLoads {
    double pivot = 0;
    double rear = 0;
    bool splittable = false;
};

double massBelow(int i);
T2DPoint cogBelow(int i);
// False, with all terms 0, when i names no element.
bool computeForce(int i, ForceTerms& terms);
// Computes and stores the element's safety factors; false when i names no element.
bool forceAndStore(int i, ForceTerms& terms);
TLoad maxForce();

TSafetyFactor minSafetyFactor();
PickLoads pickLoads();
// The chain's safety level, worked out once per chain as it stands (judgeChain) and kept with its
// checks.
TSafetyLevel safetyLevel();
TSafetyChecks judgeChain();
// The worst level of the checks.
TSafetyLevel levelOf(const TSafetyChecks& checks);
void calcLiftBarAngles(double (&out)[maxHoles]);
int liftBarBestHole();

} // namespace rigstatics
