#include "PrintCommand.h"

#include "shared/HostSystem.h"
#include "shared/ScreenVenueView.h"

#include <modelcore/Venue.h>

int runPrint(const PrintRequest& request, const HostRun& host)
{
    if (!request.document->showsVenue) {
        HostSystem system;
        system.openProject(request.projectFile);
        return printOpenProject(request, host.out, host.err);
    }
    // The venue page copies the views the screen shows: without them it copied a bitmap nothing drew.
    HostSystem system(screenWindowWidth, screenWindowHeight);
    ScreenVenueView screen(screenWindowWidth, screenWindowHeight);
    system.openProject(request.projectFile);
    ScreenVenueView::setViewsArrangement(ScreenVenueView::arrangementOnOpening(*venue));
    return printOpenProject(request, host.out, host.err);
}
