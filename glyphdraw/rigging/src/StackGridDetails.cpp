/*
 * Keeps the hole pictures of the stack grids as constant tables and draws them through one entry
 * point. A table holds the plate outline, the hole centres and the label anchors, and its
 * `selections` turn the caller's index into a row hole and an angle hole. Drawing takes one of two
 * paths: all holes in the grid colour with the selected ones painted over them, or, for a table
 * with `labelsBeforeHoles`, each angle hole once in its final colour. Selections refer to holes by
 * position in their list, so inserting or reordering holes means renumbering that table's
 * selections.
 */
#include "StackGridDetails.h"

#include <glyphdraw/ShapeBaseContext.h>

#include <cstddef>

namespace stack_details {

namespace {

// A label `dy` above its hole, at `x`.
DetailAngleHole hole(double x, double y, const char* label, double labelX, double dy)
{
    // Only the label's y is relative to the hole; its x is absolute, which keeps a column of
    // labels aligned. For example, (-0.27, -0.5229) with labelX -0.18 and dy 0.015 puts the label
    // at (-0.18, -0.5079).
    return {{x, y}, label, {labelX, y + dy}};
}

} // namespace

// A threefold enlargement of the plate: plate, row holes and row labels from (-0.5, -0.2), angle
// holes and their labels from (-0.1, -0.2). Index 6 shows the top row with A0 again, as index 0.
const StackAngleDetail q4nm{
    .platePolygon = {{-0.5, -0.2}, {-0.434, -0.2}, {-0.41, -0.3335}, {-0.41, -0.7556}, {-0.5, -0.7556}},
    .rowHoles = {{-0.455, -0.26}, {-0.437, -0.3791}, {-0.455, -0.6956}},
    .rowHoleRadius = 0.015,
    .rowLabelAnchors = {{-0.38, -0.245}, {-0.38, -0.3641}},
    .angleHoles = {{{-0.055, -0.4466}, "0 degrees", {0.08, -0.4316}},
                   {{-0.01, -0.4316}, "1 degree", {0.08, -0.4166}},
                   {{0.035, -0.4259}, "2 degrees", {0.08, -0.4109}},
                   {{-0.055, -0.3884}, "3 degrees", {0.08, -0.3734}},
                   {{-0.01, -0.3737}, "4 degrees", {0.08, -0.3587}},
                   {{0.035, -0.3674}, "5 degrees", {0.08, -0.3524}},
                   {{-0.055, -0.3302}, "6 degrees", {0.08, -0.3152}},
                   {{-0.01, -0.3053}, "7 degrees", {0.08, -0.2903}}},
    .angleHoleRadius = 0.015,
    .selections = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 0},
                   {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}},
};

// The angle holes are drawn from A6 down to A0; each label stands 0.01 above its hole, A0's at
// -0.476.
const StackAngleDetail q4n{
    .plateRectangle = {{-0.8, -0.2}, {-0.73, -0.782}},
    .rowHoles = {{-0.765, -0.233}, {-0.765, -0.435}, {-0.765, -0.755}},
    .rowHoleRadius = 0.013,
    .rowLabelAnchors = {{-0.72, -0.223}, {-0.72, -0.425}},
    .angleHoles = {{{-0.3412, -0.3021338}, "7.5 degrees", {-0.3, -0.2921338}},
                   {{-0.3688, -0.339508}, "6 degrees", {-0.3, -0.329508}},
                   {{-0.3412, -0.381718}, "4.5 degrees", {-0.3, -0.371718}},
                   {{-0.3688, -0.41039}, "3 degrees", {-0.3, -0.40039}},
                   {{-0.3412, -0.4346802}, "2 degrees", {-0.3, -0.4246802}},
                   {{-0.3688, -0.4626796}, "1 degree", {-0.3, -0.4526796}},
                   {{-0.3412, -0.486811}, "0 degrees", {-0.3, -0.476}}},
    .angleHoleRadius = 0.0135,
    // A0 to A6 on the top row, A0 to A4 on the middle row.
    .selections = {{0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}},
};

