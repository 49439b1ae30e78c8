/*
 * Moves the venue's origin by three distances given as text, converting all of them first so that
 * a refused text leaves the origin unmoved.
 */
#include <entrylogic/Handled.h>
#include <entrylogic/VenueEntryView.h>

#include <modelcore/Venue.h>

VenueEntryView::VenueEntryView() = default;
VenueEntryView::~VenueEntryView() = default;

void VenueEntryView::offsetOriginBy(std::string dx, std::string dy, std::string dz)
{
    handled([&] {
        const double x = convStr2Dist(dx);
        const double y = convStr2Dist(dy);
        const double z = convStr2Dist(dz);
        venue->offsetOriginBy(x, y, z);
    });
}
