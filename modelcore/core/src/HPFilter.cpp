/*
 * High-pass filter whose assignment copies only the settings, so calcHOfF must run again before
 * transFunc matches them.
 */
#include <modelcore/HPFilter.h>

HPFilter::HPFilter(const Controller* controller) : FilterBase(controller, "HPFilter") {}

HPFilter::~HPFilter() = default;

HPFilter& HPFilter::operator=(HPFilter& other)
{
    enabled = other.enabled;
    gain = other.gain;
    cutOffFreqIndex = other.cutOffFreqIndex;
    return *this;
}

void HPFilter::calcHOfF() { calcCascadedButterworth(true); }
