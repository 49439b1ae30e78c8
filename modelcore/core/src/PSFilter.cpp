/*
 * Computes the complex response of one equalizer filter over the current frequency range from its
 * gain, cut-off row and Q row. The value in the Q table also picks the filter's kind: flat, high
 * shelf or a bell around the cut-off frequency. The step methods keep gain and Q row within their
 * limits and tell the controller window about a change. The XML methods add the Q row and the
 * filter's index to what FilterBase writes.
 */
#include <modelcore/PSFilter.h>

#include "ControllerXml.h"

#include <basetools/FrequencyTables.h>
#include <basetools/Rounding.h>
#include <hookrelay/CallBacks.h>

#include <algorithm>
#include <cmath>

namespace {

const double maxGain = 15.0;
const double minGain = -30.0;
// Q table rows with these values select no Q and the high shelf.
const double noQ = -1.0;
const double shelfQ = -2.0;

ControllerCallBacks* controllerCallBacks()
{
    return callBacks != nullptr ? &callBacks->patchConfCallBacks.controllerCallBacks : nullptr;
}

} // namespace

PSFilter::PSFilter(Controller* controller, Channel* ch, int index)
    : FilterBase(controller, "PSFilter"), channel(ch), filterIndex(index)
{
}

PSFilter::~PSFilter() = default;

// Copies the settings only. The controller, channel and filterIndex stay, so the filter keeps its
// own place, and transFunc holds the old response until calcHOfF runs.
PSFilter& PSFilter::operator=(PSFilter& other)
{
    enabled = other.enabled;
    gain = other.gain;
    cutOffFreqIndex = other.cutOffFreqIndex;
    qIndex = other.qIndex;
    return *this;
}

void PSFilter::calcHOfF()
{
    resizeToRange();
    const double q = CtrlQTable[controllerxml::clampRow(qIndex, CtrlQTableLength)].value;
    // Zero and negative Q values other than the shelf row define no response: the filter stays flat.
    if (!enabled || gain == 0.0 || q == noQ || (q <= 0.0 && q != shelfQ)) {
        std::fill(transFunc.begin(), transFunc.end(), 1.0);
        return;
    }
    const double w0 = cutOffOmega();
    const double sqrt2 = std::sqrt(2.0);
    if (q == shelfQ) {
        const double a = std::pow(10.0, gain / 20.0);
        // Shifting the two corners by the fourth root of a, in opposite directions, gives a
        // response of 1 at low frequencies and a at high ones. For +6 dB, a is about 2, wa about
        // 0.84 w0 and wb about 1.19 w0.
        const double wa = w0 / std::pow(a, 0.25);
        const double wb = w0 * w0 / wa;
        for (std::size_t i = 0; i < transFunc.size(); ++i) {
            const std::complex<double> s(0.0, pointOmega(static_cast<int>(i)));
            transFunc[i] = a * (s * s + sqrt2 * wa * s + wa * wa) / (s * s + sqrt2 * wb * s + wb * wb);
        }
        return;
    }
    // At w0 the s * s and w0 * w0 terms cancel, leaving boostWidth / cutWidth: about 2 for +6 dB
    // and 0.5 for -6 dB. Swapping the widened term with the sign makes a cut the exact inverse of
    // the equal boost.
    const double k = std::pow(10.0, std::fabs(gain) / 20.0);
    const double boostWidth = gain > 0.0 ? k * w0 / q : w0 / q;
    const double cutWidth = gain > 0.0 ? w0 / q : k * w0 / q;
    for (std::size_t i = 0; i < transFunc.size(); ++i) {
        const std::complex<double> s(0.0, pointOmega(static_cast<int>(i)));
        transFunc[i] = (s * s + boostWidth * s + w0 * w0) / (s * s + cutWidth * s + w0 * w0);
    }
}

// One step is 0.1 dB. A step past a limit is shortened to end on it: from 14.5, 8 steps would give
// 15.3, so 5 are taken. At the limit nothing is left and no update is sent.
void PSFilter::incGain(int steps)
{
    const double target = gain + steps * 0.1;
    if (target > maxGain)
        steps = doubleToInt((maxGain - gain) * 10);
    else if (target < minGain)
        steps = doubleToInt((minGain - gain) * 10);
    if (steps == 0)
        return;
    FilterBase::incGain(steps);
    if (ControllerCallBacks* cb = controllerCallBacks())
        cb->updatePSFilterGain();
}

void PSFilter::incCutOffFreq(int steps)
{
    FilterBase::incCutOffFreq(steps);
    if (ControllerCallBacks* cb = controllerCallBacks())
        cb->updatePSFilterFreq();
}

void PSFilter::incQ(int steps)
{
    // The sum is made in a wider type so that a large step cannot overflow. Unlike the gain, a
    // target outside the table is refused, not shortened.
    const long long target = static_cast<long long>(qIndex) + steps;
    if (target < 0 || target > CtrlQTableLength - 1)
        return;
    int row = static_cast<int>(target);
    // Rows without a usable Q are passed over in the step's direction; a step that would run off
    // the table that way is refused as a whole.
    const int direction = steps >= 0 ? 1 : -1;
    while (CtrlQTable[row].value == noQ) {
        row += direction;
        if (row < 0 || row > CtrlQTableLength - 1)
            return;
    }
    qIndex = row;
    if (ControllerCallBacks* cb = controllerCallBacks())
        cb->updatePSFilterQ();
    markModified();
}

xmlNode* PSFilter::createXmlNode()
{
    XmlNodePtr node(FilterBase::createXmlNode());
    controllerxml::setInt(node.get(), "qIndex", qIndex);
    // Written only: loadFromXml does not read it back, as the index is given at construction.
    controllerxml::setInt(node.get(), "filterIndex", filterIndex);
    return node.release();
}

void PSFilter::loadFromXml(xmlNode* node)
{
    if (node == nullptr)
        return;
    int row = qIndex;
    controllerxml::readInt(node, "qIndex", row);
    qIndex = controllerxml::clampRow(row, CtrlQTableLength);
    FilterBase::loadFromXml(node);
}
