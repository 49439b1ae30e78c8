/*
 * Draws lines, shapes, text and scaled copies onto an Image, partly by writing its pixel rows
 * directly and partly through short-lived cairo contexts on the same surface. Drawing methods hold
 * the canvas's recursive mutex, get the surface from beginDrawing and finish a drawing with
 * endDrawing. In between, row writes follow a flush, and cairo drawing that comes after them
 * follows a markDirty. One-pixel lines and box fills go to the rows; wide pens, ellipses, polygon
 * fills and glyphs go through cairo. The three bitmap copies lock both canvases and meet in
 * stretchFrom, while PenPos carries the pen from one call to the next.
 */
#include <canvas/TBitmap.h>
#include <canvas/TCanvas.h>

#include "CanvasLog.h"
#include "Fonts.h"
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

using canvas::FontInstance;
using canvas::Image;

namespace {

// cairo works in 24.8 fixed point; coordinates handed to it are kept well inside that range.
constexpr double CairoLimit = 4194304.0;

// The limit is 2^22, half of what 24 signed integer bits reach, which leaves room for pen widths
// and offsets. A point beyond it is moved, not dropped: 5000000 becomes 4194304.
double limited(double v)
{
    return std::clamp(v, -CairoLimit, CairoLimit);
}

// ColorToRGB comes first because system colours carry an index instead of channels. The result has
// red in the lowest byte, so 0x6A240A splits into red 10, green 36 and blue 106.
void setColour(cairo_t* cr, TColor color)
{
    TColor c = ColorToRGB(color);
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

// A cairo context for shapes: hard pixel edges, as the Windows canvas draws them.
cairo_t* shapeContext(cairo_surface_t* surface)
{
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    return cr;
}

// A width of zero or below counts as one pixel, so the callers' tests for == 1 and > 1 cover every
// pen.
int penWidth(const TPen& pen)
{
    return std::max(1, pen.Width);
}

// Paints pixels x1 … x2-1, y1 … y2-1, cut to the image. Rows must be writable (between flush and
// markDirty).
void fillPixels(Image& image, long long x1, long long y1, long long x2, long long y2, std::uint32_t pixel)
{
    // The bounds stay 64 bits wide until they are cut to the image, since callers pass sums that
    // may not fit an int. After the cut they do fit, so the casts in the loop lose nothing.
    long long left = std::max(0LL, x1), right = std::min<long long>(image.width(), x2);
    long long top = std::max(0LL, y1), bottom = std::min<long long>(image.height(), y2);
    // Cutting a box that lies wholly outside leaves left beyond right or top beyond bottom, and
    // std::fill must not be given a reversed range.
    if (left >= right || top >= bottom)
        return;
    for (long long y = top; y < bottom; ++y)
        std::fill(image.row(static_cast<int>(y)) + left, image.row(static_cast<int>(y)) + right, pixel);
}

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1), the end pixel left out: along the
// longer axis one pixel a step, across it the nearest pixel (halves away from the start). Only the
// steps inside the image are visited, so far-away end points cost nothing.
void plotLine(Image& image, long long x0, long long y0, long long x1, long long y1, std::uint32_t pixel)
{
    long long dx = x1 - x0, dy = y1 - y0;
    // Besides drawing nothing for a line without length, this keeps steps above zero, which the
    // division in the loop depends on.
    if (dx == 0 && dy == 0)
        return;
    // An exact diagonal counts as x-major. From here on the code speaks of a major and a minor
    // axis, and only the final pixel write turns them back into x and y.
    bool xMajor = std::llabs(dx) >= std::llabs(dy);
    long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    long long across = xMajor ? std::llabs(dy) : std::llabs(dx);
    long long major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    long long majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
    long long minorSign = (xMajor ? dy : dx) >= 0 ? 1 : -1;
    long long majorLimit = xMajor ? image.width() : image.height();
    long long minorLimit = xMajor ? image.height() : image.width();
    long long first, last;
    if (majorSign > 0) {
        // Steps are cut along the major axis only. A line from x = -5 to 10 in an image 8 wide has
        // 15 steps; first becomes 5 and last 12, which are the columns 0 to 7.
        first = std::max(0LL, -major0);
        last = std::min(steps - 1, majorLimit - 1 - major0);
    } else {
        // The same cut for a line running towards zero. From x = 12 to 2 in an image 8 wide, first
        // is 5 and last is 9, giving columns 7 down to 3.
        first = std::max(0LL, major0 - (majorLimit - 1));
        last = std::min(steps - 1, major0);
    }
    for (long long i = first; i <= last; ++i) {
        // i × across can exceed 64 bits for end points near the int limits.
        unsigned __int128 product = static_cast<unsigned __int128>(i) * static_cast<unsigned long long>(across);
        long long q = static_cast<long long>(product / static_cast<unsigned long long>(steps));
        long long r = static_cast<long long>(product % static_cast<unsigned long long>(steps));
        // The remainder decides the rounding without floating point. From (0, 0) to (4, 2) the
        // steps 0 to 3 have products 0, 2, 4 and 6 over 4, so y runs 0, 1, 1, 2.
        long long minor = minor0 + minorSign * (q + (2 * r >= steps ? 1 : 0));
        // The minor axis was not cut beforehand, so a line may leave the image sideways and come
        // into it again; each step is tested by itself.
        if (minor < 0 || minor >= minorLimit)
            continue;
        long long major = major0 + majorSign * i;
        long long x = xMajor ? major : minor, y = xMajor ? minor : major;
        image.row(static_cast<int>(y))[x] = pixel;
    }
}

// A line of a wide pen: centred on the pixel centres, round ends, end point included.
void strokeWide(cairo_surface_t* surface, const TPen& pen, long long x0, long long y0, long long x1, long long y1)
{
    cairo_t* cr = shapeContext(surface);
    setColour(cr, pen.Color);
    cairo_set_line_width(cr, penWidth(pen));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Whole coordinates are pixel corners to cairo; adding 0.5 puts the path on the centre of the
    // pixel.
    cairo_move_to(cr, limited(x0 + 0.5), limited(y0 + 0.5));
    cairo_line_to(cr, limited(x1 + 0.5), limited(y1 + 0.5));
    cairo_stroke(cr);
    cairo_destroy(cr);
}

// Holds this canvas and, when it is another, the source canvas, without deadlocking two copies
// that go in opposite directions.
class BothLocked {
public:
    // Drawing a bitmap onto its own canvas passes the same mutex twice; it is then locked once.
    // For two mutexes std::lock backs off and retries, so the order of the arguments does not
    // matter.
    BothLocked(std::recursive_mutex& a, std::recursive_mutex& b) : first(a), second(&a == &b ? nullptr : &b)
    {
        if (second)
            std::lock(first, *second);
        else
            first.lock();
    }
    ~BothLocked()
    {
        if (second)
            second->unlock();
        first.unlock();
    }

private:
    std::recursive_mutex& first;
    // Null when both arguments were one mutex; the destructor goes by this to unlock as often as
    // was locked.
    std::recursive_mutex* second;
};

}  // namespace

