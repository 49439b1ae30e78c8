#pragma once
// The audience-area presenters as the host reaches them, on the default 2D project (three planes and
// one flown array) or on its 3D form, with what they refuse read as the host gets it.

#include "SystemFixture.h"

#include <entrylogic/AudAreaEntryView.h>

#include <modelcore/AudAreas.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/Venue.h>

#include <functional>
#include <string>

namespace entry_test {

inline const std::string areaSelSlot1 = "venueEntryCallBacks.audAreaCallBacks.updateAudAreaSelSlot1";
inline const std::string areaSelSlot2 = "venueEntryCallBacks.audAreaCallBacks.updateAudAreaSelSlot2";
inline const std::string areaListSlot = "venueEntryCallBacks.audAreaCallBacks.updateAudAreaListSlot";
inline const std::string pointSelSlot = "venueEntryCallBacks.audAreaCallBacks.updateAudAreaPointSelSlot";

class AudAreaTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        start();
        msv().new2DProject();
        settle();
    }

    // The three planes kept as 3D rectangles, the first selected.
    void make3D()
    {
        msv().changeTo3D();
        settle();
    }
    // A 3D project without areas, so without a selection.
    void make3DEmpty()
    {
        make3D();
        venue->audAreas->clearAll();
        settle();
    }
    // A 3D project whose selected area is a new polygon of one corner.
    void make3DPolygon()
    {
        make3D();
        venue->audAreas->addComplex();
        settle();
    }
    // Forgets what the set-up fired and asked for.
    void settle()
    {
        recorder.clear();
        VenueMainView::needUpdate = false;
    }

    AudAreas& areas() { return *venue->audAreas; }
    AudienceArea& selected() { return *venue->audAreas->selected; }
    AudAreaEntryView& areaView() { return msv().venueEntryView.audAreaEntryView; }
    AudAreaPointEntryView& pointView() { return areaView().audAreaPointEntryView; }

    // The message of a conversion's own refusal of the text.
    static std::string conversionRefusal(double (*convert)(const std::string&), const std::string& text)
    {
        try {
            convert(text);
        } catch (const std::exception& e) {
            return e.what();
        }
        ADD_FAILURE() << "\"" << text << "\" converts";
        return "";
    }
};

} // namespace entry_test
