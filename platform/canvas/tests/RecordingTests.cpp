#include "Pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace canvas::test;

// Widget tests compare drawings call by call: every call must be logged once, in order, with the
// pixels as passed and the colours in force at that call, not those of a later one.
TEST(Recording, LogsEveryDrawingCallWithItsPixelsAndTheColoursInForce)
{
    auto b = blank(40, 30);
    TCanvas& c = *b->Canvas;
    c.StartRecording();
    c.Pen->Color = clRed;
    c.Pen->Width = 3;
    c.MoveTo(1, 2);
    c.LineTo(10, 2);
    c.Pen->Width = 1;
    c.Brush->Color = clBlue;
    c.Rectangle(TRect(2, 3, 8, 9));
    c.Ellipse(20, 21, 10, 11);
    std::vector<TPoint> corners = {{1, 1}, {5, 1}, {5, 5}};
    c.Polygon(corners);
    c.Font->Color = clGreen;
    c.TextOut(4, 5, "ab");
    c.FillRect(TRect(0, 0, 3, 3));
    const std::vector<CanvasOp> log = c.StopRecording();

    auto op = [](CanvasOp::Kind k, std::vector<TPoint> p, TColor pen, int width, TColor brush, TColor font,
                 std::string text = {}) {
        CanvasOp o;
        o.kind = k;
        o.points = std::move(p);
        o.text = std::move(text);
        o.penColor = pen;
        o.penWidth = width;
        o.brushColor = brush;
        o.fontColor = font;
        return o;
    };
    const std::vector<CanvasOp> expected = {
        op(CanvasOp::MoveTo, {{1, 2}}, clRed, 3, clWhite, clBlack),
        op(CanvasOp::LineTo, {{1, 2}, {10, 2}}, clRed, 3, clWhite, clBlack),
        op(CanvasOp::Rectangle, {{2, 3}, {8, 9}}, clRed, 1, clBlue, clBlack),
        op(CanvasOp::Ellipse, {{20, 21}, {10, 11}}, clRed, 1, clBlue, clBlack),
        op(CanvasOp::Polygon, {{1, 1}, {5, 1}, {5, 5}}, clRed, 1, clBlue, clBlack),
        op(CanvasOp::TextOut, {{4, 5}}, clRed, 1, clBlue, clGreen, "ab"),
        op(CanvasOp::FillRect, {{0, 0}, {3, 3}}, clRed, 1, clBlue, clGreen),
    };
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < log.size(); ++i)
        EXPECT_EQ(log[i], expected[i]) << i << ": " << describe(log[i]);
    EXPECT_FALSE(c.Recording());
}

// Recording is an observer: the picture must be the same as without it, or the tests that record
// would check something else than what users see.
TEST(Recording, StillDrawsThePixels)
{
    auto recorded = blank(12, 10);
    auto plain = blank(12, 10);
    for (TBitmap* b : {recorded.get(), plain.get()}) {
        if (b == recorded.get())
            b->Canvas->StartRecording();
        b->Canvas->Brush->Color = clRed;
        b->Canvas->Ellipse(1, 1, 11, 9);
        b->Canvas->MoveTo(0, 0);
        b->Canvas->LineTo(11, 9);
    }
    EXPECT_EQ(recorded->Canvas->Recorded().size(), 3u);
    const std::map<TColor, char> legend = {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'}};
    EXPECT_EQ(picture(*recorded, legend), picture(*plain, legend));
    EXPECT_NE(pixelAt(*recorded, 5, 4), clWhite);
}

// A test that starts a second recording must not see the first one's calls; without a recording
// nothing is kept, so a long drawing costs no memory.
TEST(Recording, StartsAfreshAndKeepsNothingWhenOff)
{
    auto b = blank(5, 5);
    TCanvas& c = *b->Canvas;
    c.MoveTo(1, 1);
    EXPECT_TRUE(c.StopRecording().empty());
    c.StartRecording();
    c.MoveTo(2, 2);
    c.StartRecording();
    c.MoveTo(3, 3);
    const auto log = c.StopRecording();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].points[0], TPoint(3, 3));
    c.MoveTo(4, 4);
    EXPECT_TRUE(c.Recorded().empty());
}

// Calls that draw nothing (an empty bitmap, a null polygon) are still calls the caller made.
TEST(Recording, LogsCallsThatPaintNothing)
{
    TBitmap empty;
    empty.Canvas->StartRecording();
    empty.Canvas->Rectangle(0, 0, 4, 4);
    empty.Canvas->Polygon(nullptr, 3);
    const auto log = empty.Canvas->StopRecording();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].kind, CanvasOp::Polygon);
    EXPECT_TRUE(log[1].points.empty());
}

}  // namespace