// A5's label stands 0.0315 above its hole, almost level with A6's.
const StackAngleDetail q4nc{
    .plateRectangle = {{-0.5, -0.2}, {-0.41, -0.8585}},
    .rowHoles = {{-0.455, -0.245}, {-0.455, -0.4205}, {-0.455, -0.7835}},
    .rowHoleRadius = 0.015,
    .rowLabelAnchors = {{-0.38, -0.245}, {-0.38, -0.422}},
    .angleHoles = {{{-0.155, -0.566}, "0 degrees", {-0.02, -0.551}},
                   {{-0.11, -0.5423}, "1 degree", {-0.02, -0.5408}},
                   {{-0.155, -0.5123}, "2 degrees", {-0.02, -0.5108}},
                   {{-0.11, -0.4889}, "3 degrees", {-0.02, -0.4874}},
                   {{-0.155, -0.4589}, "4 degrees", {-0.02, -0.4574}},
                   {{-0.11, -0.4352}, "5 degrees", {-0.02, -0.4037}},
                   {{-0.155, -0.4055}, "6 degrees", {-0.02, -0.404}},
                   {{-0.11, -0.368}, "7.5 degrees", {-0.02, -0.353}}},
    .angleHoleRadius = 0.015,
    .selections = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 0}, {1, 2}, {1, 4}},
};

// No rows: index i selects the hole of 20 - i degrees; the upper base hole is always in use.
const StackAngleDetail q4nmd{
    .plateRectangle = {{-0.3, -1.2}, {-0.21, -0.3024}},
    .angleHoles = {hole(-0.27, -0.5229, "11 degrees", -0.18, 0.015), hole(-0.27, -0.4839, "13 degrees", -0.18, 0.015),
                   hole(-0.27, -0.4413, "15 degrees", -0.18, 0.015), hole(-0.27, -0.4023, "17 degrees", -0.18, 0.015),
                   hole(-0.27, -0.3633, "19 degrees", -0.18, 0.015), hole(-0.24, -0.5424, "10 degrees", -0.18, 0.015),
                   hole(-0.24, -0.5034, "12 degrees", -0.18, 0.015), hole(-0.24, -0.4644, "14 degrees", -0.18, 0.015),
                   hole(-0.24, -0.4218, "16 degrees", -0.18, 0.015), hole(-0.24, -0.3828, "18 degrees", -0.18, 0.015),
                   hole(-0.24, -0.3438, "20 degrees", -0.18, 0.015)},
    .angleHoleRadius = 0.015,
    .plainBaseHoles = {{-0.255, -1.155}},
    .selectedBaseHoles = {{-0.255, -1.11525}},
    .selections = {{-1, 10}, {-1, 4}, {-1, 9}, {-1, 3}, {-1, 8}, {-1, 2},
                   {-1, 7}, {-1, 1}, {-1, 6}, {-1, 0}, {-1, 5}},
};

