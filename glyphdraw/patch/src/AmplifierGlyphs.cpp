// The glyph set and the library's load and unload hooks, in the place of the Windows entry's
// process attach and detach: nothing may escape from them into the loader.

#include <glyphdraw/AmplifierGlyphs.h>

#include "AmplifierGlyphData.h"

#include <canvas/BitmapResources.h>
#include <canvas/CanvasE.h>
#include <canvas/TBitmap.h>

#include <iterator>

// Null by constant initialisation, so it already holds null when the static object further down
// runs the load hook during dynamic initialisation.
AmplifierGlyphs* amplifierGlyphs = nullptr;

namespace {

// Its address is the module handle.
const char moduleAnchor = 0;

// Each name must match an entry of resourceNames, since the constructor loads by those names. The
// sizeof works because the data header declares every array with its bound.
const BitmapResource glyphResources[AmplifierGlyphs::count] = {
    {"RED_AMP_LEFT", glyphdraw::redAmpLeftBmp, sizeof glyphdraw::redAmpLeftBmp},
    {"RED_AMP_RIGHT", glyphdraw::redAmpRightBmp, sizeof glyphdraw::redAmpRightBmp},
    {"YELLOW_AMP_LEFT", glyphdraw::yellowAmpLeftBmp, sizeof glyphdraw::yellowAmpLeftBmp},
    {"YELLOW_AMP_RIGHT", glyphdraw::yellowAmpRightBmp, sizeof glyphdraw::yellowAmpRightBmp},
    {"WHITE_AMP_LEFT", glyphdraw::whiteAmpLeftBmp, sizeof glyphdraw::whiteAmpLeftBmp},
    {"WHITE_AMP_RIGHT", glyphdraw::whiteAmpRightBmp, sizeof glyphdraw::whiteAmpRightBmp},
    {"RED_ARROW_LEFT", glyphdraw::redArrowLeftBmp, sizeof glyphdraw::redArrowLeftBmp},
    {"RED_ARROW_RIGHT", glyphdraw::redArrowRightBmp, sizeof glyphdraw::redArrowRightBmp},
    {"YELLOW_ARROW_LEFT", glyphdraw::yellowArrowLeftBmp, sizeof glyphdraw::yellowArrowLeftBmp},
    {"YELLOW_ARROW_RIGHT", glyphdraw::yellowArrowRightBmp, sizeof glyphdraw::yellowArrowRightBmp},
};

// The caller owns the result. Only a CanvasE turns into null; other exceptions pass on to the
// constructor's catch.
TBitmap* loadGlyph(const char* name)
{
    auto* bitmap = new TBitmap();
    try {
        bitmap->LoadFromResourceName(glyphdraw::moduleInstance(), name);
    } catch (const CanvasE&) {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

struct LibraryLifetime {
    LibraryLifetime() noexcept { glyphdraw::loadLibraryGlyphs(); }
    ~LibraryLifetime() { glyphdraw::unloadLibraryGlyphs(); }
};

// Must stay below the resource table and the glyph pointer: its construction uses both, and its
// destruction at unload runs the counterpart hook.
const LibraryLifetime lifetime;

} // namespace

AmplifierGlyphs::AmplifierGlyphs()
{
    TBitmap** members[count] = {&redAmpLeft,    &redAmpRight,   &yellowAmpLeft,   &yellowAmpRight,  &whiteAmpLeft,
                                &whiteAmpRight, &redArrowLeft,  &redArrowRight,   &yellowArrowLeft, &yellowArrowRight};
    // A constructor that throws gets no destructor call, so the pictures loaded so far are deleted
    // here. Members not yet reached are still null from their initialisers, and deleting null does
    // nothing.
    try {
        for (int i = 0; i < count; ++i)
            *members[i] = loadGlyph(resourceNames[i]);
    } catch (...) {
        for (TBitmap** m : members)
            delete *m;
        throw;
    }
}

AmplifierGlyphs::~AmplifierGlyphs()
{
    for (int i = 0; i < count; ++i)
        delete member(i);
}

TBitmap* AmplifierGlyphs::member(int i) const
{
    // Must keep the order of resourceNames and memberNames, as the index is the only link between
    // them.
    TBitmap* const members[count] = {redAmpLeft,    redAmpRight,  yellowAmpLeft, yellowAmpRight,  whiteAmpLeft,
                                     whiteAmpRight, redArrowLeft, redArrowRight, yellowArrowLeft, yellowArrowRight};
    return i >= 0 && i < count ? members[i] : nullptr;
}

namespace glyphdraw {

void* moduleInstance() { return const_cast<char*>(&moduleAnchor); }

void loadLibraryGlyphs() noexcept
{
    // A repeated load keeps the existing set, so pointers the widgets hold stay valid.
    if (amplifierGlyphs != nullptr)
        return;
    try {
        // Registration comes first because the constructor looks its pictures up under this
        // handle.
        registerBitmapResources(moduleInstance(), glyphResources, std::size(glyphResources));
        amplifierGlyphs = new AmplifierGlyphs();
    } catch (...) {
        // Out of memory at load: the widgets find no glyph set and draw no glyph.
    }
}

void unloadLibraryGlyphs() noexcept
{
    delete amplifierGlyphs;
    // Back to null, so that a later load makes a new set and widgets drawing after the unload find
    // none.
    amplifierGlyphs = nullptr;
    try {
        unregisterBitmapResources(moduleInstance());
    } catch (...) {
    }
}

} // namespace glyphdraw
