#include <hardcopy/CtrlPSFilterPrnWdg.h>

#include <modelcore/PSFilter.h>

#include <basetools/FrequencyTables.h>

#include <PrintSupport.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace hardcopy::test;

// The widget with its texts and layout in view.
class OpenFilterWdg : public CtrlPSFilterPrnWdg {
public:
    using CtrlPSFilterPrnWdg::enabled;
    using CtrlPSFilterPrnWdg::filterNoText;
    using CtrlPSFilterPrnWdg::freqText;
    using CtrlPSFilterPrnWdg::gainText;
    using CtrlPSFilterPrnWdg::qText;
    using CtrlPSFilterPrnWdg::rows;
    using CtrlPSFilterPrnWdg::title;
    using CtrlPSFilterPrnWdg::labelX;
    using CtrlPSFilterPrnWdg::valueX;
    using CtrlPSFilterPrnWdg::rowHeight;
    using CtrlPSFilterPrnWdg::titleX;
    using CtrlPSFilterPrnWdg::firstRowY;
};

// A filter of no channel with the given settings.
struct LooseFilter : PSFilter {
    LooseFilter(bool on, double dB, int freqRow, int qRow) : PSFilter(nullptr, nullptr, 0)
    {
        enabled = on;
        gain = dB;
        cutOffFreqIndex = freqRow;
        qIndex = qRow;
    }
};

// The texts a filter block prints come from the filter alone: the gain with exactly one decimal
// (no "-0.0", halves away from zero), the frequency and Q as the tables label them, and an empty
// text for a row a project file put outside its table instead of a read past the table's end.
TEST(CtrlPSFilterPrnWdg, BindingTakesTheTextsAsPrinted)
{
    const int last = CtrlQTableLength - 1;
    struct Case {
        const char* name;
        bool enabled;
        double gain;
        int freqRow, qRow;
        const char* gainText;
        std::string freqText, qText;
    };
    const Case cases[] = {
        {"zero gain", true, 0.0, 240, 0, "0.0", "1 kHz", "0.4"},
        {"negative gain keeps its sign", false, -6.0, 0, 1, "-6.0", "10 Hz", "0.5"},
        {"more decimals give one", true, 10.449, 1, last, "10.4", "10.03 Hz", "Shelf"},
        {"a half rounds away from zero", true, 2.25, 240, 0, "2.3", "1 kHz", "0.4"},
        {"a negative half too", true, -2.25, 240, 0, "-2.3", "1 kHz", "0.4"},
        {"a tiny negative gain is no minus zero", true, -0.0001, 240, 0, "0.0", "1 kHz", "0.4"},
        {"frequency row past the table", true, 1.0, Ctrl36FreqsTableLength, 0, "1.0", "", "0.4"},
        {"negative rows", true, 1.0, -1, -1, "1.0", "", ""},
        {"Q row past the table", true, 1.0, 240, CtrlQTableLength, "1.0", "1 kHz", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LooseFilter filter(c.enabled, c.gain, c.freqRow, c.qRow);
        OpenFilterWdg wdg;
        wdg.setBoFilter(&filter);
        EXPECT_EQ(wdg.enabled, c.enabled);
        EXPECT_EQ(wdg.gainText, c.gainText);
        EXPECT_EQ(wdg.freqText, c.freqText);
        EXPECT_EQ(wdg.qText, c.qText);
    }
}

// The title carries the last number given as one character; before any number the prefix alone.
TEST(CtrlPSFilterPrnWdg, TitleCarriesTheLastFilterNumber)
{
    TBitmap page;
    makeWhitePage(page, 400, 400);
    OpenFilterWdg wdg;
    wdg.targetBitmap = &page;
    wdg.measure();
    wdg.draw();
    EXPECT_EQ(wdg.title, "PEQS or Shelf ");
    wdg.setFilterNo(2);
    wdg.setFilterNo(5);
    EXPECT_EQ(wdg.filterNoText, "5");
    wdg.draw();
    EXPECT_EQ(wdg.title, "PEQS or Shelf 5");
}

// The layout is taken from the page's font: the block is six lines high although five are
// printed, and as wide as its sample title; a channel block may widen it.
TEST(CtrlPSFilterPrnWdg, MeasuresSixLinesFromThePageFont)
{
    TBitmap page;
    makeWhitePage(page, 600, 600);
    TCanvas* c = page.Canvas;
    OpenFilterWdg wdg;
    wdg.targetBitmap = &page;
    wdg.measure();
    // The title keeps clear of the frame's left line.
    EXPECT_EQ(wdg.titleX, PrintingWdgBase::frameGap(*c));
    EXPECT_EQ(wdg.firstRowY, 2);
    EXPECT_EQ(wdg.labelX, c->TextWidth("Pl"));
    EXPECT_EQ(wdg.valueX, c->TextWidth(" PlFreq: "));
    EXPECT_EQ(wdg.rowHeight, c->TextHeight(" PlFrq: 105 "));
    EXPECT_EQ(wdg.getWidth(), c->TextWidth(" PQS or Shelf  3  "));
    EXPECT_EQ(wdg.getHeight(), 6 * c->TextHeight(" PQS or Shelf 3 "));
    EXPECT_GT(wdg.getHeight(), 0);
    wdg.setWidth(wdg.getWidth() + 40);
    EXPECT_EQ(wdg.getWidth(), c->TextWidth(" PQS or Shelf  3  ") + 40);
}

// Printed at its place, the block is the title, the four rows and the frame, nothing else; a
// disabled filter still prints its frequency, Q and gain, and drawing again changes nothing.
TEST(CtrlPSFilterPrnWdg, DrawsTitleRowsAndFrameAtItsPlace)
{
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        TBitmap drawn, expected;
        makeWhitePage(drawn, 700, 700);
        makeWhitePage(expected, 700, 700);
        LooseFilter filter(enabled, -6.0, 240, CtrlQTableLength - 1);
        OpenFilterWdg wdg;
        wdg.targetBitmap = &drawn;
        wdg.setBoFilter(&filter);
        wdg.measure();
        wdg.setLeft(30);
        wdg.setTop(40);
        wdg.setFilterNo(3);
        wdg.draw();
        wdg.draw();
        ASSERT_EQ(wdg.rows.size(), 4u);

        TCanvas* c = expected.Canvas;
        const int h = wdg.rowHeight;
        const int lx = 30 + wdg.labelX;
        const int vx = 30 + wdg.valueX;
        c->TextOut(30 + PrintingWdgBase::frameGap(*c), 42, "PEQS or Shelf 3");
        c->TextOut(lx, 42 + h, enabled ? "Enabled" : "Disabled");
        c->TextOut(lx, 42 + 2 * h, "Freq:");
        c->TextOut(vx, 42 + 2 * h, "1 kHz");
        c->TextOut(lx, 42 + 3 * h, "Q:");
        c->TextOut(vx, 42 + 3 * h, "Shelf");
        c->TextOut(lx, 42 + 4 * h, "Gain:");
        c->TextOut(vx, 42 + 4 * h, "-6.0");
        c->Pen->Color = clBlack;
        c->MoveTo(30, 40);
        c->LineTo(30 + wdg.getWidth(), 40);
        c->LineTo(30 + wdg.getWidth(), 40 + wdg.getHeight());
        c->LineTo(30, 40 + wdg.getHeight());
        c->LineTo(30, 40);
        EXPECT_TRUE(samePixels(drawn, expected));
    }
}

} // namespace
