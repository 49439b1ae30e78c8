#include <canvas/TColor.h>

TColor ColorToRGB(TColor color)
{
    if ((color & 0xFF000000u) != 0x80000000u)
        return color & 0x00FFFFFFu;
    switch (color & 0xFFu) {
    case 0x02: return 0x6A240A;  // active caption: 10, 36, 106
    case 0x05: return clWhite;   // window
    case 0x08: return clBlack;   // window text
    case 0x09: return clWhite;   // caption text
    case 0x0F: return 0xC8D0D4;  // button face: 212, 208, 200
    default: return clBlack;
    }
}
