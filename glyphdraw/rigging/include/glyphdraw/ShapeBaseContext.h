#pragma once

#include <glyphdraw/ShapeBase.h>

#include <optional>
#include <string>
#include <vector>

class TBitmap;

// The surface a tree of shapes paints on: an off-screen bitmap and the pen width of polygons.
// Every operation takes the calling shape and coordinates in its local units, maps them through
// the shape's matrix, rounds them with doubleToInt and calls the bitmap's canvas. Nothing is drawn
// before init, for a null shape, or for a point that does not map to a finite pixel (a shape
// scaled to nothing, a matrix of NaN).
class ShapeBase::Context {
public:
    // Created by init, deleted with the context. The owner sets its size and reads its pixels.
    TBitmap* bitmap = nullptr;

    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Creates an empty bitmap (0 × 0); called once, before anything else.
    void init();

    // The canvas pen and font colour.
    void setPen(Colord c);
    void setPen(double red, double green, double blue);
    void setBrush(Colord c);
    void setBrush(double red, double green, double blue);
    // Pen width of the next polygons and rectangles; lines and circles keep the canvas's own.
    void setPenWidht(int width);
    int getPenWidth() const { return penWidth; }
    // The font keeps its point size at `dpi` dots per inch (a printer's). A value below 1 is ignored.
    void setFontDpi(int dpi);
    // The whole bitmap white; the brush stays as it was.
    void clear();

    void drawLine(ShapeBase* shape, double x1, double y1, double x2, double y2);
    // Outlined with the pen at the context's pen width, filled with the brush.
    void drawPoligon(ShapeBase* shape, std::vector<PointD> points);
    // The polygon (x1, y1), (x1, y2), (x2, y2), (x2, y1).
    void drawRectangle(ShapeBase* shape, double x1, double y1, double x2, double y2);
    // A round circle whose radius is r measured along the shape's local x axis.
    void drawCircle(ShapeBase* shape, double cx, double cy, double r);
    // The text's top-left corner at (x, y), on a background of the brush colour.
    void drawText(ShapeBase* shape, std::string text, double x, double y);
    // Width and height of the text in the shape's local units, signed as the shape's axes run
    // (the height is negative where y points up); (0, 0) before init or when the shape's matrix
    // has no inverse.
    PointD getTextSize(ShapeBase* shape, std::string text);

    // While measuring, the drawing operations paint nothing and gather instead the box of the
    // pixels they would cover, a text by its cell; colours and text sizes work as ever. A view
    // measures its picture this way to keep it inside the bitmap.
    void startMeasuring();
    // Ends measuring: the box gathered, in bitmap pixels from the first ones covered to just past
    // the last ones; all 0 when nothing would have been painted.
    RectD stopMeasuring();

    // The canvas colour of a colour: each component × 255 truncated, red in the low byte. A
    // component that is not finite counts as 0.
    static unsigned toCanvasColor(double red, double green, double blue);

private:
    // Takes the pixels from `left`, `top` to `right`, `bottom` (all inside) into the measured box.
    void cover(long long left, long long top, long long right, long long bottom);

    int penWidth = 1;
    bool measuring = false;
    std::optional<RectD> measured;
};
