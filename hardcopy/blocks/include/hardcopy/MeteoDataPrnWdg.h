#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <string>
#include <vector>

class MeteoData;

// The venue's air data as the results were calculated with them: whether they are used, the
// temperature, the relative humidity and the static pressure, framed.
class MeteoDataPrnWdg : public PrintingWdgBase {
public:
    static std::string classType;

    MeteoDataPrnWdg();
    ~MeteoDataPrnWdg() override;

    // Takes the texts of the venue's own air data; disabled data still print their values.
    void setBoMeteoData(MeteoData* meteoData);
    // The layout from the target bitmap's current font, which must be set.
    void measure();
    // The title, the four rows and the frame, rebuilt from the texts each time.
    void draw() override;


    bool enabled = false;
    std::string temperatureText;
    std::string relHumidityText;
    std::string staticPresText;
    // "kPa" or "mb", printed straight after the pressure.
    std::string presUnitText;
};
