/*
 * Paints shapes onto a bitmap it owns, or measures what they would cover. Each drawing call takes
 * local coordinates, sends them through the shape's matrix and drops the figure if a pixel
 * position is not finite. Between startMeasuring and stopMeasuring the same calls only widen a box
 * of pixels, so one drawing routine serves both purposes. Until init has made a bitmap, the
 * drawing and colour calls do nothing, in measuring mode too.
 */
#include <glyphdraw/ShapeBaseContext.h>

#include <basetools/Rounding.h>
#include <canvas/TBitmap.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// The pixel of a local point, when it is a finite one.
std::optional<TPoint> pixelOf(ShapeBase& shape, double x, double y)
{
    const double px = shape.getWorldX(x, y);
    const double py = shape.getWorldY(x, y);
    if (!std::isfinite(px) || !std::isfinite(py))
        return std::nullopt;
    return TPoint(doubleToInt(px), doubleToInt(py));
}

int clampedInt(long long v)
{
    // The sums arrive in 64 bits, so a circle far outside the picture is cut to the int range
    // instead of overflowing.
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// A colour component × 255 truncated toward zero, as an unsigned word that carries into the
// next byte the way the shifted sum does.
std::uint32_t component(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Clamping to the 32-bit range first keeps the conversion defined for huge values; the last
    // cast then wraps negative ones modulo 2^32.
    const double scaled = std::trunc(std::clamp(v * 255.0, -2147483648.0, 2147483647.0));
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(scaled));
}

}  // namespace

ShapeBase::Context::Context() = default;

ShapeBase::Context::~Context() { delete bitmap; }

void ShapeBase::Context::init()
{
    // Colours and font settings live on the bitmap's canvas and go with the old bitmap, so they
    // have to be set again after this; penWidth stays.
    delete bitmap;
    bitmap = new TBitmap();
}

unsigned ShapeBase::Context::toCanvasColor(double red, double green, double blue)
{
    // Blue is the highest byte and red the lowest: (1.0, 0.5, 0.0) gives 255, 127 and 0, hence
    // 0x007FFF. A component above 1.0 spills over: green 2.0 is 510 and adds 1 to the blue byte.
    return (((component(blue) << 8) + component(green)) << 8) + component(red);
}

void ShapeBase::Context::setPen(Colord c) { setPen(c.red, c.green, c.blue); }

void ShapeBase::Context::setPen(double red, double green, double blue)
{
    if (bitmap == nullptr)
        return;
    const TColor colour = toCanvasColor(red, green, blue);
    bitmap->Canvas->Pen->Color = colour;
    // Text has no colour call of its own; it follows the pen.
    bitmap->Canvas->Font->Color = colour;
}

void ShapeBase::Context::setBrush(Colord c) { setBrush(c.red, c.green, c.blue); }

void ShapeBase::Context::setBrush(double red, double green, double blue)
{
    if (bitmap != nullptr)
        bitmap->Canvas->Brush->Color = toCanvasColor(red, green, blue);
}

// Only stored here: drawPoligon applies it while it draws, whereas drawLine uses the width already
// set on the canvas pen.
void ShapeBase::Context::setPenWidht(int width) { penWidth = width; }

void ShapeBase::Context::setFontDpi(int dpi)
{
    if (bitmap == nullptr || dpi < 1)
        return;
    TFont& font = *bitmap->Canvas->Font;
    // The point size is read before the resolution changes and set again after it, so the size in
    // points stays while the pixels follow: 9 points are 12 pixels at 96 dpi and 24 at 192.
    const int points = font.Size();
    font.PixelsPerInch = dpi;
    font.SetSize(points);
}

void ShapeBase::Context::clear()
{
    if (bitmap == nullptr)
        return;
    TBrush& brush = *bitmap->Canvas->Brush;
    // The fill needs a white brush, so the caller's brush colour is put back afterwards.
    const TColor kept = brush.Color;
    brush.Color = 0xFFFFFF;
    bitmap->Canvas->FillRect(TRect(0, 0, bitmap->Width(), bitmap->Height()));
    brush.Color = kept;
}

void ShapeBase::Context::startMeasuring()
{
    measuring = true;
    measured.reset();
}

ShapeBase::RectD ShapeBase::Context::stopMeasuring()
{
    measuring = false;
    // When nothing was covered, the result is a default RectD. The box is in pixels, not in local
    // units.
    const RectD box = measured.value_or(RectD());
    measured.reset();
    return box;
}

void ShapeBase::Context::cover(long long left, long long top, long long right, long long bottom)
{
    // The arguments name the outermost pixels covered, and the maximum edges lie one past them:
    // left 3 and right 7 give 3 to 8, a width of 5.
    const RectD box{.minX = static_cast<double>(left),
                    .maxX = static_cast<double>(right + 1),
                    .minY = static_cast<double>(top),
                    .maxY = static_cast<double>(bottom + 1)};
    if (!measured) {
        measured = box;
        return;
    }
    measured->minX = std::min(measured->minX, box.minX);
    measured->maxX = std::max(measured->maxX, box.maxX);
    measured->minY = std::min(measured->minY, box.minY);
    measured->maxY = std::max(measured->maxY, box.maxY);
}

