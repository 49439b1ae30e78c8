#include <orbscene/Texture.h>

#include "support/EglTestContext.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using orbscene_test::EglTestContext;

// A texture without a buffer must refuse everything that needs one and write nothing out.
TEST(TextureBuffer, EmptyTextureRefuses)
{
    Texture t;
    int w = -5, h = -6;
    char* d = reinterpret_cast<char*>(&w);
    EXPECT_EQ(t.getTextureDataParms(&w, &h, &d), 1);
    EXPECT_EQ(w, -5);
    EXPECT_EQ(h, -6);
    EXPECT_EQ(d, reinterpret_cast<char*>(&w));
    EXPECT_EQ(t.setPixel(0, 0, 1, 2, 3, 4), 1);
    EXPECT_EQ(t.generate(), 1);
    EXPECT_EQ(t.GenerateGLTexture(), 1);
    EXPECT_EQ(t.glName, 0u);
    EXPECT_EQ(t.getTextureDataParms(nullptr, &h, &d), 1);
}

// The size getter writes what it has in order and stops at the first missing part.
TEST(TextureBuffer, SizeGetterStopsAtFirstMissingPart)
{
    Texture t;
    t.width = 3;
    int w = 0, h = -1;
    char* d = nullptr;
    EXPECT_EQ(t.getTextureDataParms(&w, &h, &d), 1);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, -1);
    t.height = 2;
    EXPECT_EQ(t.getTextureDataParms(&w, &h, &d), 1);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(d, nullptr);
}

