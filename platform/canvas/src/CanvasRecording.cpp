/*
 * Turns drawing calls into CanvasOp entries for two takers: the canvas's own recording, which a
 * caller starts and stops, and the shared log that layout checks replay. One record function feeds
 * both, storing the pen, brush and font colours as they are at the time of the call. An entry can
 * also be written out as a line of text.
 */
#include <canvas/CanvasOp.h>
#include <canvas/TCanvas.h>

#include "CanvasLog.h"
#include "Image.h"

#include <cstdio>

namespace {

std::string hex(TColor c)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", static_cast<unsigned>(c));
    return text;
}

const char* kindName(CanvasOp::Kind kind)
{
    switch (kind) {
    case CanvasOp::MoveTo: return "MoveTo";
    case CanvasOp::LineTo: return "LineTo";
    case CanvasOp::Polygon: return "Polygon";
    case CanvasOp::Ellipse: return "Ellipse";
    case CanvasOp::Rectangle: return "Rectangle";
    case CanvasOp::TextOut: return "TextOut";
    case CanvasOp::FillRect: return "FillRect";
    case CanvasOp::Draw: return "Draw";
    case CanvasOp::TextRect: return "TextRect";
    }
    return "?";
}

}  // namespace

std::string describe(const CanvasOp& op)
{
    std::string s = kindName(op.kind);
    // Two points come out as " (1,2)-(3,4)", an entry without points as nothing.
    for (std::size_t i = 0; i < op.points.size(); ++i)
        s += (i == 0 ? " (" : "-(") + std::to_string(op.points[i].X) + "," + std::to_string(op.points[i].Y) + ")";
    if (op.kind == CanvasOp::TextOut || op.kind == CanvasOp::TextRect)
        s += " \"" + op.text + "\"";
    s += " pen " + hex(op.penColor) + "/" + std::to_string(op.penWidth) + " brush " + hex(op.brushColor) + " font " +
         hex(op.fontColor);
    return s;
}

void TCanvas::StartRecording()
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // Starting again while a recording runs throws away what it held.
    recording = std::make_unique<std::vector<CanvasOp>>();
}

std::vector<CanvasOp> TCanvas::StopRecording()
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    std::vector<CanvasOp> log;
    // The entries are swapped out, not copied; with no recording running the result is empty.
    if (recording)
        log.swap(*recording);
    recording.reset();
    return log;
}

bool TCanvas::Recording() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return recording != nullptr;
}

std::vector<CanvasOp> TCanvas::Recorded() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    return recording ? *recording : std::vector<CanvasOp>();
}

void TCanvas::record(CanvasOp::Kind kind, std::initializer_list<TPoint> points, const std::string& text)
{
    record(kind, points.begin(), static_cast<int>(points.size()), text);
}

void TCanvas::record(CanvasOp::Kind kind, const TPoint* points, int count, const std::string& text)
{
    // A Draw is left out of the log here, since its entry needs the source canvas and both
    // rectangles, which addCopy takes.
    const bool logging = canvas::logging::active() && kind != CanvasOp::Draw;
    if (!recording && !logging)
        return;
    CanvasOp op;
    op.kind = kind;
    if (points != nullptr && count > 0)
        op.points.assign(points, points + count);
    if (kind == CanvasOp::TextOut || kind == CanvasOp::TextRect)
        op.text = text;
    op.penColor = pen.Color;
    op.penWidth = pen.Width;
    op.brushColor = brush.Color;
    op.fontColor = font.Color;
    if (logging) {
        LoggedOp logged;
        logged.op = op;
        // A clear brush or pen leaves no mark of its own, so the replay must not let it erase or
        // cross anything.
        logged.opaque = brush.Style != bsClear;
        logged.penShown = pen.Style != psClear;
        // The last point is the text's position; in a TextRect the two clip corners come before
        // it.
        if (!op.points.empty() && (kind == CanvasOp::TextOut || kind == CanvasOp::TextRect))
            logged.ink = inkBox(op.points.back().X, op.points.back().Y, text, logged.cell);
        canvas::logging::add(this, image.width(), image.height(), std::move(logged));
    }
    // Moved last, since the log's entry above needed its own copy.
    if (recording)
        recording->push_back(std::move(op));
}
