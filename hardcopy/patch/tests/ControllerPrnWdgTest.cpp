#include "ControllerPrnWdg.h"
#include "ControllerPrnWdgs.h"

#include <PrintSupport.h>
#include <ControllerFixture.h>

#include <canvas/CanvasLog.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace hardcopy::test;

template <class Wdg>
class Open : public Wdg {
public:
    using Wdg::rowHeight;
    using Wdg::rows;
    using Wdg::title;
};

std::vector<CanvasOp> textsOf(const std::vector<CanvasOp>& all)
{
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : all)
        if (op.kind == CanvasOp::TextOut)
            out.push_back(op);
    return out;
}

// The controller block is its title above six channel blocks at the first block's pitch; the
// width is the six widths' sum however often it is measured, and the title carries the last number.
TEST(ControllerPrnWdg, LaysOutTitleAndSixChannels)
{
    WiredPatchConf conf(1);
    for (int i = 0; i < 6; ++i)
        conf.controllers[0]->channels[i]->gain = i;
    TBitmap page;
    makeWhitePage(page, 3000, 1800);
    TCanvas* canvas = page.Canvas;
    Open<Q4NCArrayControllerPrnWdg> wdg;
    wdg.setBoController(conf.controllers[0]);
    wdg.targetBitmap = &page;
    wdg.measure();
    wdg.measure();
    Q4NCArrayCtrlChannelPrnWdg probe;
    probe.targetBitmap = &page;
    probe.measure();
    const int h = canvas->TextHeight(" PlLength: 105 ");
    EXPECT_EQ(wdg.getWidth(), 6 * probe.getWidth());
    EXPECT_EQ(wdg.getHeight(), 2 * h + probe.getHeight());

    wdg.setLeft(10);
    wdg.setTop(50);
    canvas->StartRecording();
    wdg.draw();
    const std::vector<CanvasOp> texts = textsOf(canvas->StopRecording());
    EXPECT_EQ(wdg.title, "Controller ");
    EXPECT_TRUE(wdg.rows.empty());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "Controller ");
    EXPECT_EQ(texts[0].points[0], TPoint(12, 52));
    std::vector<TPoint> channelTitles;
    for (const CanvasOp& op : texts)
        if (op.text.rfind("Channel ", 0) == 0)
            channelTitles.push_back(op.points[0]);
    ASSERT_EQ(channelTitles.size(), 6u);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(channelTitles[k - 1],
                  TPoint(10 + (k - 1) * probe.getWidth() + PrintingWdgBase::frameGap(*canvas), 50 + h + 4 + 2))
            << k;
    // The channels are numbered 1 to 6 from the left and show the bound controller's gains.
    int found = 0;
    for (const CanvasOp& op : texts)
        for (int k = 1; k <= 6; ++k)
            if (op.text == "Channel " + std::to_string(k) &&
                op.points[0].X == 10 + PrintingWdgBase::frameGap(*canvas) + (k - 1) * probe.getWidth())
                ++found;
    EXPECT_EQ(found, 6);

    wdg.setControllerNo(2);
    wdg.setControllerNo(3);
    wdg.draw();
    EXPECT_EQ(wdg.title, "Controller 3");
}

// How far `box` stands from the frame lines of `log` that run beside it: vertical lines over its
// rows, horizontal ones over its columns; negative when one crosses it.
int clearanceFromLines(const CanvasLog& log, const TRect& box)
{
    int nearest = 1 << 20;
    for (const LoggedOp& l : log.ops) {
        if (l.op.kind != CanvasOp::LineTo)
            continue;
        const TPoint a = l.op.points[0], b = l.op.points[1];
        if (a.X == b.X && std::max(a.Y, b.Y) >= box.Top && std::min(a.Y, b.Y) <= box.Bottom)
            nearest = std::min(nearest, a.X < box.Left ? box.Left - a.X : a.X > box.Right ? a.X - box.Right : -1);
        else if (a.Y == b.Y && std::max(a.X, b.X) >= box.Left && std::min(a.X, b.X) <= box.Right)
            nearest = std::min(nearest, a.Y < box.Top ? box.Top - a.Y : a.Y > box.Bottom ? a.Y - box.Bottom : -1);
    }
    return nearest;
}