// A twofold enlargement from (-0.35, -1.0). Its labels are drawn black, each before its hole;
// "16 degrees" stands at -0.19934742, not 0.01 above its hole.
const StackAngleDetail q4ncd{
    .platePolygon = {{-0.35, -1.0}, {-0.35, -0.1180452}, {-0.2865, -0.1443082}, {-0.2865, -1.0}},
    .angleHoles = {hole(-0.33025, -0.3033854, "10 degrees", -0.25, 0.01),
                   hole(-0.33025, -0.26986, "12 degrees", -0.25, 0.01),
                   hole(-0.33025, -0.2365528, "14 degrees", -0.25, 0.01),
                   {{-0.33025, -0.2034742}, "16 degrees", {-0.25, -0.19934742}},
                   hole(-0.33025, -0.1706348, "18 degrees", -0.25, 0.01),
                   hole(-0.33025, -0.1380452, "20 degrees", -0.25, 0.01),
                   hole(-0.30625, -0.286596, "11 degrees", -0.25, 0.01),
                   hole(-0.30625, -0.2531784, "13 degrees", -0.25, 0.01),
                   hole(-0.30625, -0.2199842, "15 degrees", -0.25, 0.01),
                   hole(-0.30625, -0.187024, "17 degrees", -0.25, 0.01),
                   hole(-0.30625, -0.1543082, "19 degrees", -0.25, 0.01)},
    .angleHoleRadius = 0.01,
    .selectedBaseHoles = {{-0.31825, -0.97}},
    .selections = {{-1, 5}, {-1, 10}, {-1, 4}, {-1, 9}, {-1, 3}, {-1, 8},
                   {-1, 2}, {-1, 7}, {-1, 1}, {-1, 6}, {-1, 0}},
    .lowerHoles = {{-0.33025, -0.8907076}, {-0.33025, -0.8575248}, {-0.33025, -0.8241304}, {-0.33025, -0.790536},
                   {-0.33025, -0.756753}, {-0.33025, -0.7227938}, {-0.30625, -0.873752}, {-0.30625, -0.8404434},
                   {-0.30625, -0.8069272}, {-0.30625, -0.7732142}, {-0.30625, -0.739316}},
    .labelsBeforeHoles = true,
};

namespace {

// Indexed by a selection's `rowHole`, like `rowLabelAnchors`. The tables with rows have three row
// holes but only two labels and two anchors, so a selection may name row 0 or 1, not the third
// hole.
constexpr const char* rowLabels[] = {"TOP", "MID"};

void circle(ShapeBase& grid, ShapeBase::PointD c, double r) { grid.getContext()->drawCircle(&grid, c.x, c.y, r); }

// A polygon takes precedence; the rectangle is read only when a table leaves `platePolygon` empty,
// as q4n, q4nc and q4nmd do. Pen and brush are whatever the caller has set.
void plate(ShapeBase& grid, const StackAngleDetail& d)
{
    ShapeBase::Context* c = grid.getContext();
    if (d.platePolygon.empty())
        c->drawRectangle(&grid, d.plateRectangle.first.x, d.plateRectangle.first.y, d.plateRectangle.second.x,
                         d.plateRectangle.second.y);
    else
        c->drawPoligon(&grid, d.platePolygon);
}

// What `index` selects; null for an index without a row.
const DetailSelection* selection(const StackAngleDetail& d, int index)
{
    // Both ends are checked, so callers may pass any int. q4nc has 11 rows: 0 to 10 find one,
    // while -1 and 11 give null.
    if (index < 0 || static_cast<std::size_t>(index) >= d.selections.size())
        return nullptr;
    // The pointer leads into the table itself, so it stays valid as long as the table does and
    // must not be deleted.
    return &d.selections[static_cast<std::size_t>(index)];
}

// Paints in a single pass, so a highlighted hole is never first drawn in the grid colour. It reads
// neither the row holes and their anchors nor `plainBaseHoles`; a table that fills those and sets
// `labelsBeforeHoles` would not get them drawn. The pen is set once and stays at the edge colour,
// for the label too.
void drawLabelsBeforeHoles(ShapeBase& grid, const StackAngleDetail& d, const PaletteOf& palette, int index)
{
    ShapeBase::Context* c = grid.getContext();
    // May be null; then the loop below finds no match, draws every angle hole in the grid colour
    // and writes no label.
    const DetailSelection* s = selection(d, index);
    c->setPen(palette.edgeColor);
    c->setBrush(palette.gridColor);
    plate(grid, d);
    c->setBrush(palette.selectionColor);
    for (const ShapeBase::PointD& p : d.selectedBaseHoles)
        circle(grid, p, d.angleHoleRadius);
    for (std::size_t h = 0; h < d.angleHoles.size(); ++h) {
        const DetailAngleHole& a = d.angleHoles[h];
        // Compares list positions. In q4ncd index 0 selects {-1, 5}, so the hole at position 5,
        // "20 degrees", is highlighted; index 10 selects position 0, "10 degrees".
        if (s != nullptr && static_cast<std::size_t>(s->angleHole) == h) {
            c->setBrush(1.0, 1.0, 1.0);
            c->drawText(&grid, a.label, a.labelAnchor.x, a.labelAnchor.y);
            // The label needed a white brush, so the selection colour has to be set again before
            // the circle below is filled.
            c->setBrush(palette.selectionColor);
        } else {
            // Set for each hole, because the base holes or a selected hole just before may have
            // left the selection colour in the brush.
            c->setBrush(palette.gridColor);
        }
        circle(grid, a.centre, d.angleHoleRadius);
    }
    // Needed when the last angle hole is the selected one: q4ncd's index 1 selects position 10,
    // and without this the lower holes would be filled in the selection colour as well.
    c->setBrush(palette.gridColor);
    for (const ShapeBase::PointD& p : d.lowerHoles)
        circle(grid, p, d.angleHoleRadius);
}

} // namespace

