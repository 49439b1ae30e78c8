#include <chartgen/TexturePicture.h>

#include <chartgen/ChartgenE.h>

#include <canvas/TBitmap.h>
#include <orbscene/Texture.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace chartgen {

void bitmapToTexture(TBitmap& bitmap, Texture& texture)
{
    int w = bitmap.Width();
    int h = bitmap.Height();
    if (texture.width != w || texture.height != h || !texture.data) {
        if (texture.setTextureDataParms(w, h) != 0)
            throw ChartgenE("graph texture of " + std::to_string(w) + " x " + std::to_string(h) +
                            " pixels cannot be made");
    }
    bitmap.SetPixelFormat(pf32bit);
    for (int y = 0; y < h; ++y) {
        const auto* src = static_cast<const unsigned char*>(bitmap.ScanLine(h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = src + x * 4;
            texture.setPixel(x, y, static_cast<char>(p[2]), static_cast<char>(p[1]), static_cast<char>(p[0]),
                             static_cast<char>(255));
        }
    }
    texture.generate();
}

void textureToBitmap(Texture& texture, TBitmap& bitmap, int scale)
{
    int w = 0;
    int h = 0;
    char* pixels = nullptr;
    if (texture.getTextureDataParms(&w, &h, &pixels) != 0 || pixels == nullptr || w <= 0 || h <= 0)
        throw ChartgenE("the texture holds no picture");
    // Large enough to see, never beyond what a texture side may be.
    const int k = std::clamp(scale, 1, std::max(1, 16384 / std::max(w, h)));
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(w * k, h * k);
    for (int row = 0; row < h * k; ++row) {
        auto* line = static_cast<unsigned char*>(bitmap.ScanLine(h * k - 1 - row));
        const auto* src = reinterpret_cast<const unsigned char*>(pixels) + static_cast<std::size_t>(row / k) * w * 4;
        for (int x = 0; x < w * k; ++x) {
            const unsigned char* p = src + (x / k) * 4;
            line[4 * x] = p[2];
            line[4 * x + 1] = p[1];
            line[4 * x + 2] = p[0];
            line[4 * x + 3] = 255;
        }
    }
}

} // namespace chartgen