TCanvas::TCanvas(Image& image) : image(image) {}

// Log entries are made under this canvas's address. They are given up here because a later canvas
// may be placed at the same address.
TCanvas::~TCanvas()
{
    if (canvas::logging::active())
        canvas::logging::forget(this);
}

// The mutex is recursive, so a thread may hold it over several drawing calls that lock it again
// themselves. Each Lock needs its own Unlock, from the same thread.
void TCanvas::Lock()
{
    mutex.lock();
}

void TCanvas::Unlock()
{
    mutex.unlock();
}

// Returns at once instead of waiting. Only a true result has to be paired with Unlock.
bool TCanvas::TryLock()
{
    return mutex.try_lock();
}

void TCanvas::MoveTo(int x, int y)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    record(CanvasOp::MoveTo, {TPoint(x, y)});
    PenPos = TPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    TPoint from = PenPos;
    record(CanvasOp::LineTo, {from, TPoint(x, y)});
    // The pen moves before the early returns, so a clear pen or a missing surface still leaves
    // PenPos at the new point. The start was saved above for this reason.
    PenPos = TPoint(x, y);
    if (pen.Style == psClear)
        return;
    cairo_surface_t* surface = image.beginDrawing();
    if (!surface)
        return;
    // The two ways differ at the end: plotLine leaves (x, y) unpainted, so a chain of thin lines
    // paints each joint once, while strokeWide covers it with a round cap.
    if (penWidth(pen) == 1) {
        // Cairo may still hold drawing back; the flush brings it into the rows before they are
        // written directly.
        image.flush();
        plotLine(image, from.X, from.Y, x, y, canvas::surfacePixel(pen.Color));
    } else {
        strokeWide(surface, pen, from.X, from.Y, x, y);
    }
    image.endDrawing();
}

