/*
 * Prints one parametric filter as a framed title with four rows, and formats the gains for the
 * channel blocks as well. setBoFilter turns the filter's table indexes and gain into texts at
 * once, so draw() works without the filter. measure() sets up the row layout and title position,
 * so it comes before draw().
 */
#include <hardcopy/CtrlPSFilterPrnWdg.h>

#include <modelcore/PSFilter.h>

#include <basetools/FrequencyTables.h>
#include <basetools/Rounding.h>
#include <canvas/FloatToStr.h>
#include <canvas/TBitmap.h>

#include <cstring>

namespace {

const std::string titlePrefix = "PEQS or Shelf ";
const std::string enabledText = "Enabled";
const std::string disabledText = "Disabled";
const std::string freqLabel = "Freq:";
const std::string qLabel = "Q:";
const std::string gainLabel = "Gain:";

// The label of a row, up to its NUL but never past its 16 bytes; "" for a row outside the table.
std::string rowLabel(const TableRow* table, int length, int row)
{
    if (row < 0 || row >= length)
        return {};
    const char* label = table[row].label;
    return std::string(label, strnlen(label, sizeof(table[row].label)));
}

} // namespace

namespace hardcopy {

std::string ctrlDbText(double value)
{
    // For example, 1.2346 is first rounded to 1.235 and then printed as "1.2".
    return FloatToStrF(doubleRound(value, 3), ffFixed, 7, 1);
}

} // namespace hardcopy

CtrlPSFilterPrnWdg::CtrlPSFilterPrnWdg() = default;

CtrlPSFilterPrnWdg::~CtrlPSFilterPrnWdg() = default;

void CtrlPSFilterPrnWdg::setFilterNo(int n)
{
    // Only one digit fits: 3 gives "3", but 10 would give ":".
    filterNoText = std::string(1, static_cast<char>('0' + n));
}

void CtrlPSFilterPrnWdg::setBoFilter(PSFilter* filter)
{
    // A null filter leaves the earlier texts in place.
    if (!filter)
        return;
    enabled = filter->enabled;
    freqText = rowLabel(Ctrl36CenterFreqTable, Ctrl36FreqsTableLength, filter->cutOffFreqIndex);
    qText = rowLabel(CtrlQTable, CtrlQTableLength, filter->qIndex);
    gainText = hardcopy::ctrlDbText(filter->gain);
}

void CtrlPSFilterPrnWdg::measure()
{
    if (!targetBitmap)
        return;
    TCanvas* canvas = targetBitmap->Canvas;
    layOutRows(*canvas, " PlFreq: ", " PlFrq: 105 ");
    titleX = frameGap(*canvas);
    // Measured from a fixed sample and not the real title, so the width does not depend on the
    // filter's number; the channel block may widen it afterwards.
    width = canvas->TextWidth(" PQS or Shelf  3  ");
    height = canvas->TextHeight(" PQS or Shelf 3 ") * 6;
}

void CtrlPSFilterPrnWdg::draw()
{
    title = titlePrefix + filterNoText;
    rows.resize(4);
    rows[0] = {enabled ? enabledText : disabledText, ""};
    rows[1] = {freqLabel, freqText};
    rows[2] = {qLabel, qText};
    rows[3] = {gainLabel, gainText};
    PrintingWdgBase::draw();
    drawFrame();
}
