/*
 * Turns audience areas into printed blocks: a list of rows for a rectangular area, a short list
 * with a table of points for a polygonal one. Binding copies the area's values as finished texts,
 * measuring derives positions and size from the target bitmap's font, and drawing puts title and
 * rows together anew. A front widget holds one block of either kind and passes size, place and
 * drawing to the one the last bound area chose. Set the target bitmap and bind the area before
 * measuring, since the name and number can widen the block.
 */
#include "AudienceAreaPrnWdg.h"

#include "ProjectKind.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/CAAPoint.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/SimpleAudArea.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>

#include <algorithm>

namespace {

// The area's place in the venue's list, or `kept` when it is not listed.
int indexInVenue(AudienceArea* area, int kept)
{
    if (venue == nullptr || venue->audAreas == nullptr)
        return kept;
    AudAreas& areas = *venue->audAreas;
    for (int i = 0; i < areas.size(); ++i)
        if (areas.at(i) == area)
            return i;
    return kept;
}

// The list counts from 0 and the print from 1: index 2 gives number 3.
std::string planeTitle(int areaIndex)
{
    return std::string(SimpleAudAreaPrnWdg::planeText) + " " + std::to_string(areaIndex + 1);
}

} // namespace

// Rectangular areas -------------------------------------------------------------------------

SimpleAudAreaPrnWdg::SimpleAudAreaPrnWdg() = default;

SimpleAudAreaPrnWdg::~SimpleAudAreaPrnWdg() = default;

void SimpleAudAreaPrnWdg::setBoSimpleAudArea(SimpleAudArea* area)
{
    // Null leaves the texts of the area bound before.
    if (area == nullptr)
        return;
    // Shown by the 2D rows only; the 3D rows have the name in that place.
    enabled = area->getEnabled();
    name = area->getName();
    earHeight = convDist2Str(area->getEarHightPlaneOffset());
    length = convDist2Str(area->getLength());
    areaWidth = convDist2Str(area->getWidth());
    areaHeight = convDist2Str(area->getHeight());
    rotation = convAng2Str(area->getRotAngle());
    x = convDist2Str(area->getX());
    y = convDist2Str(area->getY());
    z = convDist2Str(area->getZ());
    // Passing the number held now as the fallback lets an unlisted area keep it.
    areaIndex = indexInVenue(area, areaIndex);
}

void SimpleAudAreaPrnWdg::measure()
{
    if (targetBitmap == nullptr)
        return;
    const TCanvas* canvas = targetBitmap->Canvas;
    layOutRows(*canvas, " PlRotation:  ", " PlRotation:  105 ");
    titleX = frameGap(*canvas);
    // "Ear height:" is as wide as the value column's sample: its value would touch it. The values
    // stand a blank right of the widest label, and the block widens where the sample's value then
    // needs it.
    int widest = 0;
    for (const char* label : {lengthText, widthText, heightText, rotationText, distText, elevText, earHeightText})
        widest = std::max(widest, canvas->TextWidth(label));
    valueX = std::max(valueX, labelX + widest + canvas->TextWidth(" "));
    const int line = rowHeight;
    // The greater of two needs: the sample row, or the value column with its sample and the
    // frame's gap. With valueX 90, a sample value of 40 and a gap of 4, the second need is 134 and
    // wins over a sample row of 120.
    width = std::max(canvas->TextWidth(" PlRotation:  105.00 "), valueX + canvas->TextWidth("105.00") + frameGap(*canvas));
    // Two lines more than blockRows() gives: six rows in 2D, nine in 3D. A row added there needs
    // these counts raised too.
    height = (hardcopy::projectIs2D() ? 8 : 11) * line;
    // A long area name widens the block so that it stands whole.
    widenForTexts(*canvas, planeTitle(areaIndex), blockRows());
}

// Used by measure() for the width and by draw() for the print, so that both work on the same rows.
// A 2D project has no width, rotation or Y row.
std::vector<PrintingWdgBase::WdgVar> SimpleAudAreaPrnWdg::blockRows() const
{
    if (hardcopy::projectIs2D())
        return {{enabled ? enabledText : disabledText, ""},
                {lengthText, length},
                {heightText, areaHeight},
                {distText, x},
                {elevText, z},
                {earHeightText, earHeight}};
    return {{name, ""},          {lengthText, length}, {heightText, areaHeight},
            {widthText, areaWidth}, {rotationText, rotation}, {xText, x},
            {yText, y},          {zText, z},           {earHeightText, earHeight}};
}

void SimpleAudAreaPrnWdg::draw()
{
    // Title and rows are built again from the stored texts at each draw, so a name cut for one
    // width does not stay cut for the next.
    title = planeTitle(areaIndex);
    rows = blockRows();
    // A name longer than the room its page could make is cut at the frame.
    if (targetBitmap != nullptr)
        fitRowsToWidth(*targetBitmap->Canvas);
    PrintingWdgBase::draw();
    drawFrame();
}

// Polygonal areas ---------------------------------------------------------------------------

ComplexAudAreaPrnWdg::ComplexAudAreaPrnWdg() = default;

ComplexAudAreaPrnWdg::~ComplexAudAreaPrnWdg() = default;

void ComplexAudAreaPrnWdg::setBoComplexAudArea(ComplexAudArea* area)
{
    if (area == nullptr)
        return;
    name = area->getName();
    earHeight = convDist2Str(area->getEarHightPlaneOffset());
    // A negative count would become a huge size in the conversion below.
    const int n = std::max(area->pointsSize(), 0);
    points.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // A null point is passed over but keeps its slot, so the points after it stay in their own
        // rows.
        CAAPoint* p = area->pointAt(i);
        if (p == nullptr)
            continue;
        points[static_cast<std::size_t>(i)] = {convDist2Str(p->getX()), convDist2Str(p->getY()),
                                               convDist2Str(p->getZ())};
    }
    areaIndex = indexInVenue(area, areaIndex);
}

