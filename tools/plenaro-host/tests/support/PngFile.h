#pragma once
// A PNG file the host wrote, read back with cairo to look at its pixels.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

struct PngFile {
    cairo_surface_t* surface;
    explicit PngFile(const std::string& path) : surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~PngFile() { cairo_surface_destroy(surface); }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }
    // 0x00RRGGBB of the pixel at (x, y), y from the top.
    std::uint32_t at(int x, int y) const
    {
        const auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0x00FFFFFFu;
    }
};

// Width, height and the number of distinct colours of a PNG file; 0 x 0 when it can not be read.
struct Picture {
    int width = 0;
    int height = 0;
    std::size_t colours = 0;
};

inline Picture readPng(const std::string& path)
{
    const PngFile png(path);
    Picture p;
    if (!png.ok())
        return p;
    p.width = png.width();
    p.height = png.height();
    std::set<std::uint32_t> seen;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            seen.insert(png.at(x, y));
    p.colours = seen.size();
    return p;
}
