/*
 * Keeps an enabled flag, the three air values and the chosen row of MeteoDefaultsTable. The
 * setters store first and refresh the view afterwards, so the redraw sees the new value; without
 * callbacks the refresh is skipped. The pressure unit is kept outside the object, in
 * SiToImperialConst, so it is common to all instances.
 */
#include <modelcore/MeteoData.h>

#include <basetools/MeteoDefaultsTable.h>
#include <basetools/SiToImperialConst.h>
#include <hookrelay/CallBacks.h>

namespace {

void refreshMeteoFrame()
{
    if (callBacks != nullptr)
        callBacks->analysisCallBacks.metoDataCallBacks.refreshFrame();
}

} // namespace

MeteoData::MeteoData()
{
    clearAll();
}

MeteoData::~MeteoData() = default;

void MeteoData::clearAll()
{
    enabled = true;
    preDefCustSetting = 0;
    temperature = MeteoDefaultsTable[0].temperature;
    relHumidity = MeteoDefaultsTable[0].relHumidity;
    staticPres = MeteoDefaultsTable[0].staticPres;
}

void MeteoData::setEnabled(bool on)
{
    enabled = on;
    refreshMeteoFrame();
}

void MeteoData::setTemperature(double value)
{
    temperature = value;
    refreshMeteoFrame();
}

void MeteoData::setRelHumidity(double value)
{
    relHumidity = value;
    refreshMeteoFrame();
}

void MeteoData::setStaticPres(double value)
{
    staticPres = value;
    refreshMeteoFrame();
}

// A negative index is ignored. An index at or past the table's length is stored, but the three
// values stay as they were.
void MeteoData::setPreDefCustSetting(int i)
{
    if (i < 0)
        return;
    preDefCustSetting = i;
    if (i < MeteoDefaultsTableLength) {
        temperature = MeteoDefaultsTable[i].temperature;
        relHumidity = MeteoDefaultsTable[i].relHumidity;
        staticPres = MeteoDefaultsTable[i].staticPres;
    }
    refreshMeteoFrame();
}

void MeteoData::setKpaUnits(bool on)
{
    SiToImperialConst::kPaUnits = on;
    refreshMeteoFrame();
}

bool MeteoData::getKpaUnits() const
{
    return SiToImperialConst::kPaUnits;
}
