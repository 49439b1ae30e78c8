/*
 * Draws the pages of a calculations report by measuring blocks on the page bitmap, deriving the
 * layout from their sizes, and placing and drawing them. CalculationsPrnOut::drawPages decides
 * which pages exist; each page then reads the global venue again when it is drawn. The venue page
 * takes one of two layouts, a bottom band or a right column, and gives the venue drawing whatever
 * space the measured blocks leave. A page's border comes last, since its dividing lines need those
 * same measurements.
 */
#include "CalculationsPrnOut.h"

#include "ProjectKind.h"

#include <hardcopy/PageGeometry.h>

#include <modelcore/AudAreas.h>
#include <modelcore/Speakers.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <algorithm>
#include <string>

namespace {

const std::string venueLabel = "Venue: ";

void setVenueHeader(BorderPrnWdg& border)
{
    border.setTexts(venueLabel, venue ? venue->projectName : std::string(), "", "");
}

// Null when the venue, its speakers or the selection is missing, so a non-null result also proves
// that venue is set; drawBand and drawColumn rely on that.
SpeakerGroup* selectedGroup() { return venue && venue->speakers ? venue->speakers->selected : nullptr; }

} // namespace

VenuePrnOutP::VenuePrnOutP() = default;

VenuePrnOutP::~VenuePrnOutP() = default;

void VenuePrnOutP::drawPage()
{
    // Nothing to report without a group: the print-out shows the page white.
    if (selectedGroup() == nullptr)
        return;
    const bool is2D = hardcopy::projectIs2D();
    PrintPageGeneric::drawPage();
    setVenueHeader(border);
    venueWdg.targetBitmap = pageBitmap;
    splDistWdg.targetBitmap = pageBitmap;
    meteoDataWdg.targetBitmap = pageBitmap;
    measUnitWdg.targetBitmap = pageBitmap;
    speakerWdg.targetBitmap = pageBitmap;
    if (is2D)
        drawBand();
    else
        drawColumn();
}