// Pixels are 4 bytes, RGBA, rows of width pixels from row 0; out-of-range pixels are refused.
TEST(TextureBuffer, PixelOffsetsAndBounds)
{
    Texture t;
    ASSERT_EQ(t.setTextureDataParms(4, 2), 0);
    int w = 0, h = 0;
    char* d = nullptr;
    ASSERT_EQ(t.getTextureDataParms(&w, &h, &d), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
    ASSERT_NE(d, nullptr);
    std::fill(d, d + 32, 0);
    EXPECT_EQ(t.setPixel(3, 1, 10, 20, 30, 40), 0);
    for (int i = 0; i < 32; ++i) {
        int expected = i >= 28 ? 10 * (i - 27) : 0;
        EXPECT_EQ(d[i], expected) << "byte " << i;
    }
    struct Bad {
        int x, y;
    };
    for (Bad b : {Bad{4, 0}, Bad{0, 2}, Bad{-1, 0}, Bad{0, -1}, Bad{4, 2}})
        EXPECT_EQ(t.setPixel(b.x, b.y, 1, 1, 1, 1), 1) << b.x << "," << b.y;
}

struct SizeCase {
    const char* name;
    int w, h;
};

class RefusedSize : public testing::TestWithParam<SizeCase> {};

// A refused size keeps the old size and the old buffer; a huge size must not be allocated.
TEST_P(RefusedSize, KeepsPreviousBuffer)
{
    Texture t;
    ASSERT_EQ(t.setTextureDataParms(3, 3), 0);
    char* before = t.data.get();
    EXPECT_EQ(t.setTextureDataParms(GetParam().w, GetParam().h), 1);
    EXPECT_EQ(t.width, 3);
    EXPECT_EQ(t.height, 3);
    EXPECT_EQ(t.data.get(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedSize,
                         testing::Values(SizeCase{"ZeroWidth", 0, 5}, SizeCase{"ZeroHeight", 5, 0},
                                         SizeCase{"NegativeWidth", -1, 5}, SizeCase{"NegativeHeight", 5, -7},
                                         SizeCase{"WiderThanAnyTexture", Texture::maxSide + 1, 1},
                                         SizeCase{"TwoBillionRows", 2, 2000000000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Resizing replaces the buffer with one of the new size.
TEST(TextureBuffer, ResizeReplacesBuffer)
{
    Texture t;
    ASSERT_EQ(t.setTextureDataParms(2, 2), 0);
    ASSERT_EQ(t.setTextureDataParms(8, 1), 0);
    EXPECT_EQ(t.setPixel(7, 0, 1, 1, 1, 1), 0);
    EXPECT_EQ(t.setPixel(0, 1, 1, 1, 1, 1), 1);
}

TEST(TextureFile, NoFileOperations)
{
    Texture t;
    char* name = nullptr;
    EXPECT_EQ(t.getFileName(&name), 0);
    EXPECT_STREQ(name, "");
    t.fileName = "grid.bmp";
    EXPECT_EQ(t.getFileName(&name), 0);
    EXPECT_STREQ(name, "grid.bmp");
    EXPECT_EQ(t.saveToFile("/tmp/anything.bmp"), 1);
}

void fill(Texture& t, unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            t.setPixel(x, y, static_cast<char>(r), static_cast<char>(g), static_cast<char>(b), static_cast<char>(a));
}

// The GL texture must really hold the image, with the filters, wraps and border asked for,
// and a second generation must reuse the same name.
TEST(TextureGL, GenerateUploadsImageAndKeepsName)
{
    EglTestContext gl;
    ASSERT_TRUE(gl.ok()) << gl.error();
    Texture t;
    ASSERT_EQ(t.setTextureDataParms(4, 2), 0);
    fill(t, 255, 0, 0, 255);
    t.setPixel(3, 1, 0, static_cast<char>(255), 0, static_cast<char>(128));
    ASSERT_EQ(t.generate(), 0);
    GLuint name = t.glName;
    EXPECT_NE(name, 0u);
    EXPECT_TRUE(glIsTexture(name));

    glBindTexture(GL_TEXTURE_2D, name);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
    GLint w1 = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &w1);
    EXPECT_EQ(w1, 0) << "filtered GL_LINEAR, a texture needs no smaller levels";

    std::vector<unsigned char> px(4 * 2 * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[28], 0);
    EXPECT_EQ(px[29], 255);
    EXPECT_EQ(px[31], 128);

    GLint mag = 0, min = 0, ws = 0, wt = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &ws);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wt);
    EXPECT_EQ(mag, GL_LINEAR);
    EXPECT_EQ(min, GL_LINEAR);
    EXPECT_EQ(ws, GL_CLAMP);
    EXPECT_EQ(wt, GL_CLAMP);
    GLfloat border[4] = {};
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    EXPECT_FLOAT_EQ(border[0], 0.5f);
    EXPECT_FLOAT_EQ(border[2], 0.5f);
    EXPECT_FLOAT_EQ(border[3], 0.0f);

    fill(t, 0, 0, 255, 255);
    ASSERT_EQ(t.generate(), 0);
    EXPECT_EQ(t.glName, name);
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[2], 255);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Filtered GL_LINEAR, a texture is drawn from its full-size level alone; that level must be the one
// GLU's mipmap builder made, byte for byte, whatever the sides: unscaled where they are powers of
// two, scaled to powers of two by the builder itself where not. A level uploaded otherwise would
// draw every textured face differently.
TEST(TextureGL, FullSizeLevelIsTheMipmapBuildersForEverySide)
{
    EglTestContext gl;
    ASSERT_TRUE(gl.ok()) << gl.error();
    struct Sides {
        int w, h;
    };
    for (const Sides sides : {Sides{1, 1}, Sides{4, 2}, Sides{2, 64}, Sides{64, 32}, Sides{256, 256}, Sides{3, 5},
                              Sides{100, 37}, Sides{513, 256}, Sides{1, 300}}) {
        SCOPED_TRACE(std::to_string(sides.w) + " x " + std::to_string(sides.h));
        Texture t;
        ASSERT_EQ(t.setTextureDataParms(sides.w, sides.h), 0);
        const std::size_t bytes = static_cast<std::size_t>(sides.w) * static_cast<std::size_t>(sides.h) * 4;
        for (std::size_t i = 0; i < bytes; ++i)
            t.data[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
        ASSERT_EQ(t.generate(), 0);

        GLuint built = 0;
        glGenTextures(1, &built);
        glBindTexture(GL_TEXTURE_2D, built);
        ASSERT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, 4, sides.w, sides.h, GL_RGBA, GL_UNSIGNED_BYTE, t.data.get()), 0);
        auto level0 = [](GLuint name) {
            glBindTexture(GL_TEXTURE_2D, name);
            GLint w = 0, h = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
            std::vector<unsigned char> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
            return std::make_pair(std::make_pair(w, h), px);
        };
        const auto ours = level0(t.glName);
        const auto builders = level0(built);
        EXPECT_EQ(ours.first, builders.first);
        EXPECT_TRUE(ours.second == builders.second);
        glDeleteTextures(1, &built);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// A host that draws nothing makes no context: generating then builds nothing and fails on nothing
// (GLU's mipmap builder would crash without a context), and the texture is built in full when it
// is next generated in a context.
TEST(TextureGL, GenerateWithoutContextWaitsForOne)
{
    Texture t;
    ASSERT_EQ(t.setTextureDataParms(3, 5), 0);
    fill(t, 0, 255, 0, 255);
    EXPECT_EQ(t.generate(), 0);
    EXPECT_EQ(t.glName, 0u);
    EglTestContext gl;
    ASSERT_TRUE(gl.ok()) << gl.error();
    ASSERT_EQ(t.generate(), 0);
    EXPECT_NE(t.glName, 0u);
    EXPECT_TRUE(glIsTexture(t.glName));
}

// Sides that are not powers of two are scaled by GLU rather than refused.
TEST(TextureGL, NonPowerOfTwoImageIsScaled)
{
    EglTestContext gl;
    ASSERT_TRUE(gl.ok()) << gl.error();
    Texture t;
    ASSERT_EQ(t.setTextureDataParms(3, 5), 0);
    fill(t, 0, 255, 0, 255);
    ASSERT_EQ(t.generate(), 0);
    glBindTexture(GL_TEXTURE_2D, t.glName);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_EQ(w & (w - 1), 0) << w;
    EXPECT_EQ(h & (h - 1), 0) << h;
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    EXPECT_EQ(px[1], 255);
    EXPECT_EQ(px[0], 0);
}

// The list numbers its textures, gives them no parent, and deletes by id with the GL texture.
TEST(TextureListTest, DeletesByIdWithItsGLTexture)
{
    EglTestContext gl;
    ASSERT_TRUE(gl.ok()) << gl.error();
    TextureList list;
    Texture* a = list.createTexture();
    Texture* b = list.createTexture();
    EXPECT_EQ(a->getID(), 1);
    EXPECT_EQ(b->getID(), 2);
    EXPECT_EQ(a->parent, nullptr);
    EXPECT_EQ(a->width, 0);
    EXPECT_EQ(a->data, nullptr);
    ASSERT_EQ(b->setTextureDataParms(1, 1), 0);
    ASSERT_EQ(b->generate(), 0);
    GLuint name = b->glName;
    ASSERT_TRUE(glIsTexture(name));

    Texture foreign;
    foreign.setID(2);
    EXPECT_EQ(list.deleteTexture(&foreign), 0);
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.getUnitAt(0), a);
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(list.deleteTexture(&foreign), 1);
    EXPECT_EQ(list.deleteTexture(nullptr), 1);
    EXPECT_EQ(list.createTexture()->getID(), 2);
}

} // namespace
