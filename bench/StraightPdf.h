#pragma once

// Cairo alone writing page images into a PDF, each scaled into the same rectangle of its own sheet:
// the baseline the print job is measured against.

#include <cairo-pdf.h>
#include <cairo.h>

#include <string>
#include <vector>

// Where a page image goes on its sheet, in PDF points from the sheet's top left corner.
struct SheetPlace {
    double sheetWidth;
    double sheetHeight;
    double left;
    double top;
    double width;
    double height;
};

// One PDF of a page per image; false when cairo failed.
inline bool writeStraightPdf(const std::string& file, const std::vector<cairo_surface_t*>& images,
                             const SheetPlace& place)
{
    cairo_surface_t* pdf = cairo_pdf_surface_create(file.c_str(), place.sheetWidth, place.sheetHeight);
    cairo_t* cr = cairo_create(pdf);
    for (cairo_surface_t* image : images) {
        cairo_save(cr);
        cairo_translate(cr, place.left, place.top);
        cairo_scale(cr, place.width / cairo_image_surface_get_width(image),
                    place.height / cairo_image_surface_get_height(image));
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    const bool written = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    return written;
}
