#pragma once
// The calculations print-out's blocks printed from the model's own test venue (a new 2D project,
// emptied of groups and areas, in a GL test context) onto white pages, and their drawing read back
// call by call.

#include <VenueFixture.h>
#include "PrintSupport.h"

#include <hardcopy/PrintingWdgBase.h>

#include <canvas/CanvasOp.h>
#include <canvas/TBitmap.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hardcopy::calc_test {

// A text as a block wrote it: where and what.
struct Written {
    int x, y;
    std::string text;
    bool operator==(const Written&) const = default;
};

inline std::vector<Written> textsOf(const std::vector<CanvasOp>& ops)
{
    std::vector<Written> texts;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::TextOut)
            texts.push_back({op.points[0].X, op.points[0].Y, op.text});
    return texts;
}

inline std::vector<std::string> wordsOf(const std::vector<CanvasOp>& ops)
{
    std::vector<std::string> words;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::TextOut)
            words.push_back(op.text);
    return words;
}

// The closed line round a block of w x h at (left, top), as the frame draws it.
inline bool hasFrame(const std::vector<CanvasOp>& ops, int left, int top, int w, int h)
{
    std::vector<TPoint> ends;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::LineTo)
            ends.push_back(op.points[1]);
    const std::vector<TPoint> expected = {
        {left + w, top}, {left + w, top + h}, {left, top + h}, {left, top}};
    return std::search(ends.begin(), ends.end(), expected.begin(), expected.end()) != ends.end();
}

class CalcVenue : public venue_test::VenueScene {
public:
    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        emptyVenue();
        hardcopy::test::makeWhitePage(page, 1600, 2000, 285);
    }

    int tw(const std::string& s) { return page.Canvas->TextWidth(s); }
    int th(const std::string& s) { return page.Canvas->TextHeight(s); }
    // The room a framed block keeps inside its frame, on the page's canvas.
    int gap() { return PrintingWdgBase::frameGap(*page.Canvas); }

    TBitmap page;
};

} // namespace hardcopy::calc_test
