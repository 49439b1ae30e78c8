#pragma once

#include <basetools/NumVal2Str.h>

// The presenter of the host's controller window: the six output channels of one controller of the
// venue's selected patch configuration. Every patch-configuration presenter carries one; it keeps
// no state of its own.
class ConrollerEntryView : public NumVal2Str {
public:
    virtual ~ConrollerEntryView() = default;
};
