/*
 * Prints three settings blocks: meteorological data, measuring units and the visible SPL
 * distribution. Binding turns the model's values into texts and flags held by the block, measure
 * sizes the block from sample strings, and draw builds the rows and lets the base print them. The
 * target bitmap must be set before measure, which reads its canvas. Bind again after a change in
 * the model, since drawing uses the texts taken at binding.
 */
#include <hardcopy/MeasUnitPrnWdg.h>
#include <hardcopy/MeteoDataPrnWdg.h>
#include <hardcopy/SplDistPrnWdg.h>

#include <basetools/FrequencyTables.h>
#include <basetools/SiToImperialConst.h>
#include <canvas/TBitmap.h>

#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/AverageSplDist.h>
#include <modelcore/MeteoData.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <cstring>

std::string MeteoDataPrnWdg::classType = "MeteoDataPrnWdg";
std::string MeasUnitPrnWdg::classType = "MeasUnitPrnWdg";
std::string SplDistPrnWdg::classType = "SplDistPrnWdg";

namespace {

// Having no venue counts as 2D, which leaves the frequency row out of the SPL block.
bool in2D() { return venue == nullptr || venue->is2D; }

// The label of a table row; the index comes from a project file, so one outside the table prints
// nothing rather than reading beyond it.
std::string tableLabel(const TableRow* table, int length, int index)
{
    if (index < 0 || index >= length)
        return {};
    // The length is capped at the field's size, so a label filling its whole array without a
    // terminator is still read within bounds.
    const char* label = table[index].label;
    return std::string(label, strnlen(label, sizeof(TableRow::label)));
}

std::string isoLabel(int index) { return tableLabel(ISO3CenterFreqTable, ISO3FreqsTableLength, index); }

std::string smoothingLabel(int index) { return tableLabel(SmoothingTable, SmoothingTableLength, index); }

} // namespace

MeteoDataPrnWdg::MeteoDataPrnWdg() = default;

MeteoDataPrnWdg::~MeteoDataPrnWdg() = default;

// Needs a non-null object: its values are read at once and the pointer is not stored.
void MeteoDataPrnWdg::setBoMeteoData(MeteoData* m)
{
    enabled = m->getEnabled();
    temperatureText = convTemp2Str(m->getTemperature());
    relHumidityText = convHumidity2Str(m->getRelHumidity());
    staticPresText = convPres2Str(m->getStaticPres());
    presUnitText = m->getKpaUnits() ? "kPa" : "mb";
}

void MeteoDataPrnWdg::measure()
{
    TCanvas* c = targetBitmap->Canvas;
    titleX = frameGap(*c);
    firstRowY = 2;
    labelX = c->TextWidth("Pl");
    valueX = c->TextWidth(" PlRelative humidity: ");
    rowHeight = c->TextHeight(" PlStatic pressure: 1050kPa ");
    width = c->TextWidth(" PlStatic pressure: 1050kPa 00");
    // Five lines are the title and four rows; the 0.2 is room below the last. Set firstRowY first,
    // because linesHeight counts from it.
    height = linesHeight(5.2, c->TextHeight(" PlStatic pressure: 1050kPa "));
}

void MeteoDataPrnWdg::draw()
{
    title = "Meteorological data";
    rows = {
        {enabled ? "Enabled" : "Disabled", ""},
        {"Temperature:", temperatureText},
        {"Relative humidity:", relHumidityText},
        {"Static pressure:", staticPresText + presUnitText},
    };
    PrintingWdgBase::draw();
    drawFrame();
}

MeasUnitPrnWdg::MeasUnitPrnWdg() = default;

MeasUnitPrnWdg::~MeasUnitPrnWdg() = default;

// The argument is ignored: the unit system is global and is sampled here, so a later switch shows
// only after another bind.
void MeasUnitPrnWdg::setBoVenue(Venue*) { siUnits = SiToImperialConst::siUnits; }

