#pragma once
// The ten pictures as bare device-independent bitmaps (tools/glyphgen writes AmplifierGlyphData.cpp).

namespace glyphdraw {

extern const unsigned char redAmpLeftBmp[2028];
extern const unsigned char redAmpRightBmp[2028];
extern const unsigned char yellowAmpLeftBmp[4912];
extern const unsigned char yellowAmpRightBmp[4912];
extern const unsigned char whiteAmpLeftBmp[2028];
extern const unsigned char whiteAmpRightBmp[2028];
extern const unsigned char redArrowLeftBmp[392];
extern const unsigned char redArrowRightBmp[392];
extern const unsigned char yellowArrowLeftBmp[1496];
extern const unsigned char yellowArrowRightBmp[1496];

} // namespace glyphdraw