void ComplexAudAreaPrnWdg::measure()
{
    if (targetBitmap == nullptr)
        return;
    const TCanvas* canvas = targetBitmap->Canvas;
    layOutRows(*canvas, " PlEar height: ", " PlLength: 105 ");
    titleX = frameGap(*canvas);
    const int line = rowHeight;
    // The sample is a blank, three columns of "999.000" and two digits to spare; the columns
    // themselves stand edge to edge.
    width = canvas->TextWidth(" 999.000999.000999.00000");
    height = linesHeight(14.2, line);
    tableX = labelX;
    // With a line of 20 pixels the headings stand at 62, the first point at 82 and the second at
    // 102.
    tableTopY = 3 * line + 2;
    columnWidth = canvas->TextWidth("999.000");
    // In a 2D project draw() prints nothing of this block, so its name need not widen it.
    if (!hardcopy::projectIs2D())
        widenForTexts(*canvas, planeTitle(areaIndex), blockRows());
}

std::vector<PrintingWdgBase::WdgVar> ComplexAudAreaPrnWdg::blockRows() const
{
    return {{name, ""}, {SimpleAudAreaPrnWdg::earHeightText, earHeight}};
}

void ComplexAudAreaPrnWdg::draw()
{
    if (hardcopy::projectIs2D())
        return;
    title = planeTitle(areaIndex);
    rows = blockRows();
    if (targetBitmap != nullptr)
        fitRowsToWidth(*targetBitmap->Canvas);
    PrintingWdgBase::draw();
    drawFrame();
    drawTable();
}

void ComplexAudAreaPrnWdg::drawTable()
{
    if (targetBitmap == nullptr)
        return;
    TCanvas* canvas = targetBitmap->Canvas;
    const int x0 = tableX;
    const int x1 = x0 + columnWidth;
    const int x2 = x0 + 2 * columnWidth;
    const int y = yWdg2Canv(tableTopY);
    canvas->TextOut(xWdg2Canv(x0), y, xHeading);
    canvas->TextOut(xWdg2Canv(x1), y, yHeading);
    canvas->TextOut(xWdg2Canv(x2), y, zHeading);
    // The block's height does not grow with the points, so the table ends after tableRows of them.
    for (int i = 0; i < static_cast<int>(points.size()) && i < tableRows; ++i) {
        const TableRow& p = points[static_cast<std::size_t>(i)];
        // The headings take the table's first line, hence i + 1.
        const int rowY = yWdg2Canv(tableTopY + (i + 1) * rowHeight);
        canvas->TextOut(xWdg2Canv(x0), rowY, p.x);
        canvas->TextOut(xWdg2Canv(x1), rowY, p.y);
        canvas->TextOut(xWdg2Canv(x2), rowY, p.z);
    }
}

// Either kind -------------------------------------------------------------------------------

AudienceAreaPrnWdg::AudienceAreaPrnWdg() = default;

AudienceAreaPrnWdg::~AudienceAreaPrnWdg() = default;

// The active block changes only when the cast confirms the area's kind; otherwise the block and
// texts bound before stay. The inactive block keeps its old texts.
void AudienceAreaPrnWdg::setBoAudArea(AudienceArea* area)
{
    if (area == nullptr)
        return;
    if (area->kind() == AudienceArea::Kind::simple) {
        if (auto* simple = dynamic_cast<SimpleAudArea*>(area)) {
            simpleActive = true;
            simpleWdg.setBoSimpleAudArea(simple);
        }
    } else if (auto* complex = dynamic_cast<ComplexAudArea*>(area)) {
        simpleActive = false;
        complexWdg.setBoComplexAudArea(complex);
    }
}

// Both blocks are measured, whichever is active, so a later area of the other kind finds its
// positions set. The bitmap is handed on here and not in draw(), so a new target needs another
// measure().
void AudienceAreaPrnWdg::measure()
{
    simpleWdg.targetBitmap = targetBitmap;
    complexWdg.targetBitmap = targetBitmap;
    simpleWdg.measure();
    complexWdg.measure();
}

PrintingWdgBase& AudienceAreaPrnWdg::active()
{
    // The cast gives both branches one type; the two block classes have no common one by
    // themselves.
    return simpleActive ? static_cast<PrintingWdgBase&>(simpleWdg) : complexWdg;
}

const PrintingWdgBase& AudienceAreaPrnWdg::active() const
{
    return simpleActive ? static_cast<const PrintingWdgBase&>(simpleWdg) : complexWdg;
}

// The sizes are those of the active block, not of this widget's own fields, and so may change with
// the next binding.
int AudienceAreaPrnWdg::getHeight() const { return active().getHeight(); }

int AudienceAreaPrnWdg::getWidth() const { return active().getWidth(); }

int AudienceAreaPrnWdg::getWholeWidth() const { return active().getWholeWidth(); }

// Reaches the active block only: a size set before an area of the other kind is bound does not
// carry over.
void AudienceAreaPrnWdg::setHeight(int value) { active().setHeight(value); }

void AudienceAreaPrnWdg::setWidth(int value) { active().setWidth(value); }

void AudienceAreaPrnWdg::draw()
{
    PrintingWdgBase& wdg = active();
    // The page places this widget, but the block converts coordinates from its own left and top,
    // so they are copied before each draw.
    wdg.setLeft(left);
    wdg.setTop(top);
    wdg.draw();
}
