#include <modelcore/GlTextHelpers.h>

#include <canvas/TBitmap.h>
#include <canvas/TCanvas.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/world.h>

#include <EglTestContext.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using orbscene_test::EglTestContext;

// The text as the helpers' canvas renders it at a resolution: a white bitmap with the text at
// (left, top), rows top-down, blue-green-red-x bytes.
struct Rendered {
    int textWidth = 0;
    int textHeight = 0;
    TBitmap bitmap;

    Rendered(const std::string& text, int dpi, unsigned colour, int margin)
    {
        TCanvas* c = bitmap.Canvas;
        int points = c->Font->Size();
        c->Font->PixelsPerInch = dpi;
        c->Font->SetSize(points);
        textWidth = c->TextWidth(text);
        textHeight = c->TextHeight(text);
        bitmap.SetPixelFormat(pf32bit);
        bitmap.SetSize(textWidth + 2 * margin, textHeight + 2 * margin);
        c->Font->Color = colour;
        c->FillRect(TRect(0, 0, bitmap.Width(), bitmap.Height()));
        c->TextOut(margin, margin, text);
    }

    // Red, green, blue of the pixel at column x of row y (0 = top).
    std::array<int, 3> rgb(int x, int y)
    {
        const auto* p = static_cast<const unsigned char*>(bitmap.ScanLine(y)) + x * 4;
        return {p[2], p[1], p[0]};
    }
};

// Red, green, blue, alpha of texture pixel (x, y), y = 0 the first (bottom) row.
std::array<int, 4> texel(const Texture& t, int x, int y)
{
    const auto* p = reinterpret_cast<const unsigned char*>(t.data.get()) + (static_cast<std::size_t>(y) * t.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool dark(int r, int g, int b)
{
    return r + g + b < 3 * 128;
}

// A scene facade and a current GL context for the helpers, restored to 96 dpi afterwards.
class GlTextHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.ok()) << gl.error();
        previous = orbscene;
        orbscene = &scene;
        glhSetDpi(96);
    }
    void TearDown() override
    {
        glhSetDpi(96);
        orbscene = previous;
    }

    EglTestContext gl{160, 80};
    GInterface scene;
    GInterface* previous = nullptr;
};

// A scene texture must show the canvas rendering turned bottom-up, 2 white pixels around the text,
// every pixel opaque, in the scene's texture list.
TEST_F(GlTextHelpersTest, TextureIsCanvasTextBottomUpWithOpaqueMargin)
{
    const std::string text = "Hg_17";
    Texture* t = glhCreateStrTexture(text, 0x0000FF);
    ASSERT_NE(t, nullptr);
    Rendered expected(text, 96, 0x0000FF, 2);
    ASSERT_EQ(t->width, expected.textWidth + 4);
    ASSERT_EQ(t->height, expected.textHeight + 4);
    EXPECT_EQ(scene.sceneRoot->textureList.getUnitByID(t->ID), t);
    EXPECT_NE(t->glName, 0u);

    int textPixels = 0, mismatches = 0;
    for (int i = 0; i < t->height; ++i)
        for (int j = 0; j < t->width; ++j) {
            auto p = texel(*t, j, i);
            auto e = expected.rgb(j, t->height - 1 - i);
            EXPECT_EQ(p[3], 255);
            mismatches += p[0] != e[0] || p[1] != e[1] || p[2] != e[2];
            bool margin = i < 2 || j < 2 || i >= t->height - 2 || j >= t->width - 2;
            if (margin) {
                EXPECT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255) << "margin pixel " << j << "," << i;
            }
            textPixels += !margin && p[0] > 128 && p[1] < 100 && p[2] < 100;
        }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(textPixels, 10);
}

// Row 0 must be the bottom: an underscore lies in the lower half of the texture.
TEST_F(GlTextHelpersTest, TextureRowZeroIsBottom)
{
    Texture* t = glhCreateStrTexture("___", 0);
    ASSERT_NE(t, nullptr);
    int lower = 0, upper = 0;
    for (int i = 0; i < t->height; ++i)
        for (int j = 0; j < t->width; ++j) {
            auto p = texel(*t, j, i);
            if (dark(p[0], p[1], p[2]))
                (i < t->height / 2 ? lower : upper) += 1;
        }
    EXPECT_GT(lower, 0);
    EXPECT_EQ(upper, 0);
}

// Text pixel sizes must scale with the resolution: the grid labels are made at 125 dpi.
TEST_F(GlTextHelpersTest, TextureGrowsWithDpi)
{
    Texture* small = glhCreateStrTexture("8", 0);
    glhSetDpi(125);
    Texture* large = glhCreateStrTexture("8", 0);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_GT(large->width, small->width);
    EXPECT_GT(large->height, small->height);
    glhSetDpi(96);
    Texture* again = glhCreateStrTexture("8", 0);
    EXPECT_EQ(again->width, small->width);
    EXPECT_EQ(again->height, small->height);
}

// The grid measures its labels before it makes them, to label only lines whose labels keep apart:
// the measure must be the width of the texture made, at each resolution and for an oversized text.
TEST_F(GlTextHelpersTest, MeasuredWidthIsTheTexturesWidth)
{
    for (int dpi : {96, 125, glhMaxDpi})
        for (const std::string& text : {std::string(), std::string("-131"), std::string(60, 'W')}) {
            glhSetDpi(dpi);
            const int measured = glhStrTextureWidth(text);
            Texture* t = glhCreateStrTexture(text, 0);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(measured, t->width) << dpi << " dpi, \"" << text.substr(0, 8) << "\"";
        }
    glhSetDpi(96);
}

