#include <modelcore/LPFilter.h>

#include <cmath>

LPFilter::LPFilter(const Controller* controller) : FilterBase(controller, "LPFilter") {}

LPFilter::~LPFilter() = default;

LPFilter& LPFilter::operator=(LPFilter& other)
{
    enabled = other.enabled;
    gain = other.gain;
    cutOffFreqIndex = other.cutOffFreqIndex;
    return *this;
}

void LPFilter::calcHOfF()
{
    resizeToRange();
    if (!enabled) {
        std::fill(transFunc.begin(), transFunc.end(), 1.0);
        return;
    }
    const double w0 = cutOffOmega();
    const double sqrt2 = std::sqrt(2.0);
    for (std::size_t i = 0; i < transFunc.size(); ++i) {
        const std::complex<double> s(0.0, pointOmega(static_cast<int>(i)));
        // Two cascaded second-order Butterworth sections.
        const std::complex<double> section = w0 * w0 / (s * s + sqrt2 * w0 * s + w0 * w0);
        transFunc[i] = section * section;
    }
}
