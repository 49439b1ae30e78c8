#pragma once

#include <basetools/SiToImperialConst.h>

// The unit setting for a drawing (metric or feet), put back afterwards.
using UnitsFor = SiUnitsFor;
