#pragma once

#include <hardcopy/PrintContext.h>

// The calculations print-out: the venue view, the venue settings, the spot frequency response and
// the lists of speaker groups and audience areas.
// Its pages are not built yet: it has none, and previews and prints nothing.
class CalculationsPrnOut : public PrintContextGeneric {
public:
    CalculationsPrnOut();
    ~CalculationsPrnOut() override;
};
