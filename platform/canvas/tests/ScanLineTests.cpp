#include "Pixels.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace canvas::test;

// Test cases print as their name in test listings.
template <class Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

struct ChannelCase {
    const char* name;
    TPixelFormat format;
    TColor colour;
    unsigned char blue, green, red;
};

class Channels : public ::testing::TestWithParam<ChannelCase> {};

// Colours cross the layer as 0x00BBGGRR and the texture code reads scan lines as blue, green,
// red: a swap here turns every red label blue.
TEST_P(Channels, ColourWordsLandAsBlueGreenRedBytes)
{
    const ChannelCase& c = GetParam();
    auto b = blank(3, 2, c.format);
    b->Canvas->Brush->Color = c.colour;
    b->Canvas->FillRect(TRect(1, 1, 2, 2));
    int bytes = c.format == pf24bit ? 3 : 4;
    auto* row = static_cast<unsigned char*>(b->ScanLine(1));
    EXPECT_EQ(row[bytes], c.blue);
    EXPECT_EQ(row[bytes + 1], c.green);
    EXPECT_EQ(row[bytes + 2], c.red);
    EXPECT_EQ(row[0], 255);
    EXPECT_EQ(row[2 * bytes], 255);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, Channels,
    ::testing::Values(ChannelCase{"Red24", pf24bit, clRed, 0, 0, 255}, ChannelCase{"Blue24", pf24bit, clBlue, 255, 0, 0},
                      ChannelCase{"SkyBlue24", pf24bit, clSkyBlue, 240, 202, 166},
                      ChannelCase{"Mixed24", pf24bit, 0x00123456, 0x12, 0x34, 0x56},
                      ChannelCase{"Red32", pf32bit, clRed, 0, 0, 255}, ChannelCase{"Green32", pf32bit, clGreen, 0, 128, 0},
                      ChannelCase{"Mixed32", pf32bit, 0x00123456, 0x12, 0x34, 0x56},
                      ChannelCase{"SystemButtonFace", pf24bit, clBtnFace, 200, 208, 212},
                      ChannelCase{"SystemButtonShadow", pf24bit, clBtnShadow, 128, 128, 128},
                      ChannelCase{"SystemActiveCaption", pf32bit, clActiveCaption, 106, 36, 10},
                      ChannelCase{"SystemCaptionText", pf32bit, clCaptionText, 255, 255, 255}),
    [](const auto& info) { return std::string(info.param.name); });

// The pixels of a PNG file a bitmap wrote, as cairo words 0x00RRGGBB.
class PngPixels {
public:
    explicit PngPixels(const std::string& file) : png(cairo_image_surface_create_from_png(file.c_str())) {}
    ~PngPixels() { cairo_surface_destroy(png); }
    PngPixels(const PngPixels&) = delete;
    PngPixels& operator=(const PngPixels&) = delete;
    bool read() const { return cairo_surface_status(png) == CAIRO_STATUS_SUCCESS; }
    std::uint32_t operator()(int x, int y) const
    {
        const unsigned char* row = cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }

private:
    cairo_surface_t* png;
};

class ScanLinesInEveryFormat : public ::testing::TestWithParam<TPixelFormat> {};

INSTANTIATE_TEST_SUITE_P(Formats, ScanLinesInEveryFormat, ::testing::Values(pf24bit, pf32bit),
                         [](const auto& info) { return info.param == pf24bit ? "pf24bit" : "pf32bit"; });

// The texture code turns scan line h-1-i into texture row i: row 0 must be the top row.
TEST_P(ScanLinesInEveryFormat, ScanLineZeroIsTheTopRow)
{
    auto b = blank(4, 3, GetParam());
    b->Canvas->Brush->Color = clBlack;
    b->Canvas->FillRect(TRect(0, 0, 4, 1));
    EXPECT_EQ(pixelAt(*b, 2, 0), clBlack);
    EXPECT_EQ(pixelAt(*b, 2, 2), clWhite);
}