// The titles of the channel and filter blocks stood two pixels inside their frames, their ink on
// the line, and each channel's disc two pixels from the line beside the next channel's title: on
// a printed controller block every text and every disc keeps at least the frame gap from the
// frame lines beside it, and no disc comes nearer a text.
TEST(ControllerPrnWdg, TitlesAndDiscsKeepClearOfTheFrames)
{
    WiredPatchConf conf(2);
    conf.className = "Q4NCArrayPatchConf";
    // Every channel feeds one section, so that every disc is coloured.
    for (int k = 0; k < 6; ++k)
        conf.feed(k / 3, k % 3, 0, k);
    TBitmap page;
    makeWhitePage(page, 2400, 1800);
    const int gap = PrintingWdgBase::frameGap(*page.Canvas);
    CanvasLogging logging;
    ControllerPrnWdg wdg;
    wdg.targetBitmap = &page;
    wdg.setBoController(conf.controllers[0]);
    wdg.measure();
    ASSERT_LT(wdg.getWidth() + 20, page.Width());
    wdg.setTop(30);
    wdg.setLeft(10);
    wdg.setControllerNo(1);
    wdg.draw();

    std::shared_ptr<const CanvasLog> log;
    for (const std::shared_ptr<const CanvasLog>& l : logging.logs())
        if (l->width == page.Width() && l->height == page.Height())
            log = l;
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(textLayoutFaults(*log), std::vector<std::string>{});
    std::vector<TRect> inks, discs;
    for (const LoggedOp& l : log->ops) {
        if (l.op.kind == CanvasOp::TextOut && l.ink.Right > l.ink.Left) {
            inks.push_back(l.ink);
            EXPECT_GE(clearanceFromLines(*log, l.ink), gap) << l.op.text;
        } else if (l.op.kind == CanvasOp::Ellipse) {
            const TRect disc(l.op.points[0], l.op.points[1]);
            discs.push_back(disc);
            EXPECT_GE(clearanceFromLines(*log, disc), gap) << "disc at " << disc.Left << "," << disc.Top;
        }
    }
    ASSERT_EQ(discs.size(), 6u);
    for (const TRect& disc : discs)
        for (const TRect& ink : inks)
            EXPECT_GE(std::max({disc.Left - ink.Right, ink.Left - disc.Right, disc.Top - ink.Bottom, ink.Top - disc.Bottom}),
                      gap);
}

// The dispatcher makes the block of the configuration's class and forwards to it; the four
// configuration classes without a block leave it unbound and harmless, and a number set at any
// time reaches the block.
TEST(ControllerPrnWdg, DispatcherBindsTheBlockOfTheConfigurationClass)
{
    struct Row {
        const char* confClass;
        const std::type_info* wdgType;
    };
    const Row rows[] = {
        {"Q4NArrayPatchConf", &typeid(Q4NArrayControllerPrnWdg)},
        {"Q4NCArrayPatchConf", &typeid(Q4NCArrayControllerPrnWdg)},
        {"Q4NMArrayPatchConf", &typeid(Q4NMArrayControllerPrnWdg)},
        {"Q4NDArrayPatchConf", &typeid(Q4NDArrayControllerPrnWdg)},
        {"Q4NMDArrayPatchConf", &typeid(Q4NMDArrayControllerPrnWdg)},
        {"Q4NMDMixedArrayPatchConf", &typeid(Q4NMDMixedArrayControllerPrnWdg)},
        {"Q4NDMixedArrayPatchConf", &typeid(Q4NDMixedArrayControllerPrnWdg)},
        {"Q4NStackPatchConf", &typeid(Q4NStackControllerPrnWdg)},
        {"Q4NMStackPatchConf", &typeid(Q4NMStackControllerPrnWdg)},
        {"Q4NCStackPatchConf", &typeid(Q4NCStackControllerPrnWdg)},
        {"Q4NMDStackPatchConf", &typeid(Q4NMDStackControllerPrnWdg)},
        {"Q4NMDMixedStackPatchConf", &typeid(Q4NMDMixedStackControllerPrnWdg)},
        {"Q4NBArrayPatchConf", &typeid(Q4NBArrayControllerPrnWdg)},
        {"Q4NBDMixedArrayPatchConf", &typeid(Q4NBDMixedArrayControllerPrnWdg)},
        {"Q4NBStackPatchConf", &typeid(Q4NBStackControllerPrnWdg)},
        {"Q4NCDArrayPatchConf", nullptr},
        {"Q4NCDMixedArrayPatchConf", nullptr},
        {"Q4NCDStackPatchConf", nullptr},
        {"Q4NCDMixedStackPatchConf", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.confClass);
        WiredPatchConf conf(1);
        conf.className = r.confClass;
        TBitmap page;
        makeWhitePage(page, 3000, 1800);
        ControllerPrnWdg dispatcher;
        dispatcher.setControllerNo(2);
        dispatcher.targetBitmap = &page;
        dispatcher.setBoController(conf.controllers[0]);
        dispatcher.measure();
        if (!r.wdgType) {
            EXPECT_EQ(dispatcher.boundWdg(), nullptr);
            EXPECT_EQ(dispatcher.getWidth(), 0);
            EXPECT_EQ(dispatcher.getHeight(), 0);
            dispatcher.setControllerNo(1);
            EXPECT_EQ(dispatcher.controllerNo, 1);
            page.Canvas->StartRecording();
            dispatcher.draw();
            EXPECT_TRUE(page.Canvas->StopRecording().empty());
            continue;
        }
        ASSERT_NE(dispatcher.boundWdg(), nullptr);
        EXPECT_EQ(typeid(*dispatcher.boundWdg()), *r.wdgType);
        EXPECT_GT(dispatcher.getWidth(), 0);
        EXPECT_EQ(dispatcher.getWidth(), dispatcher.boundWdg()->getWidth());
        EXPECT_EQ(dispatcher.PrintingWdgBase::getWidth(), 0);
        dispatcher.setLeft(7);
        dispatcher.setTop(9);
        page.Canvas->StartRecording();
        dispatcher.draw();
        std::vector<CanvasOp> texts = textsOf(page.Canvas->StopRecording());
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, "Controller 2"); // the number set before binding
        EXPECT_EQ(texts[0].points[0], TPoint(9, 11));
        dispatcher.setControllerNo(3);
        page.Canvas->StartRecording();
        dispatcher.draw();
        texts = textsOf(page.Canvas->StopRecording());
        EXPECT_EQ(texts[0].text, "Controller 3"); // one set after, at once
    }
}

