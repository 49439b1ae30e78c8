#include <hardcopy/BorderPrnWdg.h>
#include <hardcopy/Module.h>

#include <canvas/TBitmap.h>
#include <canvas/TextFit.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The header's two values in `room` pixels together: whole where they fit; else the narrower stays
// whole when it needs no more than half and the other is cut to the rest, or each is cut to half.
std::pair<std::string, std::string> fittedValues(const TCanvas& canvas, const std::string& first,
                                                 const std::string& second, int room)
{
    const int w1 = canvas.TextWidth(first);
    const int w2 = canvas.TextWidth(second);
    if (w1 + w2 <= room)
        return {first, second};
    const int half = room / 2;
    if (w1 <= half)
        return {first, fittedText(canvas, second, room - w1)};
    if (w2 <= half)
        return {fittedText(canvas, first, room - w2), second};
    return {fittedText(canvas, first, half), fittedText(canvas, second, room - half)};
}

} // namespace

BorderPrnWdg::BorderPrnWdg() = default;

BorderPrnWdg::~BorderPrnWdg() = default;

void BorderPrnWdg::setBottomLineDist(int distance)
{
    bottomLineDist = distance;
}

void BorderPrnWdg::setRightLineDist(int distance)
{
    rightLineDist = distance;
}

int BorderPrnWdg::getHeaderHeight()
{
    if (!targetBitmap)
        return 0;
    return targetBitmap->Canvas->TextHeight(headerSample) + 4;
}

void BorderPrnWdg::setTexts(std::string label1, std::string value1, std::string label2, std::string value2)
{
    firstLabel = std::move(label1);
    firstValue = std::move(value1);
    secondLabel = std::move(label2);
    secondValue = std::move(value2);
}

void BorderPrnWdg::draw()
{
    if (!targetBitmap)
        return;
    TCanvas* canvas = targetBitmap->Canvas;
    const int w = width;
    const int h = height;
    const int header = getHeaderHeight();
    auto moveTo = [&](int x, int y) { canvas->MoveTo(xWdg2Canv(x), yWdg2Canv(y)); };
    auto lineTo = [&](int x, int y) { canvas->LineTo(xWdg2Canv(x), yWdg2Canv(y)); };

    canvas->Pen->Color = clBlack;
    canvas->Brush->Color = clWhite;
    moveTo(0, 0);
    lineTo(w - 2, 0);
    lineTo(w - 2, h - 2);
    lineTo(0, h - 2);
    lineTo(0, 0);
    if (bottomLineDist > 0) {
        moveTo(0, h - bottomLineDist);
        lineTo(w - 1, h - bottomLineDist);
    }
    if (rightLineDist > 0) {
        moveTo(w - rightLineDist, header);
        lineTo(w - rightLineDist, h - 1);
    }
    moveTo(0, header + 2);
    lineTo(w - 1, header + 2);

    TBitmap logo;
    logo.LoadFromResourceName(hardcopy::moduleInstance(), logoResource);
    // At its own 70 pixels the logo reached far below the header band of a page of a few hundred
    // dots per inch, over the first block's text. It is scaled to the band's height, which grows
    // with the page's resolution, so that it keeps out of every block at any resolution.
    const int lh = logo.Height() > 0 ? std::max(header, 0) : 0;
    const int lw = lh > 0 ? static_cast<int>(std::lround(static_cast<double>(logo.Width()) * lh / logo.Height())) : 0;

    const int t1 = canvas->TextWidth(firstLabel);
    const int t3 = canvas->TextWidth(secondLabel);
    const int to = canvas->TextWidth(ownerLine);
    const int ownerX = w - lw - to - 2;
    // A long name would run over the owner line and the logo: the values share what the labels leave
    // before the owner line, each pair a blank apart from the text after it.
    const int blank = canvas->TextWidth(" ");
    const bool secondPair = !secondLabel.empty() || !secondValue.empty();
    const int room = ownerX - 2 - t1 - t3 - blank * (secondPair ? 2 : 1);
    const auto [value1, value2] = fittedValues(*canvas, firstValue, secondValue, room);
    const int t2 = canvas->TextWidth(value1);
    const int t4 = canvas->TextWidth(value2);
    const int slack = w - (t1 + t2 + t3 + t4 + to + lw);
    const int secondX = static_cast<int>(t1 + t2 + slack * 0.5);
    canvas->TextOut(xWdg2Canv(2), yWdg2Canv(2), firstLabel);
    canvas->TextOut(xWdg2Canv(2 + t1), yWdg2Canv(2), value1);
    canvas->TextOut(xWdg2Canv(secondX), yWdg2Canv(2), secondLabel);
    canvas->TextOut(xWdg2Canv(secondX + t3), yWdg2Canv(2), value2);
    canvas->TextOut(xWdg2Canv(ownerX), yWdg2Canv(2), ownerLine);

    if (lw > 0)
        canvas->CopyRect(TRect(xWdg2Canv(w - lw), yWdg2Canv(0), xWdg2Canv(w), yWdg2Canv(lh)), logo.Canvas,
                         TRect(0, 0, logo.Width(), logo.Height()));
}
