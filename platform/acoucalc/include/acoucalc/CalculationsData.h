#pragma once

// The air a calculation runs in, copied from the venue before every call; the base of every
// record the engine calculates. Units are the venue's: degrees Celsius, percent, kilopascal.
struct CalculationsData {
    // False: speed of sound from `temperature` only, no air absorption.
    bool meteoEnabled = false;
    double temperature = 20.0;
    double relHumidity = 50.0;
    double staticPressure = 101.325;
};

static_assert(sizeof(CalculationsData) == 32, "the layout of the air record is interface");
