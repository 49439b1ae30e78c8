#pragma once

#include <modelcore/FilterBase.h>

// The low-pass filter of a controller channel: fourth-order Linkwitz-Riley at its corner row.
class LPFilter : public FilterBase {
public:
    explicit LPFilter(const Controller* controller);
    ~LPFilter() override;

    // Copies the settings (enabled, gain, corner row), never the transfer function.
    LPFilter& operator=(LPFilter& other);
    void calcHOfF() override;
};
