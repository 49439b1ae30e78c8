#pragma once

// Text into OpenGL: drawn straight into the current frame, or turned into a scene texture.
// Module-wide state (two off-screen bitmaps, the font resolution, the pixel buffer); GUI thread only.

#include <string>

class Texture;

// Creates the two off-screen bitmaps; runs once when the library is loaded.
void glhInit();
// Frees the bitmaps and the pixel buffer; runs when the library is unloaded. glhInit may follow.
void glhDestruct();
// The font resolution in dots per inch (96 at start); text pixel sizes scale with it. Kept within
// 1 .. glhMaxDpi.
void glhSetDpi(int dpi);
int glhGetDpi();
constexpr int glhMaxDpi = 4800;
// Longest side in pixels of the text bitmaps; a longer text is cut at its end.
constexpr int glhMaxSide = 16384;
// Draws text in the current OpenGL frame with its left edge at raster x and its middle at raster y,
// on the canvas's default (white) background, in colour 0x00BBGGRR. Needs a current context.
void glhDrawStr(double x, double y, std::string text, unsigned colour);
// A new texture of the scene's texture list showing text in colour 0x00BBGGRR on white with a
// 2-pixel margin: (text width + 4) x (text height + 4), fully opaque, row 0 at the bottom. Owned by
// the texture list; generated in the current OpenGL context.
Texture* glhCreateStrTexture(std::string text, unsigned colour);
// The width in pixels of the texture glhCreateStrTexture would make for text now, margin included;
// nothing is drawn or made.
int glhStrTextureWidth(const std::string& text);

// Size in bytes of the RGB buffer handed to glDrawPixels by the last glhDrawStr (0 when none).
int glhPixelBufferSize();
// Address of that buffer (null when none); tells whether a later call reused it.
const unsigned char* glhPixelBuffer();

// A module-level guard whose destructor runs glhDestruct when the library is unloaded.
class GlhDummy {
public:
    GlhDummy();
    ~GlhDummy();
    GlhDummy(const GlhDummy&) = delete;
    GlhDummy& operator=(const GlhDummy&) = delete;
};
