#include <printer/BitmapTransfer.h>

#include <canvas/TBitmap.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A picture as the scene engine's printing context leaves it: a 40-byte header and its pixels,
// blue, green, red (and alpha at 32 bits), rows bottom-up unless the height is negative.
struct Picture {
    Picture(int w, int h, int bitCount, bool topDown = false) : width(w), height(h), bytes(bitCount / 8)
    {
        header.resize(40);
        auto put32 = [&](int at, std::uint32_t v) { std::memcpy(header.data() + at, &v, 4); };
        put32(0, 40);
        put32(4, static_cast<std::uint32_t>(w));
        put32(8, static_cast<std::uint32_t>(topDown ? -h : h));
        const std::uint16_t planes = 1, bits = static_cast<std::uint16_t>(bitCount);
        std::memcpy(header.data() + 12, &planes, 2);
        std::memcpy(header.data() + 14, &bits, 2);
        stride = (w * bitCount + 31) / 32 * 4;
        pixels.assign(static_cast<std::size_t>(stride) * h, 0);
        for (int y = 0; y < h && bytes >= 3; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = pixels.data() + static_cast<std::size_t>(topDown ? y : h - 1 - y) * stride + x * bytes;
                const TColor c = colourAt(x, y);
                p[0] = static_cast<std::uint8_t>(c >> 16);
                p[1] = static_cast<std::uint8_t>(c >> 8);
                p[2] = static_cast<std::uint8_t>(c);
                if (bytes == 4)
                    p[3] = 255;
            }
    }
    // A colour of its own for every pixel (x, y from the top), 0x00BBGGRR.
    static TColor colourAt(int x, int y) { return TColor(0x10 + 40 * x) | (TColor(0x20 + 50 * y) << 8) | (0x90u << 16); }

    int width, height, bytes, stride = 0;
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> pixels;
};

TColor pixelAt(TBitmap& b, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(b.ScanLine(y));
    switch (b.PixelFormat()) {
    case pf8bit: return row[x] * 0x010101u;
    case pf24bit: return row[3 * x + 2] | (row[3 * x + 1] << 8) | (row[3 * x] << 16);
    case pf32bit: return row[4 * x + 2] | (row[4 * x + 1] << 8) | (row[4 * x] << 16);
    }
    return 0;
}

void whitePage(TBitmap& page, int w, int h, TPixelFormat format)
{
    page.SetSize(w, h);
    page.SetPixelFormat(format);
    page.Canvas->Brush->Color = clWhite;
    page.Canvas->FillRect(TRect(0, 0, w, h));
}

// What a page of this format shows for a colour, by the canvas's own rules.
TColor shownAs(TColor c, TPixelFormat format)
{
    TBitmap b;
    whitePage(b, 1, 1, pf24bit);
    b.Canvas->Brush->Color = c;
    b.Canvas->FillRect(TRect(0, 0, 1, 1));
    b.SetPixelFormat(format);
    return pixelAt(b, 0, 0);
}

struct CopyCase {
    const char* name;
    TPixelFormat page;
    int bitCount;
    bool topDown;
};

class OneToOneCopy : public ::testing::TestWithParam<CopyCase> {};

