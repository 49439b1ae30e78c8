#pragma once

class TBitmap;

// The ten pictures of the patch diagrams, loaded from the library's bitmap resources: amplifiers
// (101 x 37) red, sky blue ("YELLOW") and white, facing left and right, and red and sky-blue
// arrows (11 x 36) pointing left and right. Owns its bitmaps.
class AmplifierGlyphs {
public:
    static constexpr int count = 10;
    // The resource of each member, in member order.
    static constexpr const char* resourceNames[count] = {
        "RED_AMP_LEFT",    "RED_AMP_RIGHT",  "YELLOW_AMP_LEFT", "YELLOW_AMP_RIGHT",  "WHITE_AMP_LEFT",
        "WHITE_AMP_RIGHT", "RED_ARROW_LEFT", "RED_ARROW_RIGHT", "YELLOW_ARROW_LEFT", "YELLOW_ARROW_RIGHT"};
    // The members' own names, in member order.
    static constexpr const char* memberNames[count] = {
        "redAmpLeft",     "redAmpRight",   "yellowAmpLeft",   "yellowAmpRight",  "whiteAmpLeft",
        "whiteAmpRight",  "redArrowLeft",  "redArrowRight",   "yellowArrowLeft", "yellowArrowRight"};

    TBitmap* redAmpLeft = nullptr;
    TBitmap* redAmpRight = nullptr;
    TBitmap* yellowAmpLeft = nullptr;
    TBitmap* yellowAmpRight = nullptr;
    TBitmap* whiteAmpLeft = nullptr;
    TBitmap* whiteAmpRight = nullptr;
    TBitmap* redArrowLeft = nullptr;
    TBitmap* redArrowRight = nullptr;
    TBitmap* yellowArrowLeft = nullptr;
    TBitmap* yellowArrowRight = nullptr;

    // Loads each member from the resource of its name in the library's table; a picture that is
    // missing or cannot be decoded leaves its member null (the widgets then draw nothing there).
    AmplifierGlyphs();
    AmplifierGlyphs(const AmplifierGlyphs&) = delete;
    AmplifierGlyphs& operator=(const AmplifierGlyphs&) = delete;
    virtual ~AmplifierGlyphs();

    // Member i in member order (0 to count - 1).
    TBitmap* member(int i) const;
};

// The library's one glyph set: made when the library is loaded, deleted when it is unloaded; the
// widgets only read it.
extern AmplifierGlyphs* amplifierGlyphs;

namespace glyphdraw {

// The library's module handle (a HINSTANCE), under which its bitmap resources are registered.
void* moduleInstance();
// The library's load and unload hooks (the Windows entry's process attach and detach). Load
// registers the ten pictures and makes amplifierGlyphs when it is null; unload deletes it and
// forgets the pictures. Neither throws.
void loadLibraryGlyphs() noexcept;
void unloadLibraryGlyphs() noexcept;

} // namespace glyphdraw
