#pragma once
// What every dispatcher of type-specific blocks (a PrnWdgDispatcher) does alike, checked the same
// way for each: a counting stand-in for the blocks, forwarding to the bound block, and the empty
// dispatcher.

#include "PrintSupport.h"

#include <hardcopy/PrintingWdgBase.h>

#include <canvas/TBitmap.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

class SpeakerGroup;

namespace hardcopy::test {

// A block that counts its deletions and records what reached it.
template <class Spec>
class CountingBlock : public Spec {
public:
    static inline int deleted = 0;
    static Spec* create() { return new CountingBlock(); }
    ~CountingBlock() override { ++deleted; }
    void measure() override
    {
        measuredOn = this->targetBitmap;
        this->height = 120;
        this->width = 80;
    }
    void setBoSpeakerGroup(SpeakerGroup* g) override { boundTo = g; }
    void draw() override
    {
        drawnAt = {this->xWdg2Canv(0), this->yWdg2Canv(0)};
        drawnOn = this->targetBitmap;
    }

    SpeakerGroup* boundTo = nullptr;
    TBitmap* measuredOn = nullptr;
    TBitmap* drawnOn = nullptr;
    std::pair<int, int> drawnAt{-1, -1};
};

// With `block` bound: measuring hands the bitmap (`first`), drawing the place; the sizes are the
// block's while the dispatcher's own stay 0; the block keeps the bitmap of its last measure even
// when the dispatcher's target has moved on to `second`.
template <class Dispatcher, class Spec>
void expectForwardsToBoundBlock(Dispatcher& d, CountingBlock<Spec>& block, TBitmap& first, TBitmap& second)
{
    d.targetBitmap = &first;
    d.measure();
    EXPECT_EQ(block.measuredOn, &first);
    EXPECT_EQ(d.getHeight(), 120);
    EXPECT_EQ(d.getWidth(), 80);
    d.setHeight(500);
    d.setWidth(400);
    EXPECT_EQ(d.getHeight(), 500);
    EXPECT_EQ(d.getWidth(), 400);
    EXPECT_EQ(d.PrintingWdgBase::getHeight(), 0);
    EXPECT_EQ(d.PrintingWdgBase::getWidth(), 0);

    d.setTop(30);
    d.setLeft(20);
    EXPECT_EQ(block.yWdg2Canv(0), 0) << "the place passes at drawing";
    d.targetBitmap = &second;
    d.draw();
    EXPECT_EQ(block.drawnAt, (std::pair<int, int>{20, 30}));
    EXPECT_EQ(block.drawnOn, &first) << "the bitmap of the last measure";
}

// Without a bound block the dispatcher measures 0 x 0 and leaves `page` as white as `white`.
template <class Dispatcher>
void expectDrawsNothing(Dispatcher& d, TBitmap& page, TBitmap& white)
{
    d.targetBitmap = &page;
    d.measure();
    d.draw();
    EXPECT_EQ(d.getHeight(), 0);
    EXPECT_EQ(d.getWidth(), 0);
    EXPECT_TRUE(samePixels(page, white));
}

// The registry answers unknown names with nothing and without adding them.
template <class Dispatcher>
void expectUnknownNamesAddNothing(Dispatcher& d)
{
    const std::size_t size = d.wdgFactory.creators.size();
    EXPECT_EQ(d.wdgFactory.create(""), nullptr);
    EXPECT_EQ(d.wdgFactory.create("Q4NCArrayPatchConf"), nullptr);
    EXPECT_EQ(d.wdgFactory.creators.size(), size);
}

} // namespace hardcopy::test
