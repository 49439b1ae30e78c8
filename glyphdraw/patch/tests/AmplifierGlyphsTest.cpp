#include "support/PatchScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using patch_test::pixel;
using patch_test::rgb;

const TColor grey = rgb(128, 128, 128);
const TColor skyBlue = rgb(166, 202, 240);

// Loaded with the library: all ten at their sizes, which the widgets place their texts and arrows by.
TEST(AmplifierGlyphsTest, LoadedWithTheLibraryAtTheirSizes)
{
    ASSERT_NE(amplifierGlyphs, nullptr);
    for (int i = 0; i < AmplifierGlyphs::count; ++i) {
        TBitmap* b = amplifierGlyphs->member(i);
        ASSERT_NE(b, nullptr) << AmplifierGlyphs::memberNames[i];
        EXPECT_EQ(b->Width(), i < 6 ? 101 : 11) << AmplifierGlyphs::memberNames[i];
        EXPECT_EQ(b->Height(), i < 6 ? 37 : 36) << AmplifierGlyphs::memberNames[i];
    }
    EXPECT_EQ(amplifierGlyphs->member(0), amplifierGlyphs->redAmpLeft);
    EXPECT_EQ(amplifierGlyphs->member(9), amplifierGlyphs->yellowArrowRight);
    EXPECT_EQ(amplifierGlyphs->member(10), nullptr);
}

// The pictures' bound pixels: frame, ground, the white panel with its divider, the arrows' fills.
TEST(AmplifierGlyphsTest, PicturesHoldTheirBoundColours)
{
    struct Amp {
        TBitmap* b;
        TColor ground;
    };
    const AmplifierGlyphs& g = *amplifierGlyphs;
    for (const Amp& a : {Amp{g.redAmpLeft, clRed}, Amp{g.redAmpRight, clRed}, Amp{g.yellowAmpLeft, skyBlue},
                         Amp{g.yellowAmpRight, skyBlue}, Amp{g.whiteAmpLeft, clWhite}, Amp{g.whiteAmpRight, clWhite}}) {
        EXPECT_EQ(pixel(*a.b, 0, 0), grey);
        EXPECT_EQ(pixel(*a.b, 100, 36), grey);
        EXPECT_EQ(pixel(*a.b, 50, 33), a.ground);
        EXPECT_EQ(pixel(*a.b, 50, 10), clWhite);
        EXPECT_EQ(pixel(*a.b, 50, 23), clWhite);
        EXPECT_EQ(pixel(*a.b, 50, 16), clBlack);
        EXPECT_EQ(pixel(*a.b, 20, 10), clBlack);
        EXPECT_EQ(pixel(*a.b, 80, 10), clBlack);
        EXPECT_EQ(pixel(*a.b, 50, 2), clBlack);
        EXPECT_EQ(pixel(*a.b, 50, 30), clBlack);
    }
    // Mirror images: the left glyph's left socket is the right glyph's right one.
    for (int y = 0; y < 37; ++y)
        EXPECT_EQ(pixel(*g.redAmpLeft, 5, y) == grey, pixel(*g.redAmpRight, 95, y) == grey) << y;
    // Arrows: the base on the inner edge, the point on the outer edge at mid height, the fill inside.
    EXPECT_EQ(pixel(*g.redArrowLeft, 10, 17), grey);
    EXPECT_EQ(pixel(*g.redArrowRight, 0, 17), grey);
    EXPECT_EQ(pixel(*g.redArrowLeft, 6, 17), clRed);
    EXPECT_EQ(pixel(*g.yellowArrowRight, 4, 17), skyBlue);
    EXPECT_EQ(pixel(*g.redArrowLeft, 0, 0), clWhite);
    EXPECT_EQ(pixel(*g.yellowArrowLeft, 0, 35), clWhite);
}

// Loading again makes no second set; unloading frees it and a new load makes a fresh one. A second
// set would leak and leave widgets holding pictures of the first.
TEST(AmplifierGlyphsTest, LoadHookMakesOneSetAndUnloadFreesIt)
{
    AmplifierGlyphs* first = amplifierGlyphs;
    ASSERT_NE(first, nullptr);
    glyphdraw::loadLibraryGlyphs();
    EXPECT_EQ(amplifierGlyphs, first);
    glyphdraw::unloadLibraryGlyphs();
    EXPECT_EQ(amplifierGlyphs, nullptr);
    glyphdraw::unloadLibraryGlyphs();
    EXPECT_EQ(amplifierGlyphs, nullptr);
    glyphdraw::loadLibraryGlyphs();
    ASSERT_NE(amplifierGlyphs, nullptr);
    EXPECT_NE(amplifierGlyphs->redAmpLeft, nullptr);
}

// A picture that cannot be decoded leaves its member null and the others loaded; nothing is thrown
// while the library loads.
TEST(AmplifierGlyphsTest, UndecodablePictureLeavesItsMemberNull)
{
    static const unsigned char junk[] = {'B', 'M', 0, 1, 2, 3};
    const BitmapResource bad[] = {{"RED_ARROW_LEFT", junk, sizeof junk}};
    registerBitmapResources(glyphdraw::moduleInstance(), bad, 1);
    std::unique_ptr<AmplifierGlyphs> set;
    EXPECT_NO_THROW(set = std::make_unique<AmplifierGlyphs>());
    EXPECT_EQ(set->redArrowLeft, nullptr);
    EXPECT_NE(set->redArrowRight, nullptr);
    EXPECT_NE(set->whiteAmpLeft, nullptr);
    set.reset();
    // The library's own pictures again.
    glyphdraw::unloadLibraryGlyphs();
    glyphdraw::loadLibraryGlyphs();
    ASSERT_NE(amplifierGlyphs, nullptr);
    EXPECT_NE(amplifierGlyphs->redArrowLeft, nullptr);
}

} // namespace