void TCanvas::Rectangle(const TRect& r)
{
    Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    record(CanvasOp::Rectangle, {TPoint(x1, y1), TPoint(x2, y2)});
    // Corners may come in any order. They are sorted after recording, so the record keeps them as
    // the caller gave them.
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    cairo_surface_t* surface = image.beginDrawing();
    if (!surface || x1 == x2 || y1 == y2)
        return;
    image.flush();
    if (brush.Style != bsClear)
        fillPixels(image, x1, y1, x2, y2, canvas::surfacePixel(brush.Color));
    if (pen.Style != psClear && penWidth(pen) == 1) {
        std::uint32_t p = canvas::surfacePixel(pen.Color);
        // The right and bottom edges are exclusive, so the outline lies inside the box: for (2, 3,
        // 6, 8) it takes rows 3 and 7 and columns 2 and 5. The 1LL makes the sums 64 bits wide, as
        // y1 + 1 could overflow an int.
        fillPixels(image, x1, y1, x2, y1 + 1LL, p);
        fillPixels(image, x1, y2 - 1LL, x2, y2, p);
        fillPixels(image, x1, y1, x1 + 1LL, y2, p);
        fillPixels(image, x2 - 1LL, y1, x2, y2, p);
    }
    // Tells cairo that the rows changed behind its back; this must come before the wide outline is
    // stroked on top.
    image.markDirty();
    if (pen.Style != psClear && penWidth(pen) > 1) {
        cairo_t* cr = shapeContext(surface);
        setColour(cr, pen.Color);
        cairo_set_line_width(cr, penWidth(pen));
        // The path runs through the centres of the outermost pixels, so a wide pen also paints
        // outside the box. For x from 2 to 6 the path goes from 2.5 to 5.5, and a pen of width 3
        // covers 1 to 7.
        double left = limited(x1 + 0.5), top = limited(y1 + 0.5);
        cairo_rectangle(cr, left, top, limited(x2 - 0.5) - left, limited(y2 - 0.5) - top);
        cairo_stroke(cr);
        cairo_destroy(cr);
    }
    image.endDrawing();
}

void TCanvas::FillRect(const TRect& r)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    record(CanvasOp::FillRect, {TPoint(r.Left, r.Top), TPoint(r.Right, r.Bottom)});
    // Unlike Rectangle, reversed corners are not sorted but mean an empty box. The pen plays no
    // part here, and beginDrawing is reached only when there is something to paint.
    if (brush.Style == bsClear || r.Right <= r.Left || r.Bottom <= r.Top || !image.beginDrawing())
        return;
    image.flush();
    fillPixels(image, r.Left, r.Top, r.Right, r.Bottom, canvas::surfacePixel(brush.Color));
    image.endDrawing();
}

