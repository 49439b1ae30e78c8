/*
 * Derives the page size, resolution and colour mode that the page drawing works with from the
 * printer's device context.
 */
#include <hardcopy/PageGeometry.h>

#include <printer/DeviceCaps.h>
#include <printer/TPrinter.h>

int pageWidth = 0;
int pageHeight = 0;
int pageDpi = 0;
bool pageInColour = true;

void setupPageGeometry()
{
    HDC dc = Printer()->Handle();
    const int horzRes = GetDeviceCaps(dc, HORZRES);
    const int vertRes = GetDeviceCaps(dc, VERTRES);
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    const int colours = GetDeviceCaps(dc, NUMCOLORS);

    // The finer axis sets one factor for both: at 600 dpi it is 2.0 * 1.05 = 2.1, so 4960 dots
    // become 2361.
    const int governing = dpiX > dpiY ? dpiX : dpiY;
    double factor = governing <= 300 ? 2.1 : governing / 300.0;
    factor *= 1.05;
    pageWidth = static_cast<int>(horzRes / factor);
    pageHeight = static_cast<int>(vertRes / factor);
    pageDpi = static_cast<int>(dpiX / factor);
    pageInColour = colours > 2;
}
