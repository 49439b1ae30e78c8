#include <hardcopy/PrintingWdgBase.h>

#include <PrintSupport.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace hardcopy::test;

// A widget whose measuring step is a given layout, as a derived widget's would set it.
class LaidOutWdg : public PrintingWdgBase {
public:
    void layOut(int firstRow, int titleColumn, int labelColumn, int valueColumn, int lineHeight)
    {
        firstRowY = firstRow;
        titleX = titleColumn;
        labelX = labelColumn;
        valueX = valueColumn;
        rowHeight = lineHeight;
    }
    void setTitle(const std::string& text) { title = text; }
    void addRow(const std::string& label, const std::string& value) { rows.push_back({label, value}); }
    using PrintingWdgBase::fitRowsToWidth;
    using PrintingWdgBase::widthFor;
};

struct Text {
    int x, y;
    std::string text;
};

// The page a widget's texts should give: each text written at its page point.
void drawExpected(TBitmap& page, const std::vector<Text>& texts)
{
    for (const Text& t : texts)
        page.Canvas->TextOut(t.x, t.y, t.text);
}

// The base places every widget's title and rows and maps its coordinates; a wrong offset, a row
// not moved down by the title or a frame one pixel short shows on every printed block.
TEST(PrintingWdgBase, PlacesTitleRowsAndFrameInPageCoordinates)
{
    struct Case {
        const char* name;
        std::function<void(LaidOutWdg&)> arrange;
        // Checks the widget and the page it drew; `expected` starts as the same white page.
        std::function<void(LaidOutWdg&, TBitmap& drawn, TBitmap& expected)> check;
    };
    const std::vector<Case> cases = {
        {"coordinates at top 100, left 50",
         [](LaidOutWdg& w) {
             w.setTop(100);
             w.setLeft(50);
         },
         [](LaidOutWdg& w, TBitmap&, TBitmap&) {
             EXPECT_EQ(w.xWdg2Canv(0), 50);
             EXPECT_EQ(w.yWdg2Canv(0), 100);
             EXPECT_EQ(w.canv2XWdg(60), 10);
             EXPECT_EQ(w.canv2YWdg(130), 30);
         }},
        {"three rows without a title start at the first line",
         [](LaidOutWdg& w) {
             w.setTop(100);
             w.setLeft(50);
             w.layOut(10, 5, 8, 120, 30);
             w.addRow("Label one", "1.00");
             w.addRow("Label two", "2.00");
             w.addRow("Label three", "3.00");
         },
         [](LaidOutWdg& w, TBitmap& drawn, TBitmap& expected) {
             w.draw();
             drawExpected(expected, {{58, 110, "Label one"}, {170, 110, "1.00"}, {58, 140, "Label two"},
                                     {170, 140, "2.00"}, {58, 170, "Label three"}, {170, 170, "3.00"}});
             EXPECT_TRUE(samePixels(drawn, expected));
         }},
        {"a title takes the first line and moves the rows down",
         [](LaidOutWdg& w) {
             w.setTop(100);
             w.setLeft(50);
             w.layOut(10, 5, 8, 120, 30);
             w.setTitle("Block title");
             w.addRow("Label one", "1.00");
             w.addRow("Label two", "2.00");
             w.addRow("Label three", "3.00");
         },
         [](LaidOutWdg& w, TBitmap& drawn, TBitmap& expected) {
             w.draw();
             drawExpected(expected, {{55, 110, "Block title"}, {58, 140, "Label one"}, {170, 140, "1.00"},
                                     {58, 170, "Label two"}, {170, 170, "2.00"}, {58, 200, "Label three"},
                                     {170, 200, "3.00"}});
             EXPECT_TRUE(samePixels(drawn, expected));
         }},
        {"the frame of 200 x 80 at the origin ends at x 200 and y 80",
         [](LaidOutWdg& w) {
             w.setWidth(200);
             w.setHeight(80);
         },
         [](LaidOutWdg& w, TBitmap& drawn, TBitmap&) {
             drawn.Canvas->Pen->Color = clRed;
             drawn.Canvas->Brush->Color = clYellow;
             w.drawFrame();
             for (int y = 0; y <= 80; ++y) {
                 EXPECT_EQ(pixelAt(drawn, 0, y), clBlack) << "left, y " << y;
                 EXPECT_EQ(pixelAt(drawn, 200, y), clBlack) << "right, y " << y;
                 EXPECT_EQ(pixelAt(drawn, 201, y), clWhite) << "beyond the right, y " << y;
             }
             for (int x = 0; x <= 200; ++x) {
                 EXPECT_EQ(pixelAt(drawn, x, 0), clBlack) << "top, x " << x;
                 EXPECT_EQ(pixelAt(drawn, x, 80), clBlack) << "bottom, x " << x;
                 EXPECT_EQ(pixelAt(drawn, x, 81), clWhite) << "below the bottom, x " << x;
             }
             EXPECT_EQ(pixelAt(drawn, 100, 40), clWhite);
             EXPECT_EQ(drawn.Canvas->Pen->Color, clBlack);
             EXPECT_EQ(drawn.Canvas->Brush->Color, clWhite);
         }},
        {"no title and no rows draw nothing",
         [](LaidOutWdg& w) {
             w.setTop(20);
             w.setLeft(20);
             w.layOut(10, 5, 8, 120, 30);
         },
         [](LaidOutWdg& w, TBitmap& drawn, TBitmap& expected) {
             w.draw();
             EXPECT_TRUE(samePixels(drawn, expected));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap drawn, expected;
        makeWhitePage(drawn, 400, 260);
        makeWhitePage(expected, 400, 260);
        LaidOutWdg widget;
        widget.targetBitmap = &drawn;
        c.arrange(widget);
        c.check(widget, drawn, expected);
    }
}

// A block narrower than its texts wrote them over its frame into the next cell: fitted to its
// width, every text that would come nearer the right frame than the gap is cut with an ellipsis,
// a label beside a value is left to the value column, and the width a block needs to hold its
// texts whole is the one at which nothing is cut.
TEST(PrintingWdgBase, TextsAreCutClearOfTheRightFrame)
{
    TBitmap page;
    makeWhitePage(page, 800, 200);
    const TCanvas& c = *page.Canvas;
    const int gap = PrintingWdgBase::frameGap(c);
    EXPECT_GE(gap, 2);
    EXPECT_EQ(gap, std::max(2, c.TextWidth(" ") / 2));
    const std::string title = "A block title that is long";
    const std::string name = "Left hang, upstage of the truss";
    const std::string label = "Input level:";
    const std::string value = "-105.000 dBu";
    auto arranged = [&](LaidOutWdg& w, int width) {
        w.layOut(2, gap, c.TextWidth("Pl"), c.TextWidth(" PlZ position:  "), 20);
        w.setTitle(title);
        w.addRow(name, "");
        w.addRow(label, value);
        w.setWidth(width);
    };
    LaidOutWdg probe;
    arranged(probe, 0);
    const std::vector<PrintingWdgBase::WdgVar> rows = {{name, ""}, {label, value}};
    const int whole = probe.widthFor(c, title, rows);
    EXPECT_EQ(whole, std::max({gap + c.TextWidth(title), c.TextWidth("Pl") + c.TextWidth(name),
                               c.TextWidth("Pl") + c.TextWidth(label), c.TextWidth(" PlZ position:  ") + c.TextWidth(value)}) +
                         gap);

    struct Case {
        const char* name;
        int width;
        bool cut;
    };
    for (const Case& k : {Case{"as wide as it needs", whole, false}, Case{"a pixel narrower", whole - 1, true},
                          Case{"a narrow cell", c.TextWidth(" PlZ position:  ") + c.TextWidth("-1.0") + gap, true}}) {
        SCOPED_TRACE(k.name);
        LaidOutWdg w;
        arranged(w, k.width);
        w.fitRowsToWidth(c);
        const std::vector<std::string> texts = {w.printedTitle(), w.printedRows()[0].label, w.printedRows()[1].value};
        const std::vector<int> columns = {gap, c.TextWidth("Pl"), c.TextWidth(" PlZ position:  ")};
        bool anyCut = false;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_LE(columns[i] + c.TextWidth(texts[i]), k.width - gap) << texts[i];
            anyCut = anyCut || texts[i].find("\xE2\x80\xA6") != std::string::npos;
        }
        EXPECT_EQ(anyCut, k.cut);
        EXPECT_EQ(w.printedRows()[1].label, label) << "a label beside a value stays whole";
    }
}

// A widget used before its page gave it a bitmap must not crash the host.
TEST(PrintingWdgBase, WithoutATargetBitmapDrawsNothing)
{
    LaidOutWdg widget;
    widget.setTitle("Title");
    widget.addRow("a", "b");
    widget.setWidth(10);
    widget.setHeight(10);
    widget.draw();
    widget.drawFrame();
    EXPECT_EQ(widget.getWidth(), 10);
    EXPECT_EQ(widget.getHeight(), 10);
}

} // namespace