void TCanvas::Ellipse(const TRect& r)
{
    Ellipse(r.Left, r.Top, r.Right, r.Bottom);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    record(CanvasOp::Ellipse, {TPoint(x1, y1), TPoint(x2, y2)});
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    cairo_surface_t* surface = image.beginDrawing();
    if (!surface || x1 == x2 || y1 == y2)
        return;
    bool outline = pen.Style != psClear;
    // A side of one pixel would make rx - 0.5 or ry - 0.5 zero below, a scale cairo rejects. The
    // difference is taken in 64 bits because two int coordinates can lie further apart than an int
    // holds.
    if (static_cast<long long>(x2) - x1 < 2 || static_cast<long long>(y2) - y1 < 2) {
        // Too thin to be round: the box is all outline.
        if (outline || brush.Style != bsClear) {
            image.flush();
            fillPixels(image, x1, y1, x2, y2, canvas::surfacePixel(outline ? pen.Color : brush.Color));
            image.markDirty();
        }
        image.endDrawing();
        return;
    }
    double left = limited(x1), top = limited(y1), right = limited(x2), bottom = limited(y2);
    double cx = (left + right) / 2, cy = (top + bottom) / 2, rx = (right - left) / 2, ry = (bottom - top) / 2;
    cairo_t* cr = shapeContext(surface);
    // Builds an ellipse as a unit circle under a scaled matrix. The matrix is restored before the
    // caller strokes; otherwise the pen width would be stretched along with the circle.
    auto path = [&](double ax, double ay) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, ax, ay);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
    };
    if (brush.Style != bsClear) {
        setColour(cr, brush.Color);
        path(rx, ry);
        cairo_fill(cr);
    }
    if (outline) {
        // The outline runs through the centres of the box's outermost pixels.
        setColour(cr, pen.Color);
        cairo_set_line_width(cr, penWidth(pen));
        // Half a pixel less on each radius: a box from 0 to 10 has its centre at 5 and a radius of
        // 4.5, so the path touches 0.5 and 9.5.
        path(rx - 0.5, ry - 0.5);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    image.endDrawing();
}

void TCanvas::Polygon(const std::vector<TPoint>& points)
{
    Polygon(points.data(), static_cast<int>(points.size()));
}

void TCanvas::Polygon(const TPoint* points, int count)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    record(CanvasOp::Polygon, points, count);
    cairo_surface_t* surface = image.beginDrawing();
    if (!surface || !points || count < 2)
        return;
    cairo_t* cr = shapeContext(surface);
    cairo_move_to(cr, limited(points[0].X + 0.5), limited(points[0].Y + 0.5));
    for (int i = 1; i < count; ++i)
        cairo_line_to(cr, limited(points[i].X + 0.5), limited(points[i].Y + 0.5));
    cairo_close_path(cr);
    if (brush.Style != bsClear) {
        setColour(cr, brush.Color);
        // Areas enclosed twice stay unfilled, so the middle of a five-pointed star drawn in one
        // stroke keeps its background.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // The path is kept because a wide outline strokes the same one afterwards.
        cairo_fill_preserve(cr);
    }
    if (pen.Style != psClear && penWidth(pen) > 1) {
        setColour(cr, pen.Color);
        cairo_set_line_width(cr, penWidth(pen));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke_preserve(cr);
    }
    cairo_destroy(cr);
    // Thin edges wait until cairo is done, since they are written to the rows and have to end up
    // on top of the fill.
    if (pen.Style != psClear && penWidth(pen) == 1) {
        // Each edge leaves out its end, which is where the next edge starts.
        image.flush();
        std::uint32_t p = canvas::surfacePixel(pen.Color);
        for (int i = 0; i < count; ++i) {
            const TPoint& a = points[i];
            // The modulo closes the figure: with four points the last edge runs from point 3 to
            // point 0. Two points give a line there and back, which paints both ends.
            const TPoint& b = points[(i + 1) % count];
            plotLine(image, a.X, a.Y, b.X, b.Y, p);
        }
    }
    image.endDrawing();
}

// Measures with the font as it is set now. TextOut uses the same measure, so its pen advances by
// this width.
int TCanvas::TextWidth(const std::string& text) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return FontInstance(font).textWidth(canvas::toUtf8(text));
}

// The text is ignored: every string, even an empty one, is as high as one cell of the font.
int TCanvas::TextHeight(const std::string&) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return FontInstance(font).cellHeight();
}

