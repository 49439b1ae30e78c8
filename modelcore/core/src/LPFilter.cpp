/*
 * Low-pass filter; assigning one copies its settings but not its response, which calcHOfF has to
 * work out afresh.
 */
#include <modelcore/LPFilter.h>

LPFilter::LPFilter(const Controller* controller) : FilterBase(controller, "LPFilter") {}

LPFilter::~LPFilter() = default;

LPFilter& LPFilter::operator=(LPFilter& other)
{
    enabled = other.enabled;
    gain = other.gain;
    cutOffFreqIndex = other.cutOffFreqIndex;
    return *this;
}

void LPFilter::calcHOfF() { calcCascadedButterworth(false); }
