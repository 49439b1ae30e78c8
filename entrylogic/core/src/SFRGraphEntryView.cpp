/*
 * Passes the settings of the spot frequency response window to the model and reads them back for
 * display. The setters run inside handled(), and many compare with the model first, so that a
 * repeated value starts no work there. Coordinates arrive as text and are parsed as distances; the
 * two amplitude indexes are checked against each other through the dB tables. One getter serves 2D
 * projects and another 3D projects, with fillPoints as their shared part. The model is reached
 * through the global venue, which must hold a spot response before a call.
 */
#include <entrylogic/SFRGraphEntryView.h>

#include "AnalysisAccess.h"

#include <entrylogic/Handled.h>
#include <entrylogic/MainScreenView.h>
#include <entrylogic/SfrGraphView.h>

#include <modelcore/SpotFreqResponse.h>

#include <basetools/GraphTables.h>

using namespace analysis_access;

namespace {

SpotFreqResponse& sfr() { return *venue->spotFreqResponse; }

// Valid points run from 0 to pointsNo - 1, so with six points 5 passes and 6 does not. The setters
// for single points ignore an index outside this range without a message.
bool isPoint(int point) { return point >= 0 && point < SFRGraphEntryView::pointsNo; }

void refreshFrame() { analysisSlots().sfrGraphCallBacks.refreshFrame(); }

// A row's dB value; false for a row that names nothing.
bool rowValue(const TableRow* table, int length, int row, double& value)
{
    // On false the output is left as it was, so callers must test the result before they use the
    // value.
    if (row < 0 || row >= length)
        return false;
    value = table[row].value;
    return true;
}

// Parse, compare with the model's coordinate, set when it differs (the model enables the point).
void setCoordinate(int point, const std::string& text, double (SpotFreqResponse::*get)(int) const,
                   void (SpotFreqResponse::*set)(int, double))
{
    if (!isPoint(point))
        return;
    // The text is parsed only after the point has been accepted, so a bad index never leads to a
    // complaint about the text.
    const double v = Str2NumVal::convStr2Dist(text);
    // The member pointers let one function serve X, Y and Z; the getter and the setter passed in
    // must belong to the same axis, or the comparison would guard the wrong coordinate.
    if ((sfr().*get)(point) != v)
        (sfr().*set)(point, v);
}

// Six entries, whatever the host passed.
template <class T>
void sixOf(std::vector<T>& v)
{
    // Entries beyond the sixth are cut off and absent ones are added, which is what allows
    // fillPoints to write by index. Old contents may survive here, but fillPoints then overwrites
    // each entry.
    v.resize(SFRGraphEntryView::pointsNo);
}

} // namespace

SFRGraphEntryView::SFRGraphEntryView() = default;
SFRGraphEntryView::~SFRGraphEntryView() = default;

void SFRGraphEntryView::setSpeakerList(std::vector<bool> flags)
{
    handled([&] {
        // The count is read at the time of the call, so flagsFor works with the present number of
        // speaker groups and not with one the host remembered.
        std::vector<bool> chosen = flagsFor(std::move(flags), venue->speakers->size());
        sfr().setSpkArrayList(chosen);
    });
}

void SFRGraphEntryView::setDefaultAnalysisPoints()
{
    handled([] { sfr().setDefaultAnalysisPoints(); });
}

void SFRGraphEntryView::setDistEnabled(int point, bool on)
{
    handled([&] {
        if (isPoint(point) && sfr().getAnalysePointEnabled(point) != on)
            sfr().setAnalysePointEnabled(point, on);
    });
}

void SFRGraphEntryView::setDistX(int point, std::string text)
{
    handled([&] { setCoordinate(point, text, &SpotFreqResponse::getAnalysePointX, &SpotFreqResponse::setAnalysePointX); });
}

void SFRGraphEntryView::setDistY(int point, std::string text)
{
    handled([&] {
        // The mode is tested before the text is parsed, and the throw leaves the lambda, so in 2D
        // mode neither the parser nor the model sees the request.
        if (venue->is2D)
            throw UserInputE("", "The Y coodinate for a spot frequency response can not be set while the project "
                                 "is in 2D mode.");
        setCoordinate(point, text, &SpotFreqResponse::getAnalysePointY, &SpotFreqResponse::setAnalysePointY);
    });
}

