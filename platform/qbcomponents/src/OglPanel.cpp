/*
 * Shows pixels supplied by a callback on a panel. PaintSurface first lets PaintWindow run the
 * paint handler, then ShowFrame asks the frame source for RGBA pixels and copies them through a
 * temporary cairo image onto the drawing context. Invalidate, Repaint and Update have empty bodies
 * here, so calling them on this type requests no redraw. Register adds the type to the component
 * palette.
 */
#include <qbcomponents/OglPanel.h>
#include <qbcomponents/Qbcomponents.h>

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Beyond this a frame is not a window's picture.
constexpr int kMaxSide = 16384;
} // namespace

TOglPanel::TOglPanel(qbc::TComponent* AOwner) : qbc::TPanel(AOwner) {}

void TOglPanel::Invalidate() {}

void TOglPanel::Repaint() {}

void TOglPanel::Update() {}

void TOglPanel::PaintWindow(qbc::HDC)
{
    if (FOnPaint)
        FOnPaint(this);
}

void TOglPanel::PaintSurface(qbc::HDC DC)
{
    PaintWindow(DC);
    // Without a handler nothing drew the surface, so there is nothing to show either.
    if (FOnPaint && FFrameSource)
        ShowFrame(DC);
}

void TOglPanel::ShowFrame(qbc::HDC DC)
{
    const TOglFrame frame = FFrameSource();
    if (frame.Rgba == nullptr || frame.Width < 1 || frame.Height < 1 || frame.Width > kMaxSide ||
        frame.Height > kMaxSide)
        return;
    // Only the part that falls on the panel is copied; a window shows no alpha.
    const int w = std::min(frame.Width, Width());
    const int h = std::min(frame.Height, Height());
    if (w < 1 || h < 1)
        return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return;
    }
    // Cairo wants a flush before its pixels are written directly, and the mark_dirty call after
    // the loop so that it does not draw from stale contents.
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < h; ++y) {
        // Source rows are frame.Width pixels long even when w is smaller, while the image's rows
        // step by cairo's own stride.
        const std::uint8_t* src = frame.Rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.Width) * 4;
        auto* dst = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // RGB24 keeps red in bits 16 to 23 of a native word: the bytes 12 34 56 hex become
        // 0x00123456.
        for (int x = 0; x < w; ++x)
            dst[x] = (std::uint32_t{src[4 * x]} << 16) | (std::uint32_t{src[4 * x + 1]} << 8) | src[4 * x + 2];
    }
    cairo_surface_mark_dirty(image);
    cairo_save(DC);
    cairo_set_operator(DC, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(DC, image, 0, 0);
    cairo_rectangle(DC, 0, 0, w, h);
    cairo_fill(DC);
    cairo_restore(DC);
    cairo_surface_destroy(image);
}

namespace Oglpanel {

void Register()
{
    const qbc::TComponentClass classes[1] = {qbc::ClassOf<TOglPanel>()};
    qbc::RegisterComponents(Qbcomponents::PalettePage, classes, 1);
}

} // namespace Oglpanel
