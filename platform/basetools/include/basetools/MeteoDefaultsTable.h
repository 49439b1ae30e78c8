#pragma once
// The predefined meteorological settings.

// One predefined climate: temperature (degrees Celsius), relative humidity (percent), static
// pressure (kPa) and its NUL-terminated name. The layout (128 bytes) is interface.
struct MeteoDefaultsRow {
    double temperature;
    double relHumidity;
    double staticPres;
    char name[104];
};

static_assert(sizeof(MeteoDefaultsRow) == 128, "three doubles and a 104-byte name");

// Real climates; row 0 (20 degrees Celsius, 50 %, 101.3 kPa) is the default of a new project.
// Every value shows exactly in the display units, so its text reads back to the same number.
extern const MeteoDefaultsRow MeteoDefaultsTable[];
extern const int MeteoDefaultsTableLength;
