#pragma once
// Reading and writing single pixels through the scan lines, and pictures of regions as text, so
// that a failing test shows what was drawn.

#include <canvas/Graphics.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>

namespace canvas::test {

inline TColor pixelAt(TBitmap& bitmap, int x, int y)
{
    auto* row = static_cast<unsigned char*>(bitmap.ScanLine(y));
    switch (bitmap.PixelFormat()) {
    case pf8bit: return row[x] * 0x010101u;
    case pf24bit: return row[3 * x + 2] | (row[3 * x + 1] << 8) | (TColor(row[3 * x]) << 16);
    case pf32bit: return row[4 * x + 2] | (row[4 * x + 1] << 8) | (TColor(row[4 * x]) << 16);
    }
    return 0;
}

inline void setPixel(TBitmap& bitmap, int x, int y, TColor colour)
{
    auto* row = static_cast<unsigned char*>(bitmap.ScanLine(y));
    int bytes = bitmap.PixelFormat() == pf24bit ? 3 : 4;
    row[bytes * x] = static_cast<unsigned char>(colour >> 16);
    row[bytes * x + 1] = static_cast<unsigned char>(colour >> 8);
    row[bytes * x + 2] = static_cast<unsigned char>(colour);
}

// A bitmap of the size filled with the colour; the brush is white again afterwards.
inline std::unique_ptr<TBitmap> blank(int width, int height, TPixelFormat format = pf24bit, TColor fill = clWhite)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(format);
    bitmap->SetSize(width, height);
    bitmap->Canvas->Brush->Color = fill;
    bitmap->Canvas->FillRect(TRect(0, 0, width, height));
    bitmap->Canvas->Brush->Color = clWhite;
    return bitmap;
}

// The rows of the region, one character a pixel by the legend; '?' for a colour not in it.
inline std::string picture(TBitmap& bitmap, const std::map<TColor, char>& legend)
{
    std::string out;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            auto found = legend.find(pixelAt(bitmap, x, y));
            out += found == legend.end() ? '?' : found->second;
        }
        out += '\n';
    }
    return out;
}

// A folder of its own for a test's files, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "canvas-test-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string file(const std::string& name) const { return (folder / name).string(); }

private:
    std::filesystem::path folder;
};

}  // namespace canvas::test
