#pragma once

// The air conditions of the venue that the acoustic calculations use for air absorption:
// temperature, relative humidity and static pressure, from a predefined climate or the user's own.
// Not stored in the project file: a new or opened project starts from the first predefined climate.
class MeteoData {
public:
    MeteoData();
    virtual ~MeteoData();

    // Back to the first predefined climate, enabled; tells nobody.
    void clearAll();

    void setEnabled(bool on);
    void setTemperature(double value);
    void setRelHumidity(double value);
    void setStaticPres(double value);
    // i below 0 is ignored. A predefined index copies that climate's values; the index one past the
    // table (MeteoDefaultsTableLength) means custom and keeps the current values.
    void setPreDefCustSetting(int i);

    bool getEnabled() const { return enabled; }
    double getTemperature() const { return temperature; }
    double getRelHumidity() const { return relHumidity; }
    double getStaticPres() const { return staticPres; }
    int getPreDefCustSetting() const { return preDefCustSetting; }

    // Pressures shown in kPa (true) or millibar (false); a process-wide display setting.
    void setKpaUnits(bool on);
    bool getKpaUnits() const;

protected:
    bool enabled = true;
    // In the units of MeteoDefaultsTable: degrees Celsius, percent, kPa.
    double temperature = 0.0;
    double relHumidity = 0.0;
    double staticPres = 0.0;
    int preDefCustSetting = 0;
};
