#include "support/RecordedScene.h"

#include <glyphdraw/SpeakerArrayWdg.h>
#include <glyphdraw/StackWdg.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Colord = ShapeBase::Colord;

// The palette of one owner class, read through the class's own statics.
struct OwnerPalette {
    const char* owner;
    const Colord* colours[5];
};

template <class Owner>
OwnerPalette paletteOfOwner(const char* name)
{
    return {name,
            {&Owner::edgeColor, &Owner::gridColor, &Owner::metalWorkColor, &Owner::woodColor, &Owner::selectionColor}};
}

// Every widget paints with one of these 95 constants from the moment the library is loaded; a
// copy that is still zero (a static read before it was initialised) draws black grids and holes.
TEST(WidgetPalettes, EveryOwnerHoldsTheFiveColoursFromTheStart)
{
    const std::vector<OwnerPalette> owners = {
        paletteOfOwner<Q4NSpeakerArrayWdg>("Q4NSpeakerArrayWdg"),
        paletteOfOwner<Q4NCSpeakerArrayWdg>("Q4NCSpeakerArrayWdg"),
        paletteOfOwner<Q4NMSpeakerArrayWdg>("Q4NMSpeakerArrayWdg"),
        paletteOfOwner<Q4NDSpeakerArrayWdg>("Q4NDSpeakerArrayWdg"),
        paletteOfOwner<Q4NMDSpeakerArrayWdg>("Q4NMDSpeakerArrayWdg"),
        paletteOfOwner<Q4NCDSpeakerArrayWdg>("Q4NCDSpeakerArrayWdg"),
        paletteOfOwner<Q4NBSpeakerArrayWdg>("Q4NBSpeakerArrayWdg"),
        paletteOfOwner<Q4NMDMixedSpeakerArrayWdg>("Q4NMDMixedSpeakerArrayWdg"),
        paletteOfOwner<Q4NDMixedSpeakerArrayWdg>("Q4NDMixedSpeakerArrayWdg"),
        paletteOfOwner<Q4NCDMixedSpeakerArrayWdg>("Q4NCDMixedSpeakerArrayWdg"),
        paletteOfOwner<Q4NBDMixedSpeakerArrayWdg>("Q4NBDMixedSpeakerArrayWdg"),
        paletteOfOwner<Q4NStackWdg>("Q4NStackWdg"),
        paletteOfOwner<Q4NMStackWdg>("Q4NMStackWdg"),
        paletteOfOwner<Q4NCStackWdg>("Q4NCStackWdg"),
        paletteOfOwner<Q4NMDStackWdg>("Q4NMDStackWdg"),
        paletteOfOwner<Q4NMDMixedStackWdg>("Q4NMDMixedStackWdg"),
        paletteOfOwner<Q4NCDStackWdg>("Q4NCDStackWdg"),
        paletteOfOwner<Q4NCDMixedStackWdg>("Q4NCDMixedStackWdg"),
        paletteOfOwner<Q4NBStackWdg>("Q4NBStackWdg"),
    };
    const Colord expected[5] = {{0, 0, 0}, {0.65, 0.79, 0.94}, {0.75, 0.86, 0.75}, {1.0, 0.98, 0.94}, {1.0, 0, 0}};
    const TColor canvas[5] = {0x000000, 0xEFC9A5, 0xBFDBBF, 0xEFF9FF, 0x0000FF};
    const char* names[5] = {"edgeColor", "gridColor", "metalWorkColor", "woodColor", "selectionColor"};
    std::vector<const Colord*> seen;
    for (const OwnerPalette& o : owners)
        for (int i = 0; i < 5; ++i) {
            const Colord& c = *o.colours[i];
            EXPECT_EQ(c.red, expected[i].red) << o.owner << "::" << names[i];
            EXPECT_EQ(c.green, expected[i].green) << o.owner << "::" << names[i];
            EXPECT_EQ(c.blue, expected[i].blue) << o.owner << "::" << names[i];
            EXPECT_EQ(glyph_test::canvasColour(c), canvas[i]) << o.owner << "::" << names[i];
            seen.push_back(&c);
        }
    // Each owner carries its own copy.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()) - seen.begin(), 95);
}

// Constant-initialised: the values hold in constant expressions, before any dynamic
// initialisation of any library could read them.
static_assert(Q4NBStackWdg::selectionColor.red == 1.0 && Q4NBStackWdg::selectionColor.green == 0.0);
static_assert(Q4NMSpeakerArrayWdg::woodColor.green == 0.98 && Q4NMSpeakerArrayWdg::woodColor.blue == 0.94);
static_assert(Q4NCDMixedStackWdg::gridColor.blue == 0.94);

} // namespace
