#include <modelcore/GlTextHelpers.h>

#include <canvas/TBitmap.h>
#include <canvas/TCanvas.h>
#include <canvas/TFont.h>
#include <canvas/TRect.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/world.h>

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<TBitmap> drawBitmap;
std::unique_ptr<TBitmap> textureBitmap;
int dpi = 96;
std::unique_ptr<unsigned char[]> pixelBuffer;
int pixelBufferSize = 0;

// Loaded with the library: glhInit now, glhDestruct when it is unloaded.
GlhDummy glhDummy;

void ensureBitmaps()
{
    if (!drawBitmap || !textureBitmap)
        glhInit();
}

// Keeps the font's point size and gives it the current resolution, so its pixel size scales with dpi.
void applyDpi(TCanvas* canvas)
{
    int points = canvas->Font->Size();
    canvas->Font->PixelsPerInch = dpi;
    canvas->Font->SetSize(points);
}

// A raster coordinate as GL takes it: truncated towards zero, kept within int.
int rasterInt(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The texture's side for a text side of `pixels`: the text cut to what a texture holds, with the
// 2-pixel margin round it.
int textureSide(int pixels)
{
    const int side = std::min(glhMaxSide, Texture::maxSide);
    return std::clamp(pixels, 0, side - 4) + 4;
}

} // namespace

void glhInit()
{
    if (!drawBitmap) {
        drawBitmap = std::make_unique<TBitmap>();
        drawBitmap->SetPixelFormat(pf24bit);
        drawBitmap->Dormant();
    }
    if (!textureBitmap) {
        textureBitmap = std::make_unique<TBitmap>();
        textureBitmap->SetPixelFormat(pf32bit);
    }
}

void glhDestruct()
{
    drawBitmap.reset();
    pixelBuffer.reset();
    pixelBufferSize = 0;
    textureBitmap.reset();
}

void glhSetDpi(int value)
{
    dpi = std::clamp(value, 1, glhMaxDpi);
}

int glhGetDpi()
{
    return dpi;
}

int glhPixelBufferSize()
{
    return pixelBufferSize;
}

const unsigned char* glhPixelBuffer()
{
    return pixelBuffer.get();
}

void glhDrawStr(double x, double y, std::string text, unsigned colour)
{
    ensureBitmaps();
    TCanvas* canvas = drawBitmap->Canvas;
    applyDpi(canvas);
    int w = std::clamp(canvas->TextWidth(text), 0, glhMaxSide);
    int h = std::clamp(canvas->TextHeight(text), 0, glhMaxSide);

    drawBitmap->SetPixelFormat(pf24bit);
    drawBitmap->SetSize(w, h);
    canvas->Font->Color = colour;
    canvas->TextOut(0, 0, text);

    int size = w * h * 3;
    if (size != pixelBufferSize || !pixelBuffer) {
        // The new buffer is had before the old one goes, so a replacement never reuses its address.
        auto fresh = std::make_unique<unsigned char[]>(static_cast<std::size_t>(size));
        pixelBuffer = std::move(fresh);
        pixelBufferSize = size;
    }
    // Buffer rows run bottom-up as glDrawPixels reads them; the bitmap's pixels are blue, green, red.
    for (int i = 0; i < h && w > 0; ++i) {
        const auto* src = static_cast<const unsigned char*>(drawBitmap->ScanLine(h - 1 - i));
        unsigned char* dst = pixelBuffer.get() + static_cast<std::size_t>(i) * w * 3;
        for (int j = 0; j < w; ++j) {
            dst[j * 3] = src[j * 3 + 2];
            dst[j * 3 + 1] = src[j * 3 + 1];
            dst[j * 3 + 2] = src[j * 3];
        }
    }

    glRasterPos2i(rasterInt(x), rasterInt(y - h * 0.5));
    glPixelZoom(1.0f, 1.0f);
    // The rows are packed without padding; GL's default 4-byte row alignment would read past the buffer.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (w > 0 && h > 0)
        glDrawPixels(w, h, GL_RGB, GL_UNSIGNED_BYTE, pixelBuffer.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glFlush();
}

int glhStrTextureWidth(const std::string& text)
{
    ensureBitmaps();
    TCanvas* canvas = textureBitmap->Canvas;
    applyDpi(canvas);
    return textureSide(canvas->TextWidth(text));
}

Texture* glhCreateStrTexture(std::string text, unsigned colour)
{
    ensureBitmaps();
    if (orbscene == nullptr || orbscene->sceneRoot == nullptr)
        return nullptr;
    TCanvas* canvas = textureBitmap->Canvas;
    applyDpi(canvas);
    int w = textureSide(canvas->TextWidth(text));
    int h = textureSide(canvas->TextHeight(text));

    textureBitmap->SetPixelFormat(pf32bit);
    textureBitmap->SetSize(w, h);
    canvas->Font->Color = colour;
    canvas->FillRect(TRect(0, 0, w, h));
    canvas->TextOut(2, 2, text);

    Texture* texture = orbscene->sceneRoot->textureList.createTexture();
    if (texture == nullptr)
        return nullptr;
    if (texture->setTextureDataParms(w, h) != 0) {
        orbscene->sceneRoot->textureList.deleteTexture(texture);
        return nullptr;
    }
    // Texture row 0 is the bottom of the picture; every pixel opaque, the white margin included.
    for (int i = 0; i < h; ++i) {
        const auto* src = static_cast<const unsigned char*>(textureBitmap->ScanLine(h - 1 - i));
        for (int j = 0; j < w; ++j) {
            const unsigned char* p = src + j * 4;
            texture->setPixel(j, i, static_cast<char>(p[2]), static_cast<char>(p[1]), static_cast<char>(p[0]),
                              static_cast<char>(255));
        }
    }
    texture->generate();
    return texture;
}

GlhDummy::GlhDummy()
{
    glhInit();
}

GlhDummy::~GlhDummy()
{
    glhDestruct();
}
