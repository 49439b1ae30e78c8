#pragma once

#include <modelcore/SpeakerArray.h>

// A ground stack: a column of cabinets standing on a stack grid on the floor (or raised on a
// sub-woofer), built from the bottom up, aimed through its bottom cabinet and judged safe by where
// its centre of gravity falls over the grid. The abstract base of every stack class; it adds no
// data to the flown-array base.
class SpeakerStack : public SpeakerArray {
public:
    ~SpeakerStack() override = default;

    // A stack never re-seats its bottom: it stands where it is put.
    void resetBottomZ() override {}
    RiggingKind riggingKind() const override { return RiggingKind::standing; }

protected:
    SpeakerStack() = default;
};
