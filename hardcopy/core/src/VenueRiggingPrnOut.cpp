/*
 * Draws one page for the selected speaker group: a rigging drawing on the left and a column of
 * data blocks on the right. drawPage binds and measures the blocks first, since the widest one
 * fixes the column and so the room left for the drawing. Only then are the blocks placed and
 * drawn, with the border last.
 */
#include "VenueRiggingPrnOut.h"

#include <hardcopy/PageGeometry.h>

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <algorithm>
#include <string>

SpeakerGroup* hardcopy::selectedSpeakerGroup()
{
    // A missing venue, a missing speaker list and no selection all give null, so callers need one
    // check.
    return venue && venue->speakers ? venue->speakers->selected : nullptr;
}

SpeakerGroupRiggingPrnOutP::SpeakerGroupRiggingPrnOutP() = default;

SpeakerGroupRiggingPrnOutP::~SpeakerGroupRiggingPrnOutP() = default;

void SpeakerGroupRiggingPrnOutP::drawPage()
{
    PrintPageGeneric::drawPage();
    border.setTexts("Venue: ", venue ? venue->projectName : std::string(), "", "");
    // Reset on each call, because the maxima below can only raise it.
    column = 0;
    SpeakerGroup* group = hardcopy::selectedSpeakerGroup();
    if (group == nullptr) {
        // Nothing to bind the blocks and the drawing to: the frame and the header only.
        border.draw();
        return;
    }

    speakerWdg.targetBitmap = pageBitmap;
    speakerWdg.showSplayAngles = true;
    speakerWdg.setBoSpeakerGroup(group);
    speakerWdg.measure();
    column = std::max(column, speakerWdg.getWidth());
    riggingGridWdg.targetBitmap = pageBitmap;
    riggingGridWdg.setBoSpeakerGroup(group);
    riggingGridWdg.measure();
    column = std::max(column, riggingGridWdg.getWidth());
    riggingLoadsWdg.targetBitmap = pageBitmap;
    riggingLoadsWdg.setBoSpeakerGroup(group);
    riggingLoadsWdg.measure();
    column = std::max(column, riggingLoadsWdg.getWidth());
    spkBoundariesWdg.targetBitmap = pageBitmap;
    spkBoundariesWdg.setBoSpeakerGroup(group);
    spkBoundariesWdg.measure();
    column = std::max(column, spkBoundariesWdg.getWidth());
    measUnitWdg.targetBitmap = pageBitmap;
    measUnitWdg.setBoVenue(venue);
    measUnitWdg.measure();
    column = std::max(column, measUnitWdg.getWidth());

    const int header = border.getHeaderHeight();
    // With pageWidth 1200 and a widest block of 300, the drawing gets x 0 to 900 and the blocks
    // start at 900.
    const int left = pageWidth - column;
    riggingInfoWdg.targetBitmap = pageBitmap;
    riggingInfoWdg.setWidth(left);
    riggingInfoWdg.setTop(header);
    riggingInfoWdg.setHeight(pageHeight - header);
    riggingInfoWdg.drawGroup(group);

    // Blocks below the page's foot are cut off by the bitmap; there is no second page.
    int y = header;
    // Captures y by reference, so call order is stacking order: from a header of 50, blocks 200
    // and 100 high start at 50 and 250.
    const auto place = [&](auto& block) {
        block.setTop(y);
        block.setLeft(left);
        block.setWidth(column);
        block.draw();
        y += block.getHeight();
    };
    place(speakerWdg);
    place(riggingGridWdg);
    place(riggingLoadsWdg);
    place(spkBoundariesWdg);
    // Not passed to place, which would stretch it to the column; it keeps its measured width.
    measUnitWdg.setTop(y);
    measUnitWdg.setLeft(left);
    measUnitWdg.draw();

    border.setRightLineDist(column);
    border.draw();
}

VenueRiggingPrnOut::VenueRiggingPrnOut()
{
    // Added once here, so repeated drawPages calls do not list the page twice.
    pages.push_back(&riggingPage);
}

VenueRiggingPrnOut::~VenueRiggingPrnOut() = default;

void VenueRiggingPrnOut::drawPages()
{
    PrintContextGeneric::drawPages();
}