// A copy has a registry of its own and no block; unknown names give null and add nothing; binding
// again replaces the block.
TEST(ControllerPrnWdg, CopiesAreUnboundAndUnknownNamesAddNothing)
{
    WiredPatchConf conf(1);
    conf.className = "Q4NStackPatchConf";
    ControllerPrnWdg dispatcher;
    dispatcher.setControllerNo(2);
    dispatcher.setBoController(conf.controllers[0]);
    ASSERT_NE(dispatcher.boundWdg(), nullptr);
    ControllerPrnWdg copy(dispatcher);
    EXPECT_EQ(copy.boundWdg(), nullptr);
    EXPECT_EQ(copy.controllerNo, 2);
    EXPECT_EQ(copy.wdgFactory.creators.size(), 15u);

    for (const char* name : {"", "Q4NCDArrayPatchConf", "Q4NCSpeakerArray"}) {
        EXPECT_EQ(copy.wdgFactory.create(name), nullptr) << name;
        EXPECT_EQ(copy.wdgFactory.creators.size(), 15u) << name;
    }

    conf.className = "Q4NMStackPatchConf";
    dispatcher.setBoController(conf.controllers[0]);
    ASSERT_NE(dispatcher.boundWdg(), nullptr);
    EXPECT_EQ(typeid(*dispatcher.boundWdg()), typeid(Q4NMStackControllerPrnWdg));
    conf.className = "Q4NCDStackPatchConf";
    dispatcher.setBoController(conf.controllers[0]);
    EXPECT_EQ(dispatcher.boundWdg(), nullptr);
}

} // namespace

namespace {

// A channel block of a fixed size, to lay the controller block out by given numbers.
class FixedChannel : public PrintingWdgBase {
public:
    static inline std::vector<std::pair<TPoint, int>> drawn;
    int number = 0;
    void measure()
    {
        width = 100;
        height = 300;
    }
    void setBoChannel(Channel*) {}
    void setChannelNo(unsigned char n) { number = n; }
    void draw() override { drawn.push_back({TPoint(left, top), number}); }
};

class FixedController : public FamilyControllerPrnWdg<FixedChannel> {
public:
    static constexpr ControllerWdgType row{.classType = "FixedController", .viewTarget = "FixedPatchConf"};
    FixedController() : FamilyControllerPrnWdg(row) {}
    using FamilyControllerPrnWdg::title;
};

// The resolution at which the page font's line is `height` pixels, so a layout can be checked
// with round numbers.
int dpiForLineHeight(int height)
{
    for (int dpi = 30; dpi < 400; ++dpi) {
        TBitmap probe;
        makeWhitePage(probe, 10, 10, dpi);
        if (probe.Canvas->TextHeight(" PlLength: 105 ") == height)
            return dpi;
    }
    return 0;
}

// Six blocks of 100 x 300 with a line of 16: 600 x 332; at top 50, left 10 the title at (12, 52)
// and channel k at x 10 + (k - 1) * 100, y 70, numbered 1 to 6.
TEST(ControllerPrnWdg, LaysOutGivenChannelSizes)
{
    const int dpi = dpiForLineHeight(16);
    ASSERT_GT(dpi, 0);
    TBitmap page;
    makeWhitePage(page, 800, 500, dpi);
    FixedController wdg;
    wdg.targetBitmap = &page;
    wdg.measure();
    EXPECT_EQ(wdg.getWidth(), 600);
    EXPECT_EQ(wdg.getHeight(), 332);
    wdg.setLeft(10);
    wdg.setTop(50);
    FixedChannel::drawn.clear();
    page.Canvas->StartRecording();
    wdg.draw();
    const std::vector<CanvasOp> texts = textsOf(page.Canvas->StopRecording());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].points[0], TPoint(12, 52));
    ASSERT_EQ(FixedChannel::drawn.size(), 6u);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(FixedChannel::drawn[k - 1].first, TPoint(10 + (k - 1) * 100, 70)) << k;
        EXPECT_EQ(FixedChannel::drawn[k - 1].second, k);
    }
}

} // namespace
