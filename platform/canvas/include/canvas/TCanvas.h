#pragma once

#include <canvas/CanvasOp.h>
#include <canvas/TBrush.h>
#include <canvas/TFont.h>
#include <canvas/TPen.h>
#include <canvas/TRect.h>

#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TBitmap;
namespace canvas {
class Image;
}

// The drawing surface of one bitmap: shapes, lines and text in the pen, brush and font, with the
// pixel rules of the Windows canvas (right and bottom edges and line ends excluded). Shapes have hard
// pixel edges, no antialiasing; one-pixel lines are set pixel by pixel, so far-away end points cost
// nothing. Coordinates handed to cairo (ellipses, polygon fills, wide pens, text) are limited to
// ±4194304; text placed beyond is not drawn. Text is UTF-8; a byte that is no valid UTF-8 is read as
// Latin-1 (the old code page's "\xB0" shows as a degree sign).
//
// Every operation holds the canvas's recursive lock, which Lock/Unlock/TryLock take too, so a thread
// holding it sees no half-done drawing; a copy between two canvases takes both without deadlock.
// Scan-line pointers are raw memory: read them only while holding the lock.
class TCanvas {
public:
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas();

private:
    TPen pen;
    TBrush brush;
    TFont font;

public:
    TPen* const Pen = &pen;
    TBrush* const Brush = &brush;
    TFont* const Font = &font;
    // Where the next LineTo starts; TextOut leaves it after the text.
    TPoint PenPos;

    void MoveTo(int x, int y);
    // From PenPos to (x, y), the end pixel not painted; PenPos becomes (x, y).
    void LineTo(int x, int y);
    // Pixels x1 … x2-1, y1 … y2-1: outlined with the pen, filled with the brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& rect);
    // The brush alone, no outline.
    void FillRect(const TRect& rect);
    // The ellipse inscribed in the rectangle of Rectangle's rule.
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& rect);
    // The closed polygon through `count` points (not the VCL's last index), even-odd filled.
    void Polygon(const TPoint* points, int count);
    void Polygon(const std::vector<TPoint>& points);

    // The text with its cell's top-left corner at (x, y), the cell filled with the brush unless
    // the brush is bsClear; PenPos moves to (x + TextWidth(text), y).
    void TextOut(int x, int y, const std::string& text);
    // Fills `clip` with the brush (unless bsClear), then draws the text at (x, y) cut to `clip`.
    void TextRect(const TRect& clip, int x, int y, const std::string& text);
    // Advance width of the text in pixels.
    int TextWidth(const std::string& text) const;
    // Cell height of the font (ascent + descent), whatever the text.
    int TextHeight(const std::string& text) const;

    // The whole bitmap at its own size, top-left corner at (x, y).
    void Draw(int x, int y, TBitmap* bitmap);
    // The whole bitmap scaled to `rect` (nearest pixel; a reversed rectangle mirrors).
    void StretchDraw(const TRect& rect, TBitmap* bitmap);
    // `source` of `canvas` scaled onto `dest` of this canvas (nearest pixel).
    void CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source);

    // A recursive lock shared with every operation of this canvas and its bitmap.
    void Lock();
    void Unlock();
    bool TryLock();

    // Recording: from StartRecording on, every MoveTo, LineTo, Polygon, Ellipse, Rectangle, TextOut,
    // FillRect, Draw and TextRect is logged with its pixels and the pen, brush and font colours in force, and still
    // drawn. Starting again discards what was logged.
    void StartRecording();
    // Ends the recording and hands over the log (empty when none was running).
    std::vector<CanvasOp> StopRecording();
    bool Recording() const;
    // What has been logged so far.
    std::vector<CanvasOp> Recorded() const;

private:
    friend class TBitmap;
    // Measures in the canvas's font under its lock and notes the cut in the canvas's log.
    friend std::string fittedText(const TCanvas& canvas, const std::string& text, int width);
    explicit TCanvas(canvas::Image& image);

    void record(CanvasOp::Kind kind, std::initializer_list<TPoint> points, const std::string& text = {});
    void record(CanvasOp::Kind kind, const TPoint* points, int count, const std::string& text = {});
    // The ink of a text with its cell's top-left corner at (x, y), kept to the cell, and the cell.
    TRect inkBox(int x, int y, const std::string& text, TRect& cell) const;
    void logCopy(const CanvasOp& op, const TCanvas* source, const TRect& from, const TRect& to);
    std::unique_ptr<std::vector<CanvasOp>> recording;

    void stretchFrom(canvas::Image& source, const TRect& sourceRect, const TRect& dest);

    canvas::Image& image;
    mutable std::recursive_mutex mutex;
};
