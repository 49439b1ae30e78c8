#include "Pixels.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace canvas::test;

const std::map<TColor, char> legend = {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'r'}, {clBlue, 'b'}, {clGreen, 'g'}};

// A 2 × 2 picture: red, blue over green, black.
std::unique_ptr<TBitmap> quad(TPixelFormat format = pf24bit)
{
    auto b = blank(2, 2, format);
    setPixel(*b, 0, 0, clRed);
    setPixel(*b, 1, 0, clBlue);
    setPixel(*b, 0, 1, clGreen);
    setPixel(*b, 1, 1, clBlack);
    return b;
}

// Glyphs are copied onto the diagrams with Draw: at their own size, where asked, unchanged.
TEST(Draw, CopiesPixelsAtTheirOwnSize)
{
    auto target = blank(5, 4, pf32bit);
    auto source = quad(pf24bit);
    target->Canvas->Draw(2, 1, source.get());
    target->Canvas->Draw(4, 3, source.get());  // cut at the edges
    EXPECT_EQ(picture(*target, legend), ".....\n"
                                        "..rb.\n"
                                        "..g#.\n"
                                        "....r\n");
}

// StretchDraw scales by taking, for each target pixel, the source pixel under its centre.
TEST(StretchDraw, ScalesByNearestPixel)
{
    auto target = blank(5, 4);
    auto source = quad();
    target->Canvas->StretchDraw(TRect(0, 0, 4, 4), source.get());
    EXPECT_EQ(picture(*target, legend), "rrbb.\n"
                                        "rrbb.\n"
                                        "gg##.\n"
                                        "gg##.\n");
}

// A reversed rectangle mirrors the picture, as the Windows stretching does.
TEST(StretchDraw, ReversedRectangleMirrors)
{
    auto target = blank(2, 2);
    auto source = quad();
    target->Canvas->StretchDraw(TRect(2, 0, 0, 2), source.get());
    EXPECT_EQ(picture(*target, legend), "br\n#g\n");
}

// Print widgets copy their off-screen bitmap onto the page with CopyRect; the part of a source
// rectangle beyond the source bitmap leaves the page as it was.
TEST(CopyRect, CopiesASourceRectangleScaled)
{
    auto page = blank(6, 3);
    auto source = quad();
    page->Canvas->CopyRect(TRect(0, 0, 2, 2), source->Canvas, TRect(1, 0, 2, 2));
    page->Canvas->CopyRect(TRect(3, 0, 6, 3), source->Canvas, TRect(1, 1, 4, 4));
    EXPECT_EQ(picture(*page, legend), "bb.#..\n"
                                      "##....\n"
                                      "......\n");
}

// Copying within one bitmap onto an overlapping place must read the picture as it was before.
TEST(CopyRect, WithinOneBitmapReadsTheOriginal)
{
    auto b = blank(4, 1);
    setPixel(*b, 0, 0, clRed);
    setPixel(*b, 1, 0, clBlue);
    setPixel(*b, 2, 0, clGreen);
    b->Canvas->CopyRect(TRect(1, 0, 4, 1), b->Canvas, TRect(0, 0, 3, 1));
    EXPECT_EQ(picture(*b, legend), "rrbg\n");
}

// Diagram views hold the canvas lock while they draw; it must be recursive, taken by the
// canvas's own operations, and keep other threads out until released.
TEST(Lock, IsRecursiveAndKeepsOtherThreadsOut)
{
    auto b = blank(3, 3);
    b->Canvas->Lock();
    b->Canvas->Lock();
    b->Canvas->FillRect(TRect(0, 0, 1, 1));
    std::atomic<bool> gotIt{true};
    std::thread([&] { gotIt = b->Canvas->TryLock(); }).join();
    EXPECT_FALSE(gotIt);
    b->Canvas->Unlock();
    b->Canvas->Unlock();
    std::thread([&] {
        gotIt = b->Canvas->TryLock();
        if (gotIt)
            b->Canvas->Unlock();
    }).join();
    EXPECT_TRUE(gotIt);
}

}  // namespace
