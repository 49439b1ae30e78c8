#include <basetools/MeteoDefaultsTable.h>

#include <iterator>

// Temperatures in steps of 5 degrees Celsius (whole degrees Fahrenheit), humidity in whole percent and
// pressures with one decimal in kPa (whole millibar): each shows exactly in every display unit.
const MeteoDefaultsRow MeteoDefaultsTable[] = {
    {20.0, 50.0, 101.3, "Standard: 20 \u00B0C, 50 % humidity, sea level"},
    {10.0, 80.0, 101.3, "Temperate, cool and damp evening: 10 \u00B0C, 80 %, sea level"},
    {25.0, 60.0, 101.3, "Temperate summer: 25 \u00B0C, 60 %, sea level"},
    {30.0, 80.0, 101.0, "Tropical coast: 30 \u00B0C, 80 %, sea level"},
    {35.0, 15.0, 97.0, "Hot desert: 35 \u00B0C, 15 %, 350 m above sea level"},
    {15.0, 40.0, 83.5, "Mountain town: 15 \u00B0C, 40 %, 1600 m above sea level"},
    {-5.0, 70.0, 101.3, "Winter open air: -5 \u00B0C, 70 %, sea level"},
    {20.0, 40.0, 101.3, "Indoor, air-conditioned hall: 20 \u00B0C, 40 %"},
};
extern const int MeteoDefaultsTableLength = static_cast<int>(std::size(MeteoDefaultsTable));