void SFRGraphEntryView::setDistZ(int point, std::string text)
{
    handled([&] { setCoordinate(point, text, &SpotFreqResponse::getAnalysePointZ, &SpotFreqResponse::setAnalysePointZ); });
}

void SFRGraphEntryView::setDistLock(int point)
{
    handled([point] {
        // This is a toggle, unlike setDistEnabled, which takes the wanted state: two calls for the
        // same point bring back the first state.
        if (isPoint(point))
            sfr().setAnalysePointLocked(point, !sfr().getAnalysePointLocked(point));
    });
}

void SFRGraphEntryView::setSmoothingIndex(int index)
{
    handled([index] {
        if (sfr().getSmoothing() != index)
            sfr().setSmoothing(index);
    });
}

void SFRGraphEntryView::drawGraph()
{
    handled([] {
        // The graph is drawn first, so that the host is asked to refresh its frame only once the
        // new result is there.
        sfr().drawGraph();
        refreshFrame();
    });
}

void SFRGraphEntryView::clearGraph()
{
    handled([] {
        if (askToContinue("You are about to clear the spot frequency response graphs. "))
            sfr().clearCurrent();
    });
}

void SFRGraphEntryView::setAmplDistIndex(int index)
{
    handled([index] { sfr().setAmplDistance(index); });
}

void SFRGraphEntryView::setMinAmplIndex(int index)
{
    handled([index] {
        // A row that names nothing has no value to compare; the model ignores such rows too.
        double m = 0.0, n = 0.0;
        // The indexes name rows in two different tables, so they can't be compared with each
        // other; the dB values behind them can. The maximum comes from the model and the minimum
        // from the requested row.
        if (!rowValue(SFRMaxDbTable, SFRMaxDbTableLength, sfr().getMaxAmpl(), m) ||
            !rowValue(SFRMinDbTable, SFRMinDbTableLength, index, n))
            return;
        // Equal values are refused too, since the range must have some height. If the maximum row
        // holds 90, a minimum row of 90 or 95 is turned down and one of 85 goes on.
        if (!(m > n)) {
            // The refresh has to stand before the throw, because nothing after it runs. The model
            // still holds the old index at this point, so a host that reads the parameters again
            // gets that one.
            refreshFrame();
            throw UserInputE("", "The minimum amplitude can not be larger than the maximum amplitude.");
        }
        if (index != sfr().getMinAmpl())
            sfr().setMinAmpl(index);
    });
}

void SFRGraphEntryView::setMaxAmplIndex(int index)
{
    handled([index] {
        double n = 0.0, m = 0.0;
        // The mirror of setMinAmplIndex: here the minimum comes from the model and the maximum
        // from the requested row. To move both limits past the present range, the caller has to
        // set first the one that keeps the range open. From 60 to 90, a move to 100 to 120 starts
        // with the maximum.
        if (!rowValue(SFRMinDbTable, SFRMinDbTableLength, sfr().getMinAmpl(), n) ||
            !rowValue(SFRMaxDbTable, SFRMaxDbTableLength, index, m))
            return;
        if (!(n < m)) {
            refreshFrame();
            throw UserInputE("", "The maximum amplitude can not be less than the minimum amplitude.");
        }
        if (index != sfr().getMaxAmpl())
            sfr().setMaxAmpl(index);
    });
}

void SFRGraphEntryView::zoomIn()
{
    handled([] { sfr().zoomIn(); });
}

void SFRGraphEntryView::zoomOut()
{
    handled([] { sfr().zoomOut(); });
}

void SFRGraphEntryView::dezoom()
{
    handled([] { sfr().dezoom(); });
}

void SFRGraphEntryView::zoomArea()
{
    handled([] {
        // The mode only arms the mouse handling of the graph view; the zoom itself happens there
        // when the user releases a drag.
        if (mainScreenView != nullptr && mainScreenView->sfrGraphView != nullptr)
            mainScreenView->sfrGraphView->toggleZoomMode();
    });
}

