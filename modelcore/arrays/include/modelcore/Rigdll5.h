#pragma once

#include <rigstatics/MechCalc.h>

#include <cstdint>

// The model's binding to the rigging mechanics calculator: one pointer per exported function,
// so that every array reaches rigstatics through the same table and a test can put a recording
// stand-in in its place. Bound by name (the ELF exports have no ordinals).
struct Rigdll5 {
    std::int32_t (*mechInit)();
    std::int32_t (*mechSetArrayElems)(const TArraySpec* chain, std::int32_t count, double arrayAngle,
                                      std::int32_t support);
    std::int32_t (*mechCalculate)();
    void (*mechPickLoad)(TVLoad* out);
    void (*mechForce)(TLoad* out, std::int32_t element);
    void (*mechmaxForce)(TLoad* out);
    void (*mechMinSafetyFactor)(TSafetyFactor* out);
    TSafetyLevel (*mechSafetyLevel)();
    void (*mechSafetyChecks)(TSafetyChecks* out);
    double (*mechMass)();
    void (*mechCOG)(T2DPoint* out);
    void (*mechZCOG)(T2DPoint* out);
    void (*mechWeakElem)(TWeakPoints* out);
    void (*mechSafetyFactor)(TSafetyFactor* out, std::int32_t element);
    void (*mechLiftBarAngles)(TLiftBarAngs* out);
    std::int32_t (*mechLiftBarBestHole)();
    double (*mechLiftBarAngle)(std::int32_t hole);
    void (*mechExamineInternalForce)(std::int32_t element, double* Fm, double* h, double* v, double* front,
                                     double* rear, double* sfFront, double* sfRear);

    // The table of the real calculator.
    static const Rigdll5& rigstatics();
    // The table the arrays call through; the real calculator unless replaced.
    static const Rigdll5& current();
    // Puts `table` in place of the current one (null restores the real calculator); returns the
    // table it replaced. Not locked: the rigging runs on the host's one model thread.
    static const Rigdll5* replace(const Rigdll5* table);
};

// Keeps another table in place for its lifetime, then restores the one it replaced.
class ScopedRigdll5 {
public:
    explicit ScopedRigdll5(const Rigdll5& table) : previous_(Rigdll5::replace(&table)) {}
    ~ScopedRigdll5() { Rigdll5::replace(previous_); }
    ScopedRigdll5(const ScopedRigdll5&) = delete;
    ScopedRigdll5& operator=(const ScopedRigdll5&) = delete;

private:
    const Rigdll5* previous_;
};
