#pragma once

// The rigging mechanics calculator: plain functions over one chain of rigging elements
// kept in library-wide state. The records cross the library boundary byte for byte, so
// their layouts are fixed and checked below.

#include <cstddef>
#include <cstdint>

#if defined(RIGSTATICS_BUILDING)
#define RIGSTATICS_API __attribute__((visibility("default")))
#else
#define RIGSTATICS_API
#endif

// Catalogue entry of a rigging element: a cabinet, a flying grid, a connection grid or
// a lifting bar. Stored in one byte.
enum TElemName : std::uint8_t {
    eQ4N = 0,
    eQ4NS = 1,
    eQ4NGRIDF = 2,
    eQ4NGRIDR = 3,
    eQ4NC = 4,
    eV9H = 5,
    eV9HFINAL = 6,
    eQ4NCGRIDF = 7,
    eQ4NCGRIDR = 8,
    eV9HGRID = 9,
    eV9HQ4NCCONGRID = 10,
    eQ4NCLIFTBARF1P = 11,
    eQ4NCLIFTBARF2P = 12,
    eQ4NCLIFTBARR1P = 13,
    eQ4NCLIFTBARR2P = 14,
    eQ4NQ4NCCONGRID = 15,
    eQ4NM = 16,
    eQ4NMGRIDF = 17,
    eQ4NMGRIDR = 18,
    eQ4NMLIFTBARF1P = 19,
    eQ4NMLIFTBARF2P = 20,
    eQ4NMLIFTBARR1P = 21,
    eQ4NMLIFTBARR2P = 22,
    eQ4NCQ4NMCONGRID = 23,
    eV9HQ4NMCONGRID = 24,
    eQ4NCNMKOVAGRIDF = 25,
    eQ4NCNMKOVAGRIDR = 26,
    eV9HKOVAGRID = 27,
    eQ4NCKOVAGRIDF = 28,
    eQ4NCKOVAGRIDR = 29,
    eQ4NDF = 30,
    eQ4NMD = 31,
    eV4H = 32,
    eV4HFINAL = 33,
    eQ4NCD = 34,
    eQ4NCLWGRID = 35,
};

// How the arrangement is supported: hanging or standing. Stored in one byte; passed to
// mechSetArrayElems as a 32-bit value.
enum TSupport : std::uint8_t {
    asFLY = 0,
    asSTACK = 1,
};

// The verdict of a calculation. Returned in one byte.
enum TSafetyLevel : std::uint8_t {
    SAFE = 0,
    CAUTION = 1,
    UNSAFE = 2,
};

// What the verdict is judged by: the smallest joint safety factor of the chain is SAFE from
// mechSafeFactor up and CAUTION from mechCautionFactor up, UNSAFE below; a pick load that is negative
// or no number is UNSAFE, as is a top element hung from one pick point with no lifting-bar hole whose
// hanging angle lies within mechBestHoleLimit degrees of the arrangement's angle.
inline constexpr double mechSafeFactor = 7;
inline constexpr double mechCautionFactor = 5;
inline constexpr double mechBestHoleLimit = 2.5;

// One entry of a chain description: the element's kind and its angle in degrees
// relative to the element above (counter-clockwise positive).
struct TElemSpec {
    TElemName kind;
    double angle;
};

// A chain description: up to 30 entries, the topmost element first.
struct TArraySpec {
    TElemSpec elems[30];
};

// A point of the plane; w is 1 for a point.
struct T2DPoint {
    double x;
    double y;
    double w;
};

// The front and rear safety factors of one joint.
struct TSafetyFactor {
    double front;
    double rear;
};

// The 1-based element numbers of the weakest front joint and the weakest rear joint.
struct TWeakPoints {
    std::int32_t front;
    std::int32_t rear;
};

// The hanging angle in degrees at lifting-bar holes 1 to 30 (entry 0 is hole 1).
struct TLiftBarAngs {
    double angles[30];
};

// The front and rear link forces of a joint, kgf.
struct TLoad {
    double front;
    double rear;
};

// The loads on the two pick points of the top element, kgf: pivot (front) first.
struct TVLoad {
    double front;
    double rear;
};

// The checks the safety level is judged by, each with the level it gives alone: the level is the
// worst of them, and a check that does not apply to the chain gives SAFE.
struct TSafetyChecks {
    // The smallest front and the smallest rear joint safety factor (mechMinSafetyFactor).
    TSafetyLevel frontFactor;
    TSafetyLevel rearFactor;
    // UNSAFE when the load cannot be split between element 1's pick points (none, or one above the
    // other); the two loads are then not judged.
    TSafetyLevel pickLoadSplit;
    // UNSAFE when the pivot (front) or the rear pick load (mechPickLoad) is negative or no number.
    TSafetyLevel frontPickLoad;
    TSafetyLevel rearPickLoad;
    // UNSAFE when element 1 hangs from one pick point and no lifting-bar hole hangs the arrangement
    // within mechBestHoleLimit degrees of its angle.
    TSafetyLevel liftBarHole;
    // 1 when element 1 hangs from one pick point (its holes are judged), else 0.
    std::uint8_t onePickPoint;
};

// A lifting-bar hole and the hanging angle there. No function takes or returns it.
struct TLiftBarResult {
    std::int32_t hole;
    double angle;
};

