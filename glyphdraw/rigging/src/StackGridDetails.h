#pragma once
// The angle details of the stack grids, one table per grid type, and their one drawing.

#include <glyphdraw/StackGridWdg.h>

namespace stack_details {

// The Q4N and Q4NB grids.
extern const StackAngleDetail q4n;
extern const StackAngleDetail q4nm;
extern const StackAngleDetail q4nc;
// The Q4NMD and Q4NMDMixed grids.
extern const StackAngleDetail q4nmd;
extern const StackAngleDetail q4ncd;

// Draws `detail` on the grid's context in its palette, highlighting what `index` selects; an index
// without a row highlights nothing and draws no label.
void draw(ShapeBase& grid, const StackAngleDetail& detail, const PaletteOf& palette, int index);

} // namespace stack_details
