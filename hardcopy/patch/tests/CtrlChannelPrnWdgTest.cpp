#include <hardcopy/CtrlChannelPrnWdg.h>

#include "ControllerPrnWdgs.h"

#include <PrintSupport.h>
#include <ControllerFixture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace hardcopy::test;

template <class Wdg>
class Open : public Wdg {
public:
    using Wdg::rowHeight;
    using Wdg::rows;
    using Wdg::sectionType;
    using Wdg::title;
    using Wdg::gainText;
    using Wdg::gainTrimText;
};

std::vector<CanvasOp> opsOf(const std::vector<CanvasOp>& all, CanvasOp::Kind kind)
{
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : all)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

// The disc tells the one section a channel feeds; a channel that feeds mixed sections, none, or
// only under another controller's number must not claim one, and two-way classes know no type 2.
TEST(CtrlChannelPrnWdg, DiscColourTellsTheOneSectionFed)
{
    using namespace ctrlchannel;
    struct Feed {
        int group, type, controller, channel;
    };
    struct Case {
        const char* name;
        bool threeWay;
        int groups;
        std::vector<Feed> feeds;
        int sectionType;
        TColor colour;
    };
    const std::vector<Case> cases = {
        {"three-way, MF in one group", true, 2, {{0, 1, 0, 2}}, 1, discGreen},
        {"three-way, MF in two groups", true, 2, {{0, 1, 0, 2}, {1, 1, 0, 2}}, 1, discGreen},
        {"three-way, LF in one group and MF in another", true, 2, {{0, 0, 0, 2}, {1, 1, 0, 2}}, -1, clWhite},
        {"three-way, HF", true, 1, {{0, 2, 0, 2}}, 2, discRed},
        {"three-way, LF", true, 1, {{0, 0, 0, 2}}, 0, discBlue},
        {"no input", true, 2, {{0, 1, 0, 3}}, -1, clWhite},
        {"the same channel under another controller", true, 2, {{0, 1, 1, 2}}, -1, clWhite},
        {"no amplifier groups", true, 0, {{0, 1, 0, 2}}, -1, clWhite},
        {"two-way, HF only", false, 2, {{0, 1, 0, 2}, {1, 1, 0, 2}}, 1, discRed},
        {"two-way, LF only", false, 1, {{0, 0, 0, 2}}, 0, discBlue},
        {"two-way searches no type 2", false, 1, {{0, 2, 0, 2}}, -1, clWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WiredPatchConf conf(c.groups, 2);
        for (const Feed& f : c.feeds)
            conf.feed(f.group, f.type, f.controller, f.channel);
        Open<Q4NCArrayCtrlChannelPrnWdg> three;
        Open<Q4NMArrayCtrlChannelPrnWdg> two;
        CtrlChannelPrnWdg& wdg = c.threeWay ? static_cast<CtrlChannelPrnWdg&>(three) : two;
        wdg.setBoChannel(conf.controllers[0]->channels[2]);
        EXPECT_EQ(c.threeWay ? three.sectionType : two.sectionType, c.sectionType);

        TBitmap page;
        makeWhitePage(page, 900, 1600);
        wdg.targetBitmap = &page;
        wdg.measure();
        page.Canvas->StartRecording();
        wdg.draw();
        const std::vector<CanvasOp> ops = page.Canvas->StopRecording();
        const std::vector<CanvasOp> ellipses = opsOf(ops, CanvasOp::Ellipse);
        ASSERT_EQ(ellipses.size(), 1u);
        EXPECT_EQ(ellipses[0].brushColor, c.colour);
        EXPECT_EQ(ellipses[0].penColor, clWhite);
        // The disc is drawn last and leaves the pen and brush as the frames before it had them.
        ASSERT_GE(ops.size(), 2u);
        ASSERT_EQ(ops.back().kind, CanvasOp::Ellipse);
        EXPECT_EQ(page.Canvas->Pen->Color, ops[ops.size() - 2].penColor);
        EXPECT_EQ(page.Canvas->Brush->Color, ops[ops.size() - 2].brushColor);
    }
}

// The block's texts and places: title, three rows, five filter blocks one under the other from
// five lines down, each as wide as the channel, and the disc over the title line's right end.
TEST(CtrlChannelPrnWdg, LaysOutRowsFiltersAndDisc)
{
    WiredPatchConf conf(1);
    Channel* channel = conf.controllers[0]->channels[0];
    channel->enabled = false;
    channel->gain = 0.0;
    channel->gainTrim = -6.0;
    channel->psFilterList[4]->gain = 10.449;

    TBitmap page;
    makeWhitePage(page, 900, 1600);
    TCanvas* canvas = page.Canvas;
    Open<Q4NStackCtrlChannelPrnWdg> wdg;
    wdg.setBoChannel(channel);
    wdg.targetBitmap = &page;
    wdg.measure();
    const int h = canvas->TextHeight(" PlGain tirm: -30 ");
    const int sampleW = canvas->TextWidth(" PlGain tirm: -30.00");
    const int filterW = canvas->TextWidth(" PQS or Shelf  3  ");
    const int filterH = 6 * canvas->TextHeight(" PQS or Shelf 3 ");
    EXPECT_EQ(wdg.rowHeight, h);
    EXPECT_EQ(wdg.getWidth(), std::max(sampleW, filterW));
    EXPECT_EQ(wdg.getHeight(), 5 * h + 5 * filterH);

    wdg.setLeft(10);
    wdg.setTop(100);
    canvas->StartRecording();
    wdg.draw();
    const std::vector<CanvasOp> ops = canvas->StopRecording();
    EXPECT_EQ(wdg.title, "Channel ");
    ASSERT_EQ(wdg.rows.size(), 3u);

    const std::vector<CanvasOp> texts = opsOf(ops, CanvasOp::TextOut);
    auto at = [&](const std::string& text) {
        std::vector<TPoint> points;
        for (const CanvasOp& op : texts)
            if (op.text == text)
                points.push_back(op.points[0]);
        return points;
    };
    const int labelX = 10 + canvas->TextWidth("Pl");
    const int valueX = 10 + canvas->TextWidth("PlGain tirm: ");
    const int gap = PrintingWdgBase::frameGap(*canvas);
    EXPECT_EQ(at("Channel "), std::vector<TPoint>{TPoint(10 + gap, 102)});
    // The filters are disabled too: the channel's own row is the first.
    EXPECT_EQ(at("Disabled")[0], TPoint(labelX, 102 + h));
    EXPECT_EQ(at("Gain:")[0], TPoint(labelX, 102 + 2 * h));
    EXPECT_EQ(at("0.0")[0], TPoint(valueX, 102 + 2 * h));
    EXPECT_EQ(at("Gain trim:"), std::vector<TPoint>{TPoint(labelX, 102 + 3 * h)});
    EXPECT_EQ(at("-6.0"), std::vector<TPoint>{TPoint(valueX, 102 + 3 * h)});
    for (int i = 0; i < 5; ++i) {
        const std::string name = "PEQS or Shelf " + std::to_string(i + 1);
        EXPECT_EQ(at(name), std::vector<TPoint>{TPoint(10 + gap, 100 + 5 * h + i * filterH + 2)}) << name;
    }
    EXPECT_EQ(at("10.4").size(), 1u);

    const std::vector<CanvasOp> ellipses = opsOf(ops, CanvasOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    const int w = wdg.getWidth();
    // The disc keeps as clear of the frame's top and right lines as the titles of its left one.
    EXPECT_EQ(ellipses[0].points[0], TPoint(10 + w - h - gap, 100 + gap));
    EXPECT_EQ(ellipses[0].points[1], TPoint(10 + w - gap, 100 + gap + h));

    // Every filter frame spans the channel's width: its top line runs from x 10 to 10 + w.
    int fullWidthLines = 0;
    for (const CanvasOp& op : opsOf(ops, CanvasOp::LineTo))
        if (op.points[0] == TPoint(10, op.points[0].Y) && op.points[1] == TPoint(10 + w, op.points[0].Y))
            ++fullWidthLines;
    EXPECT_EQ(fullWidthLines, 6); // the top lines of the channel frame and the five filter frames
}

// Rebinding and renumbering replace what is printed, and the number is the last one given.
TEST(CtrlChannelPrnWdg, PrintsTheLastNumberAndBinding)
{
    WiredPatchConf conf(1, 2);
    conf.controllers[0]->channels[1]->gain = 3.0;
    conf.controllers[1]->channels[1]->gain = -2.25;
    Open<Q4NBStackCtrlChannelPrnWdg> wdg;
    wdg.setBoChannel(conf.controllers[0]->channels[1]);
    wdg.setBoChannel(conf.controllers[1]->channels[1]);
    EXPECT_EQ(wdg.gainText, "-2.3");
    EXPECT_EQ(wdg.gainTrimText, "0.0");
    TBitmap page;
    makeWhitePage(page, 900, 1600);
    wdg.targetBitmap = &page;
    wdg.measure();
    wdg.setChannelNo(2);
    wdg.setChannelNo(4);
    wdg.draw();
    EXPECT_EQ(wdg.title, "Channel 4");
}

} // namespace

namespace {

// Each named class carries its own row: a wrong section count or colour table in one row would
// give one type's discs the other family's colours.
TEST(CtrlChannelPrnWdg, EveryTypeHasItsRow)
{
    using namespace ctrlchannel;
    struct Row {
        const CtrlChannelType& type;
        const char* className;
        bool threeWay;
    };
    const Row rows[] = {
        {Q4NArrayCtrlChannelPrnWdg::typeValues, "Q4NArrayCtrlChannelPrnWdg", true},
        {Q4NCArrayCtrlChannelPrnWdg::typeValues, "Q4NCArrayCtrlChannelPrnWdg", true},
        {Q4NMArrayCtrlChannelPrnWdg::typeValues, "Q4NMArrayCtrlChannelPrnWdg", false},
        {Q4NDArrayCtrlChannelPrnWdg::typeValues, "Q4NDArrayCtrlChannelPrnWdg", true},
        {Q4NMDArrayCtrlChannelPrnWdg::typeValues, "Q4NMDArrayCtrlChannelPrnWdg", false},
        {Q4NMDMixedArrayCtrlChannelPrnWdg::typeValues, "Q4NMDMixedArrayCtrlChannelPrnWdg", false},
        {Q4NDMixedArrayCtrlChannelPrnWdg::typeValues, "Q4NDMixedArrayCtrlChannelPrnWdg", true},
        {Q4NStackCtrlChannelPrnWdg::typeValues, "Q4NStackCtrlChannelPrnWdg", true},
        {Q4NMStackCtrlChannelPrnWdg::typeValues, "Q4NMStackCtrlChannelPrnWdg", false},
        {Q4NCStackCtrlChannelPrnWdg::typeValues, "Q4NCStackCtrlChannelPrnWdg", true},
        {Q4NMDStackCtrlChannelPrnWdg::typeValues, "Q4NMDStackCtrlChannelPrnWdg", false},
        {Q4NMDMixedStackCtrlChannelPrnWdg::typeValues, "Q4NMDMixedStackCtrlChannelPrnWdg", false},
        {Q4NBArrayCtrlChannelPrnWdg::typeValues, "Q4NBArrayCtrlChannelPrnWdg", true},
        {Q4NBDMixedArrayCtrlChannelPrnWdg::typeValues, "Q4NBDMixedArrayCtrlChannelPrnWdg", true},
        {Q4NBStackCtrlChannelPrnWdg::typeValues, "Q4NBStackCtrlChannelPrnWdg", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.className);
        EXPECT_STREQ(r.type.className, r.className);
        EXPECT_EQ(r.type.sectionTypes, r.threeWay ? 3 : 2);
        CtrlChannelPrnWdg wdg(r.type);
        const TColor expected[] = {discBlue, r.threeWay ? discGreen : discRed, r.threeWay ? discRed : clWhite};
        EXPECT_EQ(wdg.discColour(-1), clWhite);
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(wdg.discColour(t), expected[t]) << t;
        EXPECT_EQ(wdg.discColour(3), clWhite);
    }
}

} // namespace