// Returns the box the glyphs mark and sets cell to the measured box of advance width and cell
// height. It takes no lock itself while reading the font, so the caller must already hold the
// mutex. Empty text leaves both boxes empty.
TRect TCanvas::inkBox(int x, int y, const std::string& text, TRect& cell) const
{
    const std::string utf8 = canvas::toUtf8(text);
    cell = TRect();
    if (utf8.empty())
        return TRect();
    FontInstance f(font);
    auto clamped = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
    cell = TRect(x, y, clamped(static_cast<long long>(x) + f.textWidth(utf8)),
                 clamped(static_cast<long long>(y) + f.cellHeight()));
    cairo_text_extents_t e;
    cairo_scaled_font_text_extents(f.scaled(), utf8.c_str(), &e);
    // Blanks advance the pen without marking anything, so here the cell is set while the ink stays
    // empty.
    if (e.width <= 0 || e.height <= 0)
        return TRect();
    // Converting a double outside the int range is undefined, hence the clamp before the cast.
    auto at = [](double v) { return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0)); };
    const double base = static_cast<double>(y) + f.baseline();
    // Rounded outwards so that partly covered pixels count. With x = 10, a bearing of 0.6 and a
    // width of 5.1, the ink spans 10.6 to 15.7 and the box 10 to 16. A negative y_bearing lies
    // above the baseline.
    TRect ink(at(std::floor(x + e.x_bearing)), at(std::floor(base + e.y_bearing)),
              at(std::ceil(x + e.x_bearing + e.width)), at(std::ceil(base + e.y_bearing + e.height)));
    // TextOut clips glyphs to their cell, so ink beyond it is cut off here too.
    ink.Left = std::max(ink.Left, cell.Left);
    ink.Top = std::max(ink.Top, cell.Top);
    ink.Right = std::min(ink.Right, cell.Right);
    ink.Bottom = std::min(ink.Bottom, cell.Bottom);
    return ink.Right > ink.Left && ink.Bottom > ink.Top ? ink : TRect();
}

void TCanvas::logCopy(const CanvasOp& op, const TCanvas* source, const TRect& from, const TRect& to)
{
    if (canvas::logging::active())
        canvas::logging::addCopy(this, image.width(), image.height(), op, source, from, to);
}

namespace {

// Glyphs of `text` with the cell's top-left corner at (x, y), plus underline and strike-out bars.
void drawGlyphs(cairo_t* cr, const FontInstance& f, const TFont& font, int x, int y, const std::string& utf8, int width)
{
    setColour(cr, font.Color);
    cairo_set_scaled_font(cr, f.scaled());
    double baseline = y + f.baseline();
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, utf8.c_str());
    // Bars are a fourteenth of the em thick, 2 pixels for an em of 28, and never thinner than one
    // pixel.
    double bar = std::max(1.0, std::round(f.em() / 14));
    // The subtraction counts on x lying inside the cairo limit, which the callers check with
    // drawable.
    double length = limited(double(x) + width) - x;
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    if (font.Style.Contains(fsUnderline)) {
        cairo_rectangle(cr, x, baseline + std::max(1.0, std::round(f.em() / 10)), length, bar);
        cairo_fill(cr);
    }
    if (font.Style.Contains(fsStrikeOut)) {
        // Cairo's y grows downwards, so subtracting lifts the bar above the baseline: by 8 pixels
        // for an em of 28.
        cairo_rectangle(cr, x, baseline - std::round(f.em() * 0.3), length, bar);
        cairo_fill(cr);
    }
}

// Text too far out is skipped instead of clamped, because a clamped origin would draw the glyphs
// in the wrong place. Going through double avoids std::abs of the smallest int, which overflows.
bool drawable(int x, int y)
{
    return std::abs(static_cast<double>(x)) < CairoLimit && std::abs(static_cast<double>(y)) < CairoLimit;
}

}  // namespace

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    record(CanvasOp::TextOut, {TPoint(x, y)}, text);
    FontInstance f(font);
    std::string utf8 = canvas::toUtf8(text);
    int width = f.textWidth(utf8);
    // The pen ends up behind the text even when nothing is painted. The sum is formed in 64 bits
    // and held to the int range.
    PenPos = TPoint(static_cast<int>(std::clamp<long long>(static_cast<long long>(x) + width, INT32_MIN, INT32_MAX)), y);
    cairo_surface_t* surface = image.beginDrawing();
    if (!surface || utf8.empty() || !drawable(x, y))
        return;
    // The brush paints the whole cell behind the glyphs; a clear brush lets the picture show
    // through.
    if (brush.Style != bsClear) {
        image.flush();
        fillPixels(image, x, y, static_cast<long long>(x) + width, static_cast<long long>(y) + f.cellHeight(),
                   canvas::surfacePixel(brush.Color));
        image.markDirty();
    }
    // Glyphs are kept inside their cell, so a text never marks pixels beyond its measured box.
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, x, y, limited(double(x) + width) - x, limited(double(y) + f.cellHeight()) - y);
    cairo_clip(cr);
    drawGlyphs(cr, f, font, x, y, utf8, width);
    cairo_destroy(cr);
    image.endDrawing();
}