// Takes the tallest block's height `d` as the band height, so every block must be measured before
// the venue drawing can be sized.
void VenuePrnOutP::drawBand()
{
    // The loop below reads areas 0 to 2, so this test also keeps at(i) within range.
    if (venue->audAreas->size() < 3)
        return;
    // Sized before anything is bound.
    audAreaWdgs.resize(3);
    int d = 0;
    for (AudienceAreaPrnWdg& w : audAreaWdgs) {
        w.targetBitmap = pageBitmap;
        w.measure();
        d = std::max(d, w.getHeight());
    }
    speakerWdg.setBoSpeakerGroup(selectedGroup());
    speakerWdg.measure();
    d = std::max(d, speakerWdg.getHeight());
    meteoDataWdg.setBoMeteoData(&venue->meteoData);
    meteoDataWdg.measure();
    // Read before setHeight(d) stretches the block, because the test for the units block needs the
    // height of the rows alone.
    const int meteoRowsHeight = meteoDataWdg.getHeight();
    d = std::max(d, meteoRowsHeight);
    measUnitWdg.setBoVenue(venue);
    measUnitWdg.measure();
    d = std::max(d, measUnitWdg.getHeight());
    splDistWdg.setBoSplDistributions(venue->splDistributions);
    splDistWdg.measure();
    d = std::max(d, splDistWdg.getHeight());
    // A speaker block widened for a long name still leaves the meteorological block its room
    // before the SPL block.
    const int speakerRoom =
        pageWidth - splDistWdg.getWidth() - meteoDataWdg.getWidth() - 3 * audAreaWdgs[0].getWidth();
    // With a page 3000 wide, SPL 500, meteorological 600 and areas 400 each, the room is 3000 -
    // 500 - 600 - 1200 = 700, so a speaker block of 900 is cut to 700. When the room is zero or
    // negative the width stays as measured.
    if (speakerRoom > 0 && speakerWdg.getWidth() > speakerRoom)
        speakerWdg.setWidth(speakerRoom);

    const int header = border.getHeaderHeight();
    venueWdg.setWidth(pageWidth - 2);
    venueWdg.setTop(header);
    venueWdg.setHeight(pageHeight - d - header);
    venueWdg.draw();

    const int bandTop = pageHeight - d;
    for (int i = 0; i < 3; ++i) {
        AudienceAreaPrnWdg& w = audAreaWdgs[static_cast<std::size_t>(i)];
        w.setTop(bandTop);
        // The blocks stand edge to edge only while all three have the same width; x0 below counts
        // on this too.
        w.setLeft(i * w.getWidth());
        w.setHeight(d);
        w.setBoAudArea(venue->audAreas->at(i));
        w.draw();
    }
    const int x0 = 3 * audAreaWdgs[0].getWidth();
    speakerWdg.setTop(bandTop);
    speakerWdg.setLeft(x0);
    speakerWdg.setHeight(d);
    speakerWdg.draw();
    meteoDataWdg.setTop(bandTop);
    meteoDataWdg.setLeft(x0 + speakerWdg.getWidth());
    meteoDataWdg.setHeight(d);
    meteoDataWdg.draw();
    // Leaves half the block's height free beneath it: a block of 100 on a page 2000 high starts at
    // 1850 and ends at 1950.
    const int unitsTop = static_cast<int>(pageHeight - 1.5 * measUnitWdg.getHeight());
    int unitsLeft = x0 + speakerWdg.getWidth() + meteoDataWdg.getWidth();
    // On a page too narrow for the band the units block would run into the SPL block; it then
    // stands in the foot of the meteorological block, below that block's rows.
    const bool crowded = unitsLeft + measUnitWdg.getWidth() > pageWidth - splDistWdg.getWidth();
    // Moves the units block only if it is no wider than the meteorological block and starts at or
    // below the end of its rows; otherwise it stays to the right of that block.
    if (crowded && measUnitWdg.getWidth() <= meteoDataWdg.getWidth() && bandTop + meteoRowsHeight <= unitsTop)
        unitsLeft = x0 + speakerWdg.getWidth();
    measUnitWdg.setTop(unitsTop);
    measUnitWdg.setLeft(unitsLeft);
    measUnitWdg.draw();
    splDistWdg.setTop(bandTop);
    splDistWdg.setLeft(pageWidth - splDistWdg.getWidth());
    splDistWdg.setHeight(d);
    splDistWdg.draw();

    border.setBottomLineDist(d);
    border.draw();
}

// Makes the column as wide as the widest of its five blocks: with a widest block of 420 on a page
// 3000 wide, the column starts at 2580 and the venue drawing gets the 2580 pixels before it. Four
// blocks stack downwards from the header, while the SPL block is set against the page's bottom
// edge.
void VenuePrnOutP::drawColumn()
{
    AudienceArea* area = venue->audAreas->selected;
    if (area == nullptr)
        return;
    audAreaWdgs.resize(1);
    AudienceAreaPrnWdg& areaWdg = audAreaWdgs[0];
    areaWdg.targetBitmap = pageBitmap;
    areaWdg.setBoAudArea(area);
    areaWdg.measure();
    int w = areaWdg.getWidth();
    // Set before measuring, so that the splay-angle list counts towards the block's size.
    speakerWdg.showSplayAngles = true;
    speakerWdg.setBoSpeakerGroup(selectedGroup());
    speakerWdg.measure();
    w = std::max(w, speakerWdg.getWidth());
    meteoDataWdg.setBoMeteoData(&venue->meteoData);
    meteoDataWdg.measure();
    w = std::max(w, meteoDataWdg.getWidth());
    measUnitWdg.setBoVenue(venue);
    measUnitWdg.measure();
    w = std::max(w, measUnitWdg.getWidth());
    splDistWdg.setBoSplDistributions(venue->splDistributions);
    splDistWdg.measure();
    w = std::max(w, splDistWdg.getWidth());

    const int header = border.getHeaderHeight();
    venueWdg.setTop(header);
    venueWdg.setWidth(pageWidth - w);
    venueWdg.setHeight(pageHeight - header);
    venueWdg.draw();

    const int columnLeft = pageWidth - w;
    int y = header;
    areaWdg.setTop(y);
    areaWdg.setLeft(columnLeft);
    areaWdg.setWidth(w);
    areaWdg.draw();
    y += areaWdg.getHeight();
    speakerWdg.setTop(y);
    speakerWdg.setLeft(columnLeft);
    speakerWdg.setWidth(w);
    speakerWdg.draw();
    y += speakerWdg.getHeight();
    meteoDataWdg.setTop(y);
    meteoDataWdg.setLeft(columnLeft);
    meteoDataWdg.setWidth(w);
    meteoDataWdg.draw();
    y += meteoDataWdg.getHeight();
    measUnitWdg.setTop(y);
    measUnitWdg.setLeft(columnLeft);
    measUnitWdg.draw();
    splDistWdg.setTop(pageHeight - splDistWdg.getHeight());
    splDistWdg.setLeft(columnLeft);
    splDistWdg.setWidth(w);
    splDistWdg.draw();

    border.setRightLineDist(w);
    border.draw();
}

