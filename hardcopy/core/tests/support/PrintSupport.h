#pragma once
// Helpers of the printing tests: a printer with chosen capabilities, the page geometry kept and
// restored, and pixels read back from page bitmaps.

#include <hardcopy/PageGeometry.h>

#include <canvas/TBitmap.h>
#include <printer/TPrinter.h>

#include <prefstore/Settings.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace hardcopy::test {

// The printer answers `caps` for one scope; the page geometry is restored afterwards.
class PrinterCaps {
public:
    explicit PrinterCaps(const DeviceCaps& caps)
        : width(pageWidth), height(pageHeight), dpi(pageDpi), colour(pageInColour)
    {
        Printer()->SetDeviceCapsForTesting(caps);
    }
    PrinterCaps(const PrinterCaps&) = delete;
    PrinterCaps& operator=(const PrinterCaps&) = delete;
    ~PrinterCaps()
    {
        Printer()->SetDeviceCapsForTesting(std::nullopt);
        pageWidth = width;
        pageHeight = height;
        pageDpi = dpi;
        pageInColour = colour;
    }

private:
    int width, height, dpi;
    bool colour;
};

// A printer of `dpi` both ways whose pages come out `horzRes` / factor wide.
inline DeviceCaps capsOf(int horzRes, int vertRes, int dpiX, int dpiY, int colours)
{
    DeviceCaps caps;
    caps.horzRes = horzRes;
    caps.vertRes = vertRes;
    caps.logPixelsX = dpiX;
    caps.logPixelsY = dpiY;
    caps.numColors = colours;
    caps.physicalWidth = horzRes;
    caps.physicalHeight = vertRes;
    return caps;
}

// The colour at (x, y) as 0x00BBGGRR; a grey page's level in all three bytes.
inline TColor pixelAt(TBitmap& bitmap, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(bitmap.ScanLine(y));
    switch (bitmap.PixelFormat()) {
    case pf8bit: return row[x] * 0x010101u;
    case pf24bit: return row[3 * x + 2] | (row[3 * x + 1] << 8) | (row[3 * x] << 16);
    case pf32bit: return row[4 * x + 2] | (row[4 * x + 1] << 8) | (row[4 * x] << 16);
    }
    return 0;
}

// True when both bitmaps have the same size and every pixel is the same.
inline bool samePixels(TBitmap& a, TBitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (pixelAt(a, x, y) != pixelAt(b, x, y))
                return false;
    return true;
}

// A white 24-bit bitmap whose font stands for `dpi` at the default point size, as on a page.
inline void makeWhitePage(TBitmap& bitmap, int width, int height, int dpi = 285)
{
    bitmap.SetSize(width, height);
    bitmap.SetPixelFormat(pf24bit);
    const int points = bitmap.Canvas->Font->Size();
    bitmap.Canvas->Font->PixelsPerInch = dpi;
    bitmap.Canvas->Font->SetSize(points);
    bitmap.Canvas->Brush->Color = clWhite;
    bitmap.Canvas->FillRect(TRect(0, 0, width, height));
}

// A settings store on a private folder, installed in the global `settings` for one scope.
class PrivateSettings {
public:
    PrivateSettings()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hardcopy-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        folder = pattern;
        std::filesystem::create_directories(folder / "data");
        store = std::make_unique<Settings>(true, folder / "config", folder / "data");
        settings = store.get();
    }
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;
    ~PrivateSettings()
    {
        settings = nullptr;
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    Settings& operator*() { return *store; }
    Settings* operator->() { return store.get(); }

private:
    std::filesystem::path folder;
    std::unique_ptr<Settings> store;
};

} // namespace hardcopy::test
