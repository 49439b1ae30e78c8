#include <chartgen/ChartgenE.h>
#include <chartgen/TexturePicture.h>

#include "ChartgenTestSupport.h"

#include <canvas/TBitmap.h>
#include <orbscene/Texture.h>

#include <array>
#include <cstdint>

namespace {

// Texel (x, y) of a small test texture: a colour of its own per texel.
std::array<int, 3> colourOf(int x, int y)
{
    return {40 * x + 10, 60 * y + 20, 200 - 30 * x - 50 * y};
}

std::array<int, 3> bitmapPixel(TBitmap& b, int x, int yTop)
{
    const auto* p = static_cast<const std::uint8_t*>(b.ScanLine(yTop)) + 4 * x;
    return {p[2], p[1], p[0]};
}

class TexturePicture : public chartgen_test::SceneTest {};

// A texture shown as a picture must be upright (texture row 0 at the bottom), in its own colours and
// enlarged without blending cells, and read back into a texture unchanged: the host's PNG files and
// the graph textures go through these two conversions.
TEST_F(TexturePicture, PictureIsUprightEnlargedAndReadsBack)
{
    Texture texture;
    ASSERT_EQ(texture.setTextureDataParms(3, 2), 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const auto c = colourOf(x, y);
            texture.setPixel(x, y, static_cast<char>(c[0]), static_cast<char>(c[1]), static_cast<char>(c[2]), 0);
        }
    TBitmap bitmap;
    chartgen::textureToBitmap(texture, bitmap, 4);
    ASSERT_EQ(bitmap.Width(), 12);
    ASSERT_EQ(bitmap.Height(), 8);
    for (int yTop = 0; yTop < 8; ++yTop)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(bitmapPixel(bitmap, x, yTop), colourOf(x / 4, 1 - yTop / 4)) << x << ", " << yTop;

    TBitmap small;
    chartgen::textureToBitmap(texture, small);
    Texture back;
    chartgen::bitmapToTexture(small, back);
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const auto px = chartgen_test::texel(back, x, y);
            const auto c = colourOf(x, y);
            EXPECT_EQ((std::array<int, 4>{c[0], c[1], c[2], 255}), px) << x << ", " << y;
        }
}

// A texture without pixels has no picture: an error, not an empty file or a crash.
TEST_F(TexturePicture, EmptyTextureIsRefused)
{
    Texture empty;
    TBitmap bitmap;
    EXPECT_THROW(chartgen::textureToBitmap(empty, bitmap), ChartgenE);
}

} // namespace
