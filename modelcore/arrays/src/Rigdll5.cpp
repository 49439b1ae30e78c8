/*
 * Holds the rigging calculator's functions as a table that can be swapped, starting with the real
 * one.
 */
#include <modelcore/Rigdll5.h>

namespace {

const Rigdll5 realTable = {
    ::mechInit,
    ::mechSetArrayElems,
    ::mechCalculate,
    ::mechPickLoad,
    ::mechForce,
    ::mechmaxForce,
    ::mechMinSafetyFactor,
    ::mechSafetyLevel,
    ::mechSafetyChecks,
    ::mechMass,
    ::mechCOG,
    ::mechZCOG,
    ::mechWeakElem,
    ::mechSafetyFactor,
    ::mechLiftBarAngles,
    ::mechLiftBarBestHole,
    ::mechLiftBarAngle,
    ::mechExamineInternalForce,
};

const Rigdll5* currentTable = &realTable;

} // namespace

const Rigdll5& Rigdll5::rigstatics()
{
    return realTable;
}

const Rigdll5& Rigdll5::current()
{
    return *currentTable;
}

// The table is not copied, so it must outlive its use. Passing the returned pointer back restores
// the former table; null selects the real one.
const Rigdll5* Rigdll5::replace(const Rigdll5* table)
{
    const Rigdll5* previous = currentTable;
    currentTable = table != nullptr ? table : &realTable;
    return previous;
}