// The grid must have a context, since it is used here without a test; `StackGridWdg::drawDetail`
// checks it before calling. `lowerHoles` are drawn only on the `labelsBeforeHoles` path.
void draw(ShapeBase& grid, const StackAngleDetail& d, const PaletteOf& palette, int index)
{
    if (d.labelsBeforeHoles) {
        drawLabelsBeforeHoles(grid, d, palette, index);
        return;
    }
    ShapeBase::Context* c = grid.getContext();
    c->setPen(palette.edgeColor);
    c->setBrush(palette.gridColor);
    plate(grid, d);
    // First pass: every row, angle and plain base hole in the grid colour. The highlights further
    // down are painted over these circles, so they must come later.
    for (const ShapeBase::PointD& p : d.rowHoles)
        circle(grid, p, d.rowHoleRadius);
    for (const DetailAngleHole& a : d.angleHoles)
        circle(grid, a.centre, d.angleHoleRadius);
    for (const ShapeBase::PointD& p : d.plainBaseHoles)
        circle(grid, p, d.angleHoleRadius);

    c->setPen(palette.edgeColor);
    c->setBrush(palette.selectionColor);
    // Drawn before the index is looked up, so these holes show the selection colour even when the
    // index has no row.
    for (const ShapeBase::PointD& p : d.selectedBaseHoles)
        circle(grid, p, d.angleHoleRadius);
    const DetailSelection* s = selection(d, index);
    if (s == nullptr)
        return;
    // The position is not checked here, so each row of `selections` must name an existing angle
    // hole. In q4nm index 8 gives {1, 2}: the middle row hole and "2 degrees".
    const DetailAngleHole& a = d.angleHoles[static_cast<std::size_t>(s->angleHole)];
    // Tables without row holes carry -1 here. The test must come before the cast, which would turn
    // -1 into a huge position.
    if (s->rowHole >= 0)
        circle(grid, d.rowHoles[static_cast<std::size_t>(s->rowHole)], d.rowHoleRadius);
    circle(grid, a.centre, d.angleHoleRadius);
    // The pen changes only after the last circle, so highlighted holes keep their edge-coloured
    // outline and just the labels use the selection colour.
    c->setPen(palette.selectionColor);
    c->setBrush(1.0, 1.0, 1.0);
    // The row label, "TOP" or "MID", goes with the row hole; a selection with -1 shows the angle
    // label alone.
    if (s->rowHole >= 0) {
        const ShapeBase::PointD& anchor = d.rowLabelAnchors[static_cast<std::size_t>(s->rowHole)];
        c->drawText(&grid, rowLabels[s->rowHole], anchor.x, anchor.y);
    }
    c->drawText(&grid, a.label, a.labelAnchor.x, a.labelAnchor.y);
}

} // namespace stack_details
