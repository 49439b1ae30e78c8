#pragma once

#include <basetools/NumVal2Str.h>

// The base of the rigging-information presenters, one per array and stack type: their value
// conversions and the destructor the dispatcher deletes them through.
class RiggingInfoEntryViewBase : public NumVal2Str {
public:
    RiggingInfoEntryViewBase() = default;
    ~RiggingInfoEntryViewBase() override = default;
};