void ShapeBase::Context::drawLine(ShapeBase* shape, double x1, double y1, double x2, double y2)
{
    if (bitmap == nullptr || shape == nullptr)
        return;
    const auto from = pixelOf(*shape, x1, y1);
    const auto to = pixelOf(*shape, x2, y2);
    if (!from || !to)
        return;
    if (measuring) {
        // The line reaches half the pen width beyond its ends; integer division makes that 1 pixel
        // for a width of 3.
        const long long half = bitmap->Canvas->Pen->Width / 2;
        cover(std::min(from->X, to->X) - half, std::min(from->Y, to->Y) - half, std::max(from->X, to->X) + half,
              std::max(from->Y, to->Y) + half);
        return;
    }
    bitmap->Canvas->MoveTo(from->X, from->Y);
    bitmap->Canvas->LineTo(to->X, to->Y);
}

void ShapeBase::Context::drawPoligon(ShapeBase* shape, std::vector<PointD> points)
{
    if (bitmap == nullptr || shape == nullptr)
        return;
    std::vector<TPoint> pixels;
    pixels.reserve(points.size());
    for (const PointD& p : points) {
        const auto pixel = pixelOf(*shape, p.x, p.y);
        // One point that is not finite drops the whole polygon, since leaving out a corner would
        // draw a different figure.
        if (!pixel)
            return;
        pixels.push_back(*pixel);
    }
    if (measuring) {
        if (pixels.empty())
            return;
        long long left = pixels[0].X, top = pixels[0].Y, right = left, bottom = top;
        for (const TPoint& p : pixels) {
            left = std::min<long long>(left, p.X);
            top = std::min<long long>(top, p.Y);
            right = std::max<long long>(right, p.X);
            bottom = std::max<long long>(bottom, p.Y);
        }
        const long long half = penWidth / 2;
        cover(left - half, top - half, right + half, bottom + half);
        return;
    }
    TPen& pen = *bitmap->Canvas->Pen;
    // The canvas pen is shared with drawLine, so its own width is restored after the outline.
    const int kept = pen.Width;
    pen.Width = penWidth;
    bitmap->Canvas->Polygon(pixels);
    pen.Width = kept;
}

void ShapeBase::Context::drawRectangle(ShapeBase* shape, double x1, double y1, double x2, double y2)
{
    // Going through the four corners in turn lets the rectangle turn with a rotated shape, which
    // two opposite corners could not express.
    drawPoligon(shape, {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}});
}

void ShapeBase::Context::drawCircle(ShapeBase* shape, double cx, double cy, double r)
{
    if (bitmap == nullptr || shape == nullptr)
        return;
    // The pixel radius is the length of the transformed vector (r, 0); the subtraction removes the
    // translation. The figure stays a circle under unequal scaling: with scaling (2, 3), no
    // rotation and r = 5 the radius is 10.
    const double dx = shape->getWorldX(r, 0.0) - shape->getWorldX(0.0, 0.0);
    const double dy = shape->getWorldY(r, 0.0) - shape->getWorldY(0.0, 0.0);
    const double rho = std::sqrt(dx * dx + dy * dy);
    const auto centre = pixelOf(*shape, cx, cy);
    if (!centre || !std::isfinite(rho))
        return;
    const long long k = doubleToInt(rho);
    if (measuring) {
        cover(centre->X - k, centre->Y - k, centre->X + k, centre->Y + k);
        return;
    }
    bitmap->Canvas->Ellipse(clampedInt(centre->X - k), clampedInt(centre->Y - k), clampedInt(centre->X + k),
                            clampedInt(centre->Y + k));
}

void ShapeBase::Context::drawText(ShapeBase* shape, std::string text, double x, double y)
{
    if (bitmap == nullptr || shape == nullptr)
        return;
    const auto at = pixelOf(*shape, x, y);
    if (!at)
        return;
    if (measuring) {
        const long long w = bitmap->Canvas->TextWidth(text);
        const long long h = bitmap->Canvas->TextHeight(text);
        // Text without extent must not widen the box. The − 1 is there because cover takes the
        // last pixel: 10 pixels from x = 5 reach 14.
        if (w > 0 && h > 0)
            cover(at->X, at->Y, at->X + w - 1, at->Y + h - 1);
        return;
    }
    bitmap->Canvas->TextOut(at->X, at->Y, text);
}

ShapeBase::PointD ShapeBase::Context::getTextSize(ShapeBase* shape, std::string text)
{
    if (bitmap == nullptr || shape == nullptr)
        return {};
    const double w = bitmap->Canvas->TextWidth(text);
    const double h = bitmap->Canvas->TextHeight(text);
    // Converts the pixel size to local units as the distance between the images of two pixel
    // points, so the translation cancels out. Without rotation, a scaling of (50, −50) turns 100 ×
    // 20 pixels into (2, −0.4): the height is negative where the y axis is flipped.
    const TransformMatrix n = shape->getTransformationMatrix().inverse();
    // The pixel points (0, 0) and (1, 1) in local units.
    auto local = [&](double px, double py, double& lx, double& ly) {
        const double q = n.m[2][0] * px + n.m[2][1] * py + n.m[2][2];
        lx = (n.m[0][0] * px + n.m[0][1] * py + n.m[0][2]) / q;
        ly = (n.m[1][0] * px + n.m[1][1] * py + n.m[1][2]) / q;
    };
    double ox, oy, ux, uy;
    local(0.0, 0.0, ox, oy);
    local(1.0, 1.0, ux, uy);
    const PointD size{w * (ux - ox), h * (uy - oy)};
    // A shape scaled to zero has no inverse; its NaN ends here as a default size.
    if (!std::isfinite(size.x) || !std::isfinite(size.y))
        return {};
    return size;
}