// Callers write pixels through scan lines and draw afterwards; neither may be lost, on the
// canvas or in the file written from it.
TEST_P(ScanLinesInEveryFormat, ScanLineWritesSurviveDrawingAndReachThePng)
{
    TempFolder folder;
    auto b = blank(6, 4, GetParam());
    setPixel(*b, 1, 1, clRed);
    b->Canvas->Pen->Color = clBlue;
    b->Canvas->MoveTo(0, 3);
    b->Canvas->LineTo(6, 3);
    EXPECT_EQ(pixelAt(*b, 1, 1), clRed);
    EXPECT_EQ(pixelAt(*b, 4, 3), clBlue);
    setPixel(*b, 4, 0, clGreen);
    b->SaveToPngFile(folder.file("out.png"));
    const PngPixels at(folder.file("out.png"));
    ASSERT_TRUE(at.read());
    EXPECT_EQ(at(1, 1), 0xFF0000u);  // cairo words are 0x00RRGGBB
    EXPECT_EQ(at(4, 3), 0x0000FFu);
    EXPECT_EQ(at(4, 0), 0x008000u);
}

// Rows written straight into the pixels meet the scan lines written before them and the drawing
// after them, clipped to the bitmap; the file holds all three.
TEST_P(ScanLinesInEveryFormat, RowsWrittenDirectlyMeetScanLinesAndDrawing)
{
    TempFolder folder;
    auto b = blank(5, 4, GetParam());
    setPixel(*b, 0, 0, clGreen);
    std::vector<int> rowsGiven;
    b->WriteRows(-2, 9, [&](int y, std::uint32_t* row) {
        rowsGiven.push_back(y);
        if (y >= 2)
            row[3] = 0xFF0000FFu; // blue, as 0xAARRGGBB
    });
    EXPECT_EQ(rowsGiven, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(pixelAt(*b, 0, 0), clGreen);
    EXPECT_EQ(pixelAt(*b, 3, 2), clBlue);
    EXPECT_EQ(pixelAt(*b, 3, 1), clWhite);
    b->Canvas->Pen->Color = clRed;
    b->Canvas->MoveTo(0, 3);
    b->Canvas->LineTo(3, 3);
    EXPECT_EQ(pixelAt(*b, 1, 3), clRed);
    EXPECT_EQ(pixelAt(*b, 3, 3), clBlue);
    b->SaveToPngFile(folder.file("rows.png"));
    const PngPixels at(folder.file("rows.png"));
    ASSERT_TRUE(at.read());
    EXPECT_EQ(at(0, 0), 0x008000u);
    EXPECT_EQ(at(3, 2), 0x0000FFu);
    EXPECT_EQ(at(1, 3), 0xFF0000u);
}

struct GreyCase {
    const char* name;
    TColor colour;
    unsigned char grey;
};

class Greys : public ::testing::TestWithParam<GreyCase> {};

// Grey pages map every colour drawn to the grey of its luminance: a plain mean printed pure red,
// green and blue as one grey, so marks told apart by those colours vanished, and black text on red
// lost the contrast it has in colour.
TEST_P(Greys, EightBitBitmapsHoldTheGreyLevel)
{
    auto b = blank(2, 1, pf8bit);
    b->Canvas->Brush->Color = GetParam().colour;
    b->Canvas->FillRect(TRect(0, 0, 1, 1));
    auto* row = static_cast<unsigned char*>(b->ScanLine(0));
    EXPECT_EQ(row[0], GetParam().grey);
    EXPECT_EQ(row[1], 255);
}

INSTANTIATE_TEST_SUITE_P(Colours, Greys,
                         ::testing::Values(GreyCase{"Black", clBlack, 0}, GreyCase{"White", clWhite, 255},
                                           GreyCase{"Red", clRed, 127}, GreyCase{"Lime", clLime, 220},
                                           GreyCase{"Blue", clBlue, 76}, GreyCase{"Gray", clGray, 128},
                                           GreyCase{"SkyBlue", clSkyBlue, 198}),
                         [](const auto& info) { return std::string(info.param.name); });

// Owners set the width and then the height of a live bitmap; the picture must survive where it
// still fits, and new pixels take the brush (white), not garbage.
TEST(Resize, KeepsPixelsThatFitAndFillsNewOnesWithTheBrush)
{
    auto b = blank(3, 2, pf24bit, clBlack);
    setPixel(*b, 2, 1, clRed);
    b->SetWidth(5);
    b->SetHeight(3);
    EXPECT_EQ(b->Width(), 5);
    EXPECT_EQ(b->Height(), 3);
    EXPECT_EQ(pixelAt(*b, 0, 0), clBlack);
    EXPECT_EQ(pixelAt(*b, 2, 1), clRed);
    EXPECT_EQ(pixelAt(*b, 4, 0), clWhite);
    EXPECT_EQ(pixelAt(*b, 1, 2), clWhite);
}

// A bitmap sized one side at a time keeps the first side while the other is still 0.
TEST(Resize, OneSideAtATimeKeepsTheFirstSide)
{
    TBitmap b;
    b.SetWidth(575);
    EXPECT_EQ(b.Width(), 575);
    EXPECT_EQ(b.Height(), 0);
    b.SetHeight(365);
    EXPECT_EQ(b.Height(), 365);
    EXPECT_EQ(pixelAt(b, 574, 364), clWhite);
}

struct SizeCase {
    const char* name;
    int width, height;
};

class RefusedSizes : public ::testing::TestWithParam<SizeCase> {};

// Sizes come from window and printer metrics; a negative or absurd one must be refused with an
// error, not allocate without bound or crash, and must leave the picture as it was.
TEST_P(RefusedSizes, ThrowAndLeaveTheBitmapAsItWas)
{
    auto b = blank(4, 3, pf24bit, clRed);
    EXPECT_THROW(b->SetSize(GetParam().width, GetParam().height), CanvasE);
    EXPECT_EQ(b->Width(), 4);
    EXPECT_EQ(b->Height(), 3);
    EXPECT_EQ(pixelAt(*b, 3, 2), clRed);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RefusedSizes,
                         ::testing::Values(SizeCase{"NegativeWidth", -1, 5}, SizeCase{"NegativeHeight", 5, -1},
                                           SizeCase{"Huge", 100000, 100000}, SizeCase{"WiderThanAnySide", 32768, 1},
                                           SizeCase{"TooManyPixels", 20000, 20000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row index outside the picture is an error, never a pointer into other memory.
TEST(ScanLine, OutsideTheRowsThrows)
{
    auto b = blank(2, 2);
    EXPECT_THROW(b->ScanLine(-1), CanvasE);
    EXPECT_THROW(b->ScanLine(2), CanvasE);
    TBitmap empty;
    EXPECT_THROW(empty.ScanLine(0), CanvasE);
}

// Pages switch their bitmap to 24 bits after it was sized; the picture must stay.
TEST(PixelFormat, ChangingKeepsThePicture)
{
    auto b = blank(3, 1, pf32bit);
    setPixel(*b, 1, 0, 0x00123456);
    b->SetPixelFormat(pf24bit);
    EXPECT_EQ(pixelAt(*b, 1, 0), 0x00123456u);
    b->SetPixelFormat(pf32bit);
    EXPECT_EQ(pixelAt(*b, 1, 0), 0x00123456u);
    b->SetPixelFormat(pf8bit);
    EXPECT_EQ(pixelAt(*b, 1, 0), 0x3C3C3Cu);
}

// 24-bit scan lines are packed, three bytes a pixel, as the text helpers index them; what is
// written there is what the canvas then copies.
TEST(ScanLine, TwentyFourBitRowsArePacked)
{
    auto b = blank(3, 1, pf24bit, clBlack);
    auto* row = static_cast<unsigned char*>(b->ScanLine(0));
    std::memset(row + 3, 0xFF, 3);
    auto copy = blank(3, 1, pf32bit, clRed);
    copy->Canvas->Draw(0, 0, b.get());
    EXPECT_EQ(pixelAt(*copy, 0, 0), clBlack);
    EXPECT_EQ(pixelAt(*copy, 1, 0), clWhite);
    EXPECT_EQ(pixelAt(*copy, 2, 0), clBlack);
}

}  // namespace
