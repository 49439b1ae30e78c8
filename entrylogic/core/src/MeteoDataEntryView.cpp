/*
 * Lets the host read and change the venue's meteorological data. The three value setters share
 * setCustomValue, which takes a text only while the custom setting is chosen, converts it and
 * stores it if it differs. getMetoData returns the whole state at once, with the values as text
 * and the list of setting names.
 */
#include <entrylogic/MeteoDataEntryView.h>

#include <entrylogic/Handled.h>

#include <modelcore/Venue.h>

#include <basetools/MeteoDefaultsTable.h>
#include <basetools/RecoverableException.h>
#include <hookrelay/CallBacks.h>

namespace {

MeteoData& meteo() { return venue->meteoData; }

// Values are the custom setting's only: with a predefined one chosen the panel is shown its stored
// values again and the text is not read.
void setCustomValue(const std::string& text, const char* refusal, double (*convert)(const std::string&),
                    double (MeteoData::*get)() const, void (MeteoData::*set)(double))
{
    handled([&] {
        // The predefined settings have the indices below the table length, and the length itself
        // stands for custom: with a table of five, 0 to 4 are predefined and 5 is custom. The
        // panel is refreshed before the throw, as nothing after it would run.
        if (meteo().getPreDefCustSetting() != MeteoDefaultsTableLength) {
            callBacks->analysisCallBacks.metoDataCallBacks.refreshFrame();
            throw UserInputE("", refusal);
        }
        const double v = convert(text);
        // The numbers are compared, not the texts, so another spelling of the stored value sets
        // nothing.
        if ((meteo().*get)() != v)
            (meteo().*set)(v);
    });
}

} // namespace

MeteoDataEntryView::MeteoDataEntryView() = default;
MeteoDataEntryView::~MeteoDataEntryView() = default;

void MeteoDataEntryView::enableAirAbsorbtion(bool on) { meteo().setEnabled(on); }

void MeteoDataEntryView::chooseSetting(int index) { meteo().setPreDefCustSetting(index); }

void MeteoDataEntryView::setTemperature(std::string text)
{
    setCustomValue(text, "A temperature can not be entered while a predifined meteorological setting is chosen.",
                   &Str2NumVal::convStr2Temp, &MeteoData::getTemperature, &MeteoData::setTemperature);
}

void MeteoDataEntryView::setRelHumidity(std::string text)
{
    setCustomValue(text,
                   "A relative humidity can not be entered while a predefined meteorological setting is chosen.",
                   &Str2NumVal::convStr2Humidity, &MeteoData::getRelHumidity, &MeteoData::setRelHumidity);
}

void MeteoDataEntryView::setSataticPressure(std::string text)
{
    setCustomValue(text, "A static pressure can not be entered while a predefined meteorological setting is chosen.",
                   &Str2NumVal::convStr2Pres, &MeteoData::getStaticPres, &MeteoData::setStaticPres);
}

void MeteoDataEntryView::setKpaUnits(bool on)
{
    handled([on] {
        if (meteo().getKpaUnits() != on)
            meteo().setKpaUnits(on);
    });
}

void MeteoDataEntryView::getMetoData(bool& enabled, int& setting, std::vector<std::string>& names,
                                     std::string& temperature, std::string& humidity, std::string& pressure,
                                     bool& kPa)
{
    // One entry more than the table, so that "Custom" lands on the index setCustomValue tests for
    // and the returned setting can serve as an index into the names.
    names.resize(static_cast<std::size_t>(MeteoDefaultsTableLength) + 1);
    for (int i = 0; i < MeteoDefaultsTableLength; ++i)
        names[static_cast<std::size_t>(i)] = MeteoDefaultsTable[i].name;
    names.back() = "Custom";
    const MeteoData& m = meteo();
    enabled = m.getEnabled();
    temperature = convTemp2Str(m.getTemperature());
    humidity = convHumidity2Str(m.getRelHumidity());
    pressure = convPres2Str(m.getStaticPres());
    setting = m.getPreDefCustSetting();
    kPa = m.getKpaUnits();
}
