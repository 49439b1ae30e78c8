#pragma once
// The pattern of a line as a canvas drew it, read back from its logged calls.

#include <canvas/CanvasOp.h>
#include <canvas/TColor.h>

#include <algorithm>
#include <map>
#include <vector>

// The pieces of the horizontal lines of one pen colour on row y between x0 and x1, joined where they
// meet: the dash and gap lengths in turn, in pixels (one length: a solid line; none: nothing drawn).
inline std::vector<int> linePatternOnRow(const std::vector<CanvasOp>& ops, TColor colour, int y, int x0, int x1)
{
    std::map<int, int> pieces;
    for (const CanvasOp& op : ops) {
        if (op.kind != CanvasOp::LineTo || op.penColor != colour || op.points.size() < 2 || op.points[0].Y != y ||
            op.points[1].Y != y)
            continue;
        const int from = std::min(op.points[0].X, op.points[1].X), to = std::max(op.points[0].X, op.points[1].X);
        if (from >= x0 && to <= x1)
            pieces[from] = std::max(pieces[from], to);
    }
    std::vector<int> pattern;
    int start = 0, end = 0;
    bool open = false;
    for (const auto& [from, to] : pieces) {
        if (open && from <= end) {
            end = std::max(end, to);
            continue;
        }
        if (open) {
            pattern.push_back(end - start);
            pattern.push_back(from - end);
        }
        start = from;
        end = to;
        open = true;
    }
    if (open)
        pattern.push_back(end - start);
    return pattern;
}