void SFRGraphEntryView::setMinAvrFreq(int index)
{
    handled([index] {
        if (sfr().getMinAvrFreq() != index)
            sfr().setMinAvrFreq(index);
    });
}

void SFRGraphEntryView::setMaxAvrFreq(int index)
{
    handled([index] {
        if (sfr().getMaxAvrFreq() != index)
            sfr().setMaxAvrFreq(index);
    });
}

void SFRGraphEntryView::setAvrCCurve(bool on)
{
    handled([on] {
        if (sfr().getAvrCurve() != on)
            sfr().setAvrCurve(on);
    });
}

namespace {

// The steps both getters share: six entries each; the coordinates (Y only when asked for) and
// flags of every point, then the two indexes, then the averaged levels ("---" for a disabled point).
void fillPoints(const SpotFreqResponse& s, std::vector<std::string>& x, std::vector<std::string>* y,
                std::vector<std::string>& z, std::vector<bool>& enabled, std::vector<bool>& locked,
                std::vector<std::string>& avrLevel, int& smoothingIndex, int& amplDistIndex)
{
    // The lists must have their full size before the loop, which assigns by index and appends
    // nothing. A null y means that the caller has no Y column, as in 2D.
    sixOf(x), sixOf(z), sixOf(enabled), sixOf(locked), sixOf(avrLevel);
    if (y != nullptr)
        sixOf(*y);
    for (int i = 0; i < SFRGraphEntryView::pointsNo; ++i) {
        const auto k = static_cast<std::size_t>(i);
        x[k] = NumVal2Str::convDist2Str(s.getAnalysePointX(i));
        if (y != nullptr)
            (*y)[k] = NumVal2Str::convDist2Str(s.getAnalysePointY(i));
        z[k] = NumVal2Str::convDist2Str(s.getAnalysePointZ(i));
        enabled[k] = s.getAnalysePointEnabled(i);
        locked[k] = s.getAnalysePointLocked(i);
    }
    smoothingIndex = s.getSmoothing();
    amplDistIndex = s.getAmplDistance();
    for (int i = 0; i < SFRGraphEntryView::pointsNo; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The flag read in the first loop decides here, so the model is asked for an averaged
        // level only for enabled points.
        avrLevel[k] = enabled[k] ? NumVal2Str::convDbValue2String(s.getAvrSpl(i)) : "---";
    }
}

} // namespace

void SFRGraphEntryView::getSfr2DParams(std::vector<std::string>& x, std::vector<std::string>& z,
                                       std::vector<bool>& enabled, std::vector<bool>& locked,
                                       std::vector<std::string>& avrLevel, int& smoothingIndex, int& amplDistIndex,
                                       int& minAmplIndex, int& maxAmplIndex)
{
    // In a 3D project the call returns at once and the outputs keep what the caller put into them;
    // getSfr3DParams is the counterpart.
    if (!venue->is2D)
        return;
    const SpotFreqResponse& s = sfr();
    fillPoints(s, x, nullptr, z, enabled, locked, avrLevel, smoothingIndex, amplDistIndex);
    minAmplIndex = s.getMinAmpl();
    maxAmplIndex = s.getMaxAmpl();
}

void SFRGraphEntryView::getSfr3DParams(std::vector<std::string>& x, std::vector<std::string>& y,
                                       std::vector<std::string>& z, std::vector<bool>& enabled,
                                       std::vector<bool>& locked, std::vector<std::string>& avrLevel,
                                       int& smoothingIndex, int& amplDistIndex, int& minAmplIndex, int& maxAmplIndex,
                                       std::vector<bool>& speakerList)
{
    // The reverse of the test in getSfr2DParams, so for a given project just one of the two
    // getters fills its outputs.
    if (venue->is2D)
        return;
    SpotFreqResponse& s = sfr();
    fillPoints(s, x, &y, z, enabled, locked, avrLevel, smoothingIndex, amplDistIndex);
    minAmplIndex = s.getMinAmpl();
    maxAmplIndex = s.getMaxAmpl();
    // The speaker flags are read only here; the 2D getter has no output for them.
    speakerList = s.getSpkArrayList();
}
