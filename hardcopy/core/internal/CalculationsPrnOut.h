#pragma once

#include "AudienceAreaPrnWdg.h"
#include "SfrPrnWdgs.h"
#include "SpeakerPrnWdg.h"
#include "VenueObjListPrnOutP.h"
#include "VenuePrnWdg.h"

#include <hardcopy/MeasUnitPrnWdg.h>
#include <hardcopy/MeteoDataPrnWdg.h>
#include <hardcopy/PrintContext.h>
#include <hardcopy/PrintPage.h>
#include <hardcopy/SplDistPrnWdg.h>

#include <memory>
#include <vector>

// The venue page: the venue drawing with the selected group, the audience areas and the venue's
// settings, in a band along the bottom (2D: the first three areas) or a column at the right (3D:
// the selected area, the group with its splay-angle list).
class VenuePrnOutP : public PrintPageGeneric {
public:
    VenuePrnOutP();
    ~VenuePrnOutP() override;

    // Without a selected group the page is left undrawn; a 2D project of fewer than three areas or
    // a 3D one without a selected area leaves it white, without frame or header.
    void drawPage() override;

    VenuePrnWdg venueWdg;
    SplDistPrnWdg splDistWdg;
    MeteoDataPrnWdg meteoDataWdg;
    MeasUnitPrnWdg measUnitWdg;
    SpeakerPrnWdg speakerWdg;
    std::vector<AudienceAreaPrnWdg> audAreaWdgs;

private:
    void drawBand();
    void drawColumn();
};

// The spot-frequency-response page: the graph under the header and its legend along the bottom.
class SfrPrnOutP : public PrintPageGeneric {
public:
    SfrPrnOutP();
    ~SfrPrnOutP() override;

    void drawPage() override;

    SfrPrnWdg sfrWdg;
    SfrLegendPrnWdg sfrLegendWdg;
};

// The calculations print-out: the venue page, the spot-frequency-response page when the response
// has data, and in a 3D project the pages listing every speaker group and audience area.
class CalculationsPrnOut : public PrintContextGeneric {
public:
    CalculationsPrnOut();
    ~CalculationsPrnOut() override;

    void drawPages() override;

    // Made while drawing, in page order.
    std::vector<std::unique_ptr<VenueObjListPrnOutP>> objListPages;
    VenuePrnOutP venuePage;
    SfrPrnOutP sfrPage;
};