void MeasUnitPrnWdg::measure()
{
    TCanvas* c = targetBitmap->Canvas;
    // Unframed, but it stands against its neighbour's frame.
    titleX = frameGap(*c);
    firstRowY = 2;
    labelX = c->TextWidth("Pl");
    valueX = c->TextWidth("  ");
    rowHeight = c->TextHeight(" PlSmoothing: 105 ");
    // Sized from the imperial wording whichever system is printed, so the block's width does not
    // depend on the setting.
    width = c->TextWidth(" PlImperial (ft/lb/\u00b0F) ");
    height = linesHeight(2.2, c->TextHeight(" PlSmoothing: 105 "));
}

void MeasUnitPrnWdg::draw()
{
    title = "Meas. units";
    rows = {{siUnits ? "Metric (m/kg/\u00b0C)" : "Imperial (ft/lb/\u00b0F)", ""}};
    PrintingWdgBase::draw();
}

SplDistPrnWdg::SplDistPrnWdg() = default;

SplDistPrnWdg::~SplDistPrnWdg() = default;

void SplDistPrnWdg::setBoSplDistributions(SplDistributions* d)
{
    // 1 is the normal, 2 the animated and 3 the averaged distribution. When the matching object is
    // null, its texts keep what they held before.
    kind = d->getVisibleGraph();
    const bool threeD = !in2D();
    if (kind == 1 || kind == 2)
        resolutionText = convDist2Str(d->getResolution());
    if (kind == 1 && d->normal != nullptr) {
        smoothingText = smoothingLabel(d->normal->getSmoothing());
        // The slot the audience areas show, not slot 0.
        if (threeD)
            frequencyText = isoLabel(d->normal->getCenterFreq(AudienceArea::visibleFreqIndex));
    } else if (kind == 2 && d->animation != nullptr) {
        // The animation's frequency step read as a smoothing row: kept as the print-out has it.
        smoothingText = smoothingLabel(d->animation->getFreqDist());
        if (threeD)
            frequencyText = d->animation->getVisibleFrameFreq();
    } else if (kind == 3 && d->average != nullptr) {
        minFreqText = isoLabel(d->average->getMinFreq());
        maxFreqText = isoLabel(d->average->getMaxFreq());
        weightingCurve = d->average->getWeightingCurve();
    }
}

void SplDistPrnWdg::measure()
{
    TCanvas* c = targetBitmap->Canvas;
    titleX = frameGap(*c);
    firstRowY = 2;
    labelX = c->TextWidth("Pl");
    valueX = c->TextWidth(" PlSmoothing: ");
    rowHeight = c->TextHeight(" PlSmoothing: 105 ");
    width = c->TextWidth(" PlFlat-Weighting curve ");
    // Fixed at five lines, though the title and at most three rows fill four: with 20-pixel lines
    // the height is 100 and the text ends at 2 + 80 = 82.
    height = 5 * c->TextHeight(" PlSmoothing: 105 ");
}

void SplDistPrnWdg::draw()
{
    title = "SPL";
    if (kind == 1 || kind == 2) {
        rows = {{"Smoothing:", smoothingText}, {"Resolution:", resolutionText}};
        // The mode is asked again here, so it must be the same as at binding; otherwise the row
        // would show a frequency text that this binding did not set.
        if (!in2D())
            rows.push_back({"Frequency:", frequencyText});
    } else if (kind == 3) {
        // Negative codes select the curve, so -2 prints "A-Weighting curve"; a code outside -3 to
        // -1 leaves the third row blank.
        const char* weighting = weightingCurve == -3 ? "Flat-Weighting curve"
            : weightingCurve == -2                   ? "A-Weighting curve"
            : weightingCurve == -1                   ? "C-Weighting curve"
                                                     : "";
        rows = {{"Min freq.:", minFreqText}, {"Max freq.", maxFreqText}, {weighting, ""}};
    }
    PrintingWdgBase::draw();
    drawFrame();
}
