#pragma once

#include <glyphdraw/ShapeBase.h>

// The five colours of the rigging drawings, as one owner class (a speaker-array or stack widget)
// carries its own copy of them: WidgetPalette<Q4NCSpeakerArrayWdg> gives Q4NCSpeakerArrayWdg its
// public statics edgeColor … selectionColor. They are constants, so they hold their values from
// the moment the library is loaded, before any widget or other static exists.
template <class Owner>
struct WidgetPalette {
    // Every outline: cabinet profiles, grid rectangles, bars, holes.
    static constexpr ShapeBase::Colord edgeColor{0.0, 0.0, 0.0};
    // Bodies of flying grids, stack grids and lifting bars, and holes not in use.
    static constexpr ShapeBase::Colord gridColor{0.65, 0.79, 0.94};
    // Metal-work strips of the cabinet profiles.
    static constexpr ShapeBase::Colord metalWorkColor{0.75, 0.86, 0.75};
    // The wooden body of the cabinet profiles.
    static constexpr ShapeBase::Colord woodColor{1.0, 0.98, 0.94};
    // Holes and hole pairs in use, and the labels of the stack grids' angle details.
    static constexpr ShapeBase::Colord selectionColor{1.0, 0.0, 0.0};
};

// The copy of the palette one reader class paints with, named by its owner class.
struct PaletteOf {
    const ShapeBase::Colord& edgeColor;
    const ShapeBase::Colord& gridColor;
    const ShapeBase::Colord& metalWorkColor;
    const ShapeBase::Colord& woodColor;
    const ShapeBase::Colord& selectionColor;
};

template <class Owner>
inline constexpr PaletteOf paletteOf{Owner::edgeColor, Owner::gridColor, Owner::metalWorkColor, Owner::woodColor,
                                     Owner::selectionColor};
