#pragma once

#include <basetools/NumVal2Str.h>
#include <basetools/Str2NumVal.h>

#include <string>
#include <vector>

// The host's meteorological-data panel: air absorption, the predefined or custom climate and its
// values, the pressure unit.
class MeteoDataEntryView : public Str2NumVal, public NumVal2Str {
public:
    MeteoDataEntryView();
    virtual ~MeteoDataEntryView();

    void enableAirAbsorbtion(bool on);
    // Rows of MeteoDefaultsTable; MeteoDefaultsTableLength is the custom setting.
    void chooseSetting(int index);
    // The custom setting's values; refused while a predefined setting is chosen.
    void setTemperature(std::string text);
    void setRelHumidity(std::string text);
    void setSataticPressure(std::string text);
    void setKpaUnits(bool on);
    void getMetoData(bool& enabled, int& setting, std::vector<std::string>& names, std::string& temperature,
                     std::string& humidity, std::string& pressure, bool& kPa);
};