void TCanvas::TextRect(const TRect& clip, int x, int y, const std::string& text)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // The order of the points matters to readers of the record: two corners of the clip, then the
    // text's origin. PenPos stays where it was, unlike in TextOut.
    record(CanvasOp::TextRect, {TPoint(clip.Left, clip.Top), TPoint(clip.Right, clip.Bottom), TPoint(x, y)}, text);
    cairo_surface_t* surface = image.beginDrawing();
    if (!surface || clip.Right <= clip.Left || clip.Bottom <= clip.Top)
        return;
    if (brush.Style != bsClear) {
        image.flush();
        // The background covers the whole clip, not just the text's cell, and is painted even for
        // empty or far-off text.
        fillPixels(image, clip.Left, clip.Top, clip.Right, clip.Bottom, canvas::surfacePixel(brush.Color));
        image.markDirty();
    }
    std::string utf8 = canvas::toUtf8(text);
    if (!utf8.empty() && drawable(x, y)) {
        FontInstance f(font);
        cairo_t* cr = cairo_create(surface);
        double left = limited(clip.Left), top = limited(clip.Top);
        cairo_rectangle(cr, left, top, limited(clip.Right) - left, limited(clip.Bottom) - top);
        cairo_clip(cr);
        drawGlyphs(cr, f, font, x, y, utf8, f.textWidth(utf8));
        cairo_destroy(cr);
    }
    image.endDrawing();
}

void TCanvas::Draw(int x, int y, TBitmap* bitmap)
{
    if (!bitmap)
        return;
    // Locked before the size is read, so the recorded size, the logged size and the copied pixels
    // are taken under one hold of both mutexes.
    BothLocked lock(mutex, bitmap->Canvas->mutex);
    int w = bitmap->Width(), h = bitmap->Height();
    if (recording) {
        // The far corner is capped where x + w passes the int range: x = 2147483600 with a width
        // of 100 ends at 2147483647.
        record(CanvasOp::Draw, {TPoint(x, y), TPoint(static_cast<int>(std::min<long long>(INT32_MAX, static_cast<long long>(x) + w)),
                                                     static_cast<int>(std::min<long long>(INT32_MAX, static_cast<long long>(y) + h)))});
        // The record call takes only points, so the bitmap is attached to the entry it has just
        // appended.
        recording->back().bitmap = bitmap;
    }
    if (canvas::logging::active()) {
        CanvasOp op;
        op.kind = CanvasOp::Draw;
        op.bitmap = bitmap;
        const TRect to(x, y, static_cast<int>(std::min<long long>(INT32_MAX, static_cast<long long>(x) + w)),
                       static_cast<int>(std::min<long long>(INT32_MAX, static_cast<long long>(y) + h)));
        op.points = {TPoint(to.Left, to.Top), TPoint(to.Right, to.Bottom)};
        logCopy(op, bitmap->Canvas, TRect(0, 0, w, h), to);
    }
    stretchFrom(*bitmap->image, TRect(0, 0, w, h),
                TRect(x, y, static_cast<int>(std::min<long long>(INT32_MAX, static_cast<long long>(x) + w)),
                      static_cast<int>(std::min<long long>(INT32_MAX, static_cast<long long>(y) + h))));
}