// An empty text still gives a valid, all-white texture of the margins and a cell height.
TEST_F(GlTextHelpersTest, EmptyTextGivesWhiteMarginTexture)
{
    Texture* t = glhCreateStrTexture("", 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 4);
    EXPECT_GT(t->height, 4);
    for (int i = 0; i < t->height; ++i)
        for (int j = 0; j < t->width; ++j)
            EXPECT_EQ(texel(*t, j, i), (std::array<int, 4>{255, 255, 255, 255}));
}

// A resolution or text beyond every sensible size must give a bounded texture, never a refused
// allocation or an overflow.
TEST_F(GlTextHelpersTest, HugeDpiAndTextStayBounded)
{
    glhSetDpi(0);
    EXPECT_EQ(glhGetDpi(), 1);
    glhSetDpi(2147483647);
    EXPECT_EQ(glhGetDpi(), glhMaxDpi);
    Texture* t = glhCreateStrTexture(std::string(60, 'W'), 0);
    ASSERT_NE(t, nullptr);
    EXPECT_LE(t->width, Texture::maxSide);
    EXPECT_LE(t->height, Texture::maxSide);
    EXPECT_EQ(texel(*t, t->width - 1, 0)[3], 255);
}

// Without a scene there is no texture list to put a texture in: null, no crash.
TEST_F(GlTextHelpersTest, NoSceneGivesNoTexture)
{
    orbscene = nullptr;
    EXPECT_EQ(glhCreateStrTexture("1", 0), nullptr);
}

// A 2D view of the framebuffer in raster units, cleared to black.
void rasterView(const EglTestContext& gl)
{
    glViewport(0, 0, gl.width(), gl.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0.0, gl.width(), 0.0, gl.height());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The frame must show the canvas rendering in its own colours, left edge at x and centred on y,
// rows bottom-up, also for a width whose RGB rows are not a multiple of 4 bytes.
TEST_F(GlTextHelpersTest, DrawStrPutsCanvasPixelsAtRasterPosition)
{
    for (const std::string text : {"Hg", "Hg1", "Hg12", "Hg123"}) {
        SCOPED_TRACE(text);
        rasterView(gl);
        glhDrawStr(10.7, 40.2, text, 0x0000FF);
        Rendered expected(text, 96, 0x0000FF, 0);
        const int w = expected.textWidth, h = expected.textHeight;
        const int left = 10, bottom = static_cast<int>(40.2 - h * 0.5);
        ASSERT_LE(left + w + 1, gl.width());
        auto frame = gl.readPixels();
        auto at = [&](int x, int y) {
            const unsigned char* p = &frame[(static_cast<std::size_t>(y) * gl.width() + x) * 4];
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        int mismatches = 0, redText = 0;
        for (int i = 0; i < h; ++i)
            for (int j = 0; j < w; ++j) {
                auto p = at(left + j, bottom + i);
                mismatches += p != expected.rgb(j, h - 1 - i);
                redText += p[0] > 128 && p[2] < 100;
            }
        EXPECT_EQ(mismatches, 0);
        EXPECT_GT(redText, 5);
        // Nothing outside the text's box.
        EXPECT_EQ(at(left - 1, bottom + h / 2), (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(at(left + w, bottom + h / 2), (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(at(left + w / 2, bottom + h), (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(at(left + w / 2, bottom - 1), (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(glhPixelBufferSize(), w * h * 3);
    }
}

// Texts of one pixel size must share the pixel buffer; another size replaces it.
TEST_F(GlTextHelpersTest, DrawStrReusesBufferOfSameSize)
{
    rasterView(gl);
    glhDrawStr(5, 20, "ab", 0);
    const unsigned char* first = glhPixelBuffer();
    int size = glhPixelBufferSize();
    ASSERT_NE(first, nullptr);
    glhDrawStr(5, 20, "ba", 0);
    EXPECT_EQ(glhPixelBuffer(), first);
    EXPECT_EQ(glhPixelBufferSize(), size);
    glhDrawStr(5, 20, "abcdef", 0);
    EXPECT_NE(glhPixelBuffer(), first);
    EXPECT_GT(glhPixelBufferSize(), size);
}

// Frame text must also grow with the resolution (the printing views raise it).
TEST_F(GlTextHelpersTest, DrawStrGrowsWithDpi)
{
    rasterView(gl);
    glhDrawStr(5, 20, "8", 0);
    int small = glhPixelBufferSize();
    glhSetDpi(125);
    glhDrawStr(5, 20, "8", 0);
    EXPECT_GT(glhPixelBufferSize(), small);
}

// Empty text, far-away or non-finite raster positions draw nothing and break nothing.
TEST_F(GlTextHelpersTest, DrawStrToleratesEmptyTextAndWildPositions)
{
    rasterView(gl);
    glhDrawStr(5, 20, "", 0);
    glhDrawStr(1e300, -1e300, "x", 0);
    glhDrawStr(std::nan(""), 3, "x", 0);
    auto frame = gl.readPixels();
    int lit = 0;
    for (std::size_t i = 0; i < frame.size(); i += 4)
        lit += frame[i] + frame[i + 1] + frame[i + 2] > 0;
    EXPECT_EQ(lit, 0);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4);
}

// After the module is torn down, the helpers set themselves up again instead of using freed bitmaps.
TEST_F(GlTextHelpersTest, UsableAgainAfterDestruct)
{
    glhDestruct();
    EXPECT_EQ(glhPixelBuffer(), nullptr);
    EXPECT_EQ(glhPixelBufferSize(), 0);
    rasterView(gl);
    glhDrawStr(5, 20, "a", 0);
    EXPECT_GT(glhPixelBufferSize(), 0);
    EXPECT_NE(glhCreateStrTexture("a", 0), nullptr);
    glhInit();
}

} // namespace