static_assert(sizeof(TElemName) == 1 && sizeof(TSupport) == 1 && sizeof(TSafetyLevel) == 1);
static_assert(sizeof(TElemSpec) == 16 && offsetof(TElemSpec, kind) == 0 && offsetof(TElemSpec, angle) == 8);
static_assert(sizeof(TArraySpec) == 480);
static_assert(sizeof(T2DPoint) == 24 && offsetof(T2DPoint, y) == 8 && offsetof(T2DPoint, w) == 16);
static_assert(sizeof(TSafetyFactor) == 16 && offsetof(TSafetyFactor, rear) == 8);
static_assert(sizeof(TWeakPoints) == 8 && offsetof(TWeakPoints, rear) == 4);
static_assert(sizeof(TLiftBarAngs) == 240);
static_assert(sizeof(TLoad) == 16 && offsetof(TLoad, rear) == 8);
static_assert(sizeof(TVLoad) == 16 && offsetof(TVLoad, rear) == 8);
static_assert(sizeof(TSafetyChecks) == 7 && offsetof(TSafetyChecks, liftBarHole) == 5);

// Every function that fills a record takes a pointer to it first; a null pointer is
// ignored. Element numbers count from 1, hole numbers from 1 to 30.
//
// One calculation lives in library-wide state: mechInit, mechSetArrayElems, mechCalculate, then
// the getters, all on one thread with no other calculation in between; nothing is locked. The
// catalogue is empty until mechInit. mechCalculate works on the chain as it stands, so each one
// needs its own mechSetArrayElems first (a second one would hang and tilt the chain again).
// Nothing throws or prints: a bad arrangement shows only as UNSAFE or a hole of -1.
//
// The callers keep to counts 1..30, kinds 0..35, elements 1..count and holes 1..30. Outside those
// the library stays in bounds and gives:
// - count below 1, or a null chain: an empty chain: mass 0, centres of gravity (0; 0), loads,
//   forces and factors 0, weakest joints 0, smallest factors 1e12, best hole -1, every hole
//   angle 0, level UNSAFE (the load cannot be split);
// - count over 30: the first 30 entries;
// - kind over 35: an element with no mass, geometry or rating: it adds no load, its joint rates
//   0 (the weakest), the level is UNSAFE (as a top element its load cannot be split: loads 0);
// - a chain set before the first mechInit: every element as a kind over 35;
// - element number outside 1..count (mechForce, mechSafetyFactor, mechExamineInternalForce):
//   zeros, nothing stored;
// - hole outside 1..30 (mechLiftBarAngle, the -1 of mechLiftBarBestHole among them): 0;
// - a support other than asFLY/asSTACK: kept as a byte; no calculation reads it;
// - an angle that is not finite: the factors it spoils rate 0; level UNSAFE, best hole -1.
// A joint that carries no force has an infinite safety factor; a factor that cannot be computed
// counts as 0; a pick load that is not a number makes the level UNSAFE. Hole angles are cleared
// by each mechCalculate, so entries the top element does not fill read 0.
extern "C" {

// Fills the element catalogue. Returns 1.
RIGSTATICS_API std::int32_t mechInit();

// Replaces the working chain with the first count entries of *chain (the whole 480-byte
// record is copied). support is a TSupport. Returns 1.
RIGSTATICS_API std::int32_t mechSetArrayElems(const TArraySpec* chain, std::int32_t count, double arrayAngle,
                                              std::int32_t support);

// Hangs the chain, computes forces, factors, mass, centres of gravity and hole angles,
// then turns the arrangement by its angle. Returns 1.
RIGSTATICS_API std::int32_t mechCalculate();

// Loads on element 1's pivot and rear pick points, about the tilted centre of gravity.
RIGSTATICS_API void mechPickLoad(TVLoad* out);

// Front and rear link force in the joint above the element; stores its safety factors.
RIGSTATICS_API void mechForce(TLoad* out, std::int32_t element);

// The front and the rear force of largest magnitude over the chain, with their signs.
RIGSTATICS_API void mechmaxForce(TLoad* out);

// The smallest front and rear safety factors; records the weakest joints.
RIGSTATICS_API void mechMinSafetyFactor(TSafetyFactor* out);

// The safety level of the arrangement in its current state.
RIGSTATICS_API TSafetyLevel mechSafetyLevel();

// Which checks gave that level, and the level each gives.
RIGSTATICS_API void mechSafetyChecks(TSafetyChecks* out);

// Total mass of the last calculation, kg.
RIGSTATICS_API double mechMass();

// Centre of gravity after the tilt.
RIGSTATICS_API void mechCOG(T2DPoint* out);

// Centre of gravity before the tilt.
RIGSTATICS_API void mechZCOG(T2DPoint* out);

// The weakest front and rear joints recorded by the last mechMinSafetyFactor.
RIGSTATICS_API void mechWeakElem(TWeakPoints* out);

// The element's stored front and rear safety factors.
RIGSTATICS_API void mechSafetyFactor(TSafetyFactor* out, std::int32_t element);

// The 30 hole angles of the last calculation.
RIGSTATICS_API void mechLiftBarAngles(TLiftBarAngs* out);

// The hole whose hanging angle is nearest the arrangement's angle, or -1.
RIGSTATICS_API std::int32_t mechLiftBarBestHole();

// The hanging angle at a hole of the last calculation.
RIGSTATICS_API double mechLiftBarAngle(std::int32_t hole);

// The intermediate values of mechForce, written through the pointers; stores nothing.
RIGSTATICS_API void mechExamineInternalForce(std::int32_t element, double* Fm, double* h, double* v,
                                             double* front, double* rear, double* sfFront, double* sfRear);
}
