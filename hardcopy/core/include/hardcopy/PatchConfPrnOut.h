#pragma once

#include <hardcopy/PrintContext.h>

// The patch-configuration print-out of the selected configuration: its connection diagram and
// table and its controllers.
// Its pages are not built yet: it has none, and previews and prints nothing.
class PatchConfPrnOut : public PrintContextGeneric {
public:
    PatchConfPrnOut();
    ~PatchConfPrnOut() override;
};