SfrPrnOutP::SfrPrnOutP() = default;

SfrPrnOutP::~SfrPrnOutP() = default;

// Measures the legend first because the graph gets the height that remains. With a page height of
// 2000, a header of 40 and a legend of 300, the graph starts at 41 and is 1658 high, ending at
// 1699, just above the legend at 1700.
void SfrPrnOutP::drawPage()
{
    PrintPageGeneric::drawPage();
    setVenueHeader(border);
    const int header = border.getHeaderHeight();
    sfrLegendWdg.targetBitmap = pageBitmap;
    sfrLegendWdg.setBoSpotFreqResponse(venue ? venue->spotFreqResponse : nullptr);
    sfrLegendWdg.measure();
    const int legendHeight = sfrLegendWdg.getHeight();
    sfrWdg.targetBitmap = pageBitmap;
    sfrWdg.setLeft(1);
    sfrWdg.setTop(header + 1);
    sfrWdg.setWidth(pageWidth - 2);
    sfrWdg.setHeight(pageHeight - legendHeight - 2 - header);
    sfrWdg.draw();
    sfrLegendWdg.setTop(pageHeight - legendHeight);
    sfrLegendWdg.setLeft(0);
    sfrLegendWdg.setWidth(pageWidth);
    sfrLegendWdg.draw();
    border.setBottomLineDist(legendHeight);
    border.draw();
}

CalculationsPrnOut::CalculationsPrnOut()
{
    pages.push_back(&venuePage);
}

CalculationsPrnOut::~CalculationsPrnOut() = default;

// The response page joins the list before the base call. The object-list pages are drawn here one
// by one, since where a page starts is known only once the page before it has been drawn.
void CalculationsPrnOut::drawPages()
{
    if (venue && venue->spotFreqResponse && venue->spotFreqResponse->hasData())
        pages.push_back(&sfrPage);
    PrintContextGeneric::drawPages();
    // A missing venue counts as 2D, so this return also guards the venue accesses below.
    if (hardcopy::projectIs2D())
        return;
    const int total = venue->audAreas->size() + venue->speakers->size();
    // With 11 objects and a first page that stops at 6, the second page starts at 6 and the loop
    // ends once it reports 11. A total of 0 makes no list page.
    for (int next = 0; next < total;) {
        // objListPages owns the page and `pages` holds a plain pointer to it; the pointer stays
        // valid as the vector grows because each page is allocated separately.
        objListPages.push_back(std::make_unique<VenueObjListPrnOutP>());
        VenueObjListPrnOutP& page = *objListPages.back();
        pages.push_back(&page);
        page.firstObjIndex = next;
        page.drawPage();
        // Every page takes at least one object; a page that took none would repeat for ever.
        if (page.nextObjIndex <= next)
            break;
        next = page.nextObjIndex;
    }
}