// The venue picture must land on the page pixel for pixel, the right way up, wherever the page puts
// it; a grey page shows each colour as the canvas greys it, so the picture matches the page's text.
TEST_P(OneToOneCopy, PutsEveryPixelAtItsPlace)
{
    const CopyCase& c = GetParam();
    Picture pic(4, 3, c.bitCount, c.topDown);
    TBitmap page;
    whitePage(page, 12, 10, c.page);
    ASSERT_EQ(StretchDIBits(&page, 5, 6, 4, 3, 0, 0, 4, 3, pic.pixels.data(), pic.header.data(), DIB_RGB_COLORS,
                            SRCCOPY),
              3);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 5 && x < 9 && y >= 6 && y < 9;
            const TColor expected = inside ? shownAs(Picture::colourAt(x - 5, y - 6), c.page) : shownAs(clWhite, c.page);
            ASSERT_EQ(pixelAt(page, x, y), expected) << "page pixel " << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, OneToOneCopy,
                         ::testing::Values(CopyCase{"ColourPageFromThePrintingContext", pf24bit, 32, false},
                                           CopyCase{"GreyPage", pf8bit, 32, false},
                                           CopyCase{"ThirtyTwoBitPage", pf32bit, 32, false},
                                           CopyCase{"TwentyFourBitTopDownPicture", pf24bit, 24, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture reaching past the page is cut off at its edges, never written outside the bitmap.
TEST(BitmapTransfer, CutsOffAtThePageEdges)
{
    Picture pic(4, 3, 32);
    TBitmap page;
    whitePage(page, 2, 2, pf24bit);
    EXPECT_EQ(StretchDIBits(&page, -1, -2, 4, 3, 0, 0, 4, 3, pic.pixels.data(), pic.header.data(), DIB_RGB_COLORS,
                            SRCCOPY),
              3);
    EXPECT_EQ(pixelAt(page, 0, 0), Picture::colourAt(1, 2));
    EXPECT_EQ(pixelAt(page, 1, 0), Picture::colourAt(2, 2));
    EXPECT_EQ(pixelAt(page, 0, 1), clWhite);
}

// As on Windows, the source rectangle of a bottom-up picture is placed from its bottom row.
TEST(BitmapTransfer, SourceRowsOfABottomUpPictureCountFromTheBottom)
{
    Picture pic(4, 3, 32);
    TBitmap page;
    whitePage(page, 2, 1, pf24bit);
    ASSERT_EQ(StretchDIBits(&page, 0, 0, 2, 1, 1, 0, 2, 1, pic.pixels.data(), pic.header.data(), DIB_RGB_COLORS,
                            SRCCOPY),
              1);
    EXPECT_EQ(pixelAt(page, 0, 0), Picture::colourAt(1, 2));
    EXPECT_EQ(pixelAt(page, 1, 0), Picture::colourAt(2, 2));
}

// What this copy cannot do faithfully it refuses, leaving the page as it was: a result of 0 is
// the caller's sign that no picture reached the page.
TEST(BitmapTransfer, RefusesWhatItCannotCopyOneToOne)
{
    Picture pic(4, 3, 32);
    Picture paletted(4, 3, 8);
    struct Refusal {
        const char* name;
        int destWidth, srcX, srcWidth;
        const void* bits;
        const void* info;
        unsigned usage;
        unsigned long rop;
    };
    const Refusal cases[] = {
        {"ScaledCopy", 8, 0, 4, pic.pixels.data(), pic.header.data(), DIB_RGB_COLORS, SRCCOPY},
        {"SourcePastThePicture", 4, 1, 4, pic.pixels.data(), pic.header.data(), DIB_RGB_COLORS, SRCCOPY},
        {"NoPixels", 4, 0, 4, nullptr, pic.header.data(), DIB_RGB_COLORS, SRCCOPY},
        {"NoHeader", 4, 0, 4, pic.pixels.data(), nullptr, DIB_RGB_COLORS, SRCCOPY},
        {"PalettedPicture", 4, 0, 4, paletted.pixels.data(), paletted.header.data(), DIB_RGB_COLORS, SRCCOPY},
        {"PaletteIndexes", 4, 0, 4, pic.pixels.data(), pic.header.data(), 1, SRCCOPY},
        {"OtherRasterOperation", 4, 0, 4, pic.pixels.data(), pic.header.data(), DIB_RGB_COLORS, 0x00EE0086},
    };
    for (const Refusal& r : cases) {
        TBitmap page;
        whitePage(page, 10, 10, pf24bit);
        EXPECT_EQ(StretchDIBits(&page, 0, 0, r.destWidth, 3, r.srcX, 0, r.srcWidth, 3, r.bits, r.info, r.usage, r.rop), 0)
            << r.name;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(pixelAt(page, x, y), clWhite) << r.name;
    }
    EXPECT_EQ(StretchDIBits(nullptr, 0, 0, 4, 3, 0, 0, 4, 3, pic.pixels.data(), pic.header.data(), DIB_RGB_COLORS,
                            SRCCOPY),
              0);
}

} // namespace
