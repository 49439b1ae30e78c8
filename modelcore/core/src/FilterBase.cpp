/*
 * Holds a filter's settings and its complex response, one value per frequency point of the
 * analysis range, and multiplies responses together. The range is read through pointers into the
 * controller's patch configuration, so a changed range takes effect at the next calculation. A
 * derived calcHOfF fills transFunc through calcCascadedButterworth, and products gather in one
 * shared scratch filter. The step and enable methods change a setting and mark the configuration
 * modified, but leave transFunc as it was.
 */
#include <modelcore/FilterBase.h>

#include "ControllerXml.h"

#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>

#include <basetools/FrequencyTables.h>
#include <basetools/Rounding.h>

#include <algorithm>
#include <cmath>

namespace {

const double twoPi = 6.283185307179586;

// The pointers are taken once, at construction, so the controller needs its patchConf by then;
// otherwise they are null and pointCount gives 0.
int* rangeMember(const Controller* controller, bool first)
{
    if (controller == nullptr || controller->patchConf == nullptr)
        return nullptr;
    return first ? &controller->patchConf->firstFreqIndex : &controller->patchConf->lastFreqIndex;
}

} // namespace

FilterBase::FilterBase(const Controller* c) : FilterBase(c, "") {}

FilterBase::FilterBase(const Controller* c, const char* name)
    : controller(c), firstFreqIndex(rangeMember(c, true)), lastFreqIndex(rangeMember(c, false)),
      xmlName(name != nullptr ? name : "")
{
}

FilterBase::~FilterBase() = default;

// Copies the response alone, not gain, cut-off or enabled, which suits taking a product out of the
// scratch before the next one overwrites it.
FilterBase& FilterBase::operator=(FilterBase& other)
{
    if (&other != this)
        transFunc.assign(other.transFunc.begin(), other.transFunc.end());
    return *this;
}

// The result has the right operand's length: 3 points times 5 gives 5, the last two zero. It
// refers to the shared scratch, so the next product overwrites it.
FilterBase& FilterBase::operator*(FilterBase& other)
{
    FilterBase& scratch = productScratch();
    std::vector<std::complex<double>>& out = scratch.transFunc;
    const std::size_t n = other.transFunc.size();
    // The scratch may be either operand (it is the left one from the second step of a chain on);
    // a left operand shorter than the right one counts as zero beyond its end.
    if (&other == &scratch) {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = i < transFunc.size() ? transFunc[i] * out[i] : std::complex<double>();
        return scratch;
    }
    if (this != &scratch)
        out.assign(transFunc.begin(), transFunc.begin() + static_cast<std::ptrdiff_t>(std::min(n, transFunc.size())));
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] *= other.transFunc[i];
    return scratch;
}

void FilterBase::calcHOfF() {}

void FilterBase::incGain(int steps)
{
    gain = doubleRound(gain + steps * 0.1, 1);
    markModified();
}

void FilterBase::incCutOffFreq(int steps)
{
    // Widened so that a huge step cannot overflow. A step past either end is dropped whole, not
    // clamped, and marks nothing.
    const long long target = static_cast<long long>(cutOffFreqIndex) + steps;
    if (target < 0 || target > Ctrl36FreqsTableLength - 1)
        return;
    cutOffFreqIndex = static_cast<int>(target);
    markModified();
}

void FilterBase::setEnabled(bool on)
{
    enabled = on;
    markModified();
}

xmlNode* FilterBase::createXmlNode()
{
    XmlNodePtr node = controllerxml::newElement(xmlName);
    controllerxml::setBool(node.get(), "enabled", enabled);
    controllerxml::setDouble(node.get(), "gain", gain);
    controllerxml::setInt(node.get(), "cutOffFreqIndex", cutOffFreqIndex);
    return node.release();
}

void FilterBase::loadFromXml(xmlNode* node)
{
    if (node == nullptr)
        return;
    controllerxml::readBool(node, "enabled", enabled);
    controllerxml::readDouble(node, "gain", gain);
    int row = cutOffFreqIndex;
    controllerxml::readInt(node, "cutOffFreqIndex", row);
    cutOffFreqIndex = controllerxml::clampRow(row, Ctrl36FreqsTableLength);
}

FilterBase& FilterBase::productScratch()
{
    // Bound to no controller: nothing of a product needs one, and a controller would be freed with
    // its configuration long before the scratch.
    static FilterBase scratch(nullptr);
    return scratch;
}

int FilterBase::pointCount() const
{
    if (firstFreqIndex == nullptr || lastFreqIndex == nullptr)
        return 0;
    const int first = *firstFreqIndex;
    const int last = *lastFreqIndex;
    // A range outside the analysis grid has no points rather than points of invented frequencies.
    if (first < 0 || last < first || last >= Plenaro36FreqsTableLength)
        return 0;
    return last - first + 1;
}

// Unchecked: the range pointers must be set and i must lie in 0..pointCount()-1, which
// resizeToRange ensures for a loop over transFunc.
double FilterBase::pointFrequency(int i) const { return Plenaro36CenterFreqTable[*firstFreqIndex + i].value; }

double FilterBase::pointOmega(int i) const { return twoPi * pointFrequency(i); }

// Two equal second-order Butterworth sections in series. At the cut-off s*s is -w0*w0, so the
// low-pass section is 1/(j*sqrt2) and its square -0.5, about -6 dB; the high-pass gives -0.5 there
// too.
void FilterBase::calcCascadedButterworth(bool highPass)
{
    resizeToRange();
    if (!enabled) {
        // A disabled filter is a factor of one, so it leaves a product unchanged.
        std::fill(transFunc.begin(), transFunc.end(), 1.0);
        return;
    }
    const double w0 = cutOffOmega();
    const double sqrt2 = std::sqrt(2.0);
    for (std::size_t i = 0; i < transFunc.size(); ++i) {
        const std::complex<double> s(0.0, pointOmega(static_cast<int>(i)));
        const std::complex<double> numerator = highPass ? s * s : std::complex<double>(w0 * w0);
        const std::complex<double> section = numerator / (s * s + sqrt2 * w0 * s + w0 * w0);
        transFunc[i] = section * section;
    }
}

double FilterBase::cutOffOmega() const
{
    return twoPi * Ctrl36CenterFreqTable[controllerxml::clampRow(cutOffFreqIndex, Ctrl36FreqsTableLength)].value;
}

void FilterBase::resizeToRange() { transFunc.resize(static_cast<std::size_t>(pointCount())); }

void FilterBase::markModified() const
{
    if (controller != nullptr && controller->patchConf != nullptr)
        controller->patchConf->setIsModified();
}
