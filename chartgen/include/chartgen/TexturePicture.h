#pragma once

class TBitmap;
class Texture;

// A scene texture as a canvas picture and back. Texture row 0 is the bottom of the picture, the
// bitmap's row 0 its top; textures hold RGBA, bitmaps BGRA.
namespace chartgen {

// The bitmap's pixels into the texture, resized to the bitmap, opaque; then generated.
void bitmapToTexture(TBitmap& bitmap, Texture& texture);
// The texture's pixels into the bitmap, each texel as scale x scale pixels (scale at least 1), so a
// small result texture can be looked at; throws ChartgenE when the texture holds no pixels.
void textureToBitmap(Texture& texture, TBitmap& bitmap, int scale = 1);

} // namespace chartgen
