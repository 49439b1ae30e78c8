#pragma once

#include <modelcore/FilterBase.h>

// The high-pass filter of a controller channel: fourth-order Linkwitz-Riley at its corner row.
class HPFilter : public FilterBase {
public:
    explicit HPFilter(const Controller* controller);
    ~HPFilter() override;

    // Copies the settings (enabled, gain, corner row), never the transfer function.
    HPFilter& operator=(HPFilter& other);
    void calcHOfF() override;
};