void TCanvas::StretchDraw(const TRect& rect, TBitmap* bitmap)
{
    if (!bitmap)
        return;
    BothLocked lock(mutex, bitmap->Canvas->mutex);
    if (canvas::logging::active()) {
        CanvasOp op;
        op.kind = CanvasOp::Draw;
        op.bitmap = bitmap;
        op.points = {TPoint(rect.Left, rect.Top), TPoint(rect.Right, rect.Bottom)};
        logCopy(op, bitmap->Canvas, TRect(0, 0, bitmap->Width(), bitmap->Height()), rect);
    }
    stretchFrom(*bitmap->image, TRect(0, 0, bitmap->Width(), bitmap->Height()), rect);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect)
{
    if (!source)
        return;
    // The source may be this very canvas; the guard then locks once, and stretchFrom works from a
    // snapshot.
    BothLocked lock(mutex, source->mutex);
    if (canvas::logging::active()) {
        CanvasOp op;
        op.kind = CanvasOp::Draw;
        op.points = {TPoint(dest.Left, dest.Top), TPoint(dest.Right, dest.Bottom)};
        logCopy(op, source, sourceRect, dest);
    }
    stretchFrom(source->image, sourceRect, dest);
}

void TCanvas::stretchFrom(Image& source, const TRect& s, const TRect& d)
{
    // Lengths keep their sign: a rectangle with reversed edges has a negative length and mirrors
    // the picture along that axis.
    long long dw = static_cast<long long>(d.Right) - d.Left, dh = static_cast<long long>(d.Bottom) - d.Top;
    long long sw = static_cast<long long>(s.Right) - s.Left, sh = static_cast<long long>(s.Bottom) - s.Top;
    // The lengths are divisors in the mapping, so zero must not get past this point.
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0 || !source.forReading() || !image.beginDrawing())
        return;
    // A copy within one picture reads from a snapshot, so no pixel is read after it was written.
    std::vector<std::uint32_t> snapshot;
    int srcW = source.width(), srcH = source.height();
    // Images are compared, since it is the shared pixels that matter. The snapshot stays empty in
    // the usual case, and sourceRow takes that as the sign to read the source directly.
    if (&source == &image) {
        snapshot.resize(static_cast<std::size_t>(srcW) * srcH);
        for (int y = 0; y < srcH; ++y)
            std::copy_n(source.row(y), srcW, snapshot.begin() + static_cast<std::ptrdiff_t>(y) * srcW);
    }
    auto sourceRow = [&](int y) {
        return snapshot.empty() ? source.row(y) : snapshot.data() + static_cast<std::ptrdiff_t>(y) * srcW;
    };
    // Each destination pixel takes the source pixel under its centre; outside the source it stays.
    auto mapping = [](long long dFrom, long long dLength, long long sFrom, long long sLength, int destLimit,
                      int sourceLimit, long long& first, std::vector<int>& map) {
        // min and max put a mirrored range in ascending order; only destination pixels inside the
        // image are then mapped.
        long long lo = std::max(0LL, std::min(dFrom, dFrom + dLength));
        long long hi = std::min<long long>(destLimit, std::max(dFrom, dFrom + dLength));
        first = lo;
        map.clear();
        for (long long v = lo; v < hi; ++v) {
            // Stretching 2 pixels to 4 gives 0.25, 0.75, 1.25 and 1.75, so the sources are 0, 0,
            // 1, 1. Mirrored, with dFrom = 4 and both lengths 4 in size, v = 0 gives 3.5 and takes
            // pixel 3.
            double at = sFrom + (v + 0.5 - dFrom) * static_cast<double>(sLength) / static_cast<double>(dLength);
            double cell = std::floor(at);
            // The -1 marks a place without a source pixel; the copy loops skip it.
            map.push_back(cell >= 0 && cell < sourceLimit ? static_cast<int>(cell) : -1);
        }
    };
    long long firstX, firstY;
    std::vector<int> columns, rows;
    // Both axes are mapped once up front, so the inner loop only looks up columns. Entry 0 belongs
    // to firstX or firstY, not to the edge of the destination.
    mapping(d.Left, dw, s.Left, sw, image.width(), srcW, firstX, columns);
    mapping(d.Top, dh, s.Top, sh, image.height(), srcH, firstY, rows);
    image.flush();
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (rows[j] < 0)
            continue;
        const std::uint32_t* from = sourceRow(rows[j]);
        std::uint32_t* to = image.row(static_cast<int>(firstY + static_cast<long long>(j))) + firstX;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] >= 0)
                to[i] = from[columns[i]];
    }
    image.endDrawing();
}
