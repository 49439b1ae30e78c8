#include <hardcopy/BorderPrnWdg.h>
#include <hardcopy/Module.h>

#include <PrintSupport.h>

#include <canvas/CanvasLog.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace hardcopy::test;

constexpr int pageW = 2285;
constexpr int pageH = 420;

class BorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        makeWhitePage(page, pageW, pageH);
        border.targetBitmap = &page;
        border.setWidth(pageW);
        border.setHeight(pageH);
        border.setLeft(0);
        border.setTop(0);
        logo.LoadFromResourceName(hardcopy::moduleInstance(), "QB_LOGO_SMALL");
    }

    TBitmap page;
    TBitmap logo;
    BorderPrnWdg border;
};

// The header's logo and the big logo are the library's own resources, of the sizes the pages are
// laid out for.
TEST(Logos, AreRegisteredWithTheirSizes)
{
    TBitmap small, big;
    small.LoadFromResourceName(hardcopy::moduleInstance(), "QB_LOGO_SMALL");
    big.LoadFromResourceName(hardcopy::moduleInstance(), "qb_logo_big");
    EXPECT_EQ(small.Width(), 66);
    EXPECT_EQ(small.Height(), 70);
    EXPECT_EQ(big.Width(), 261);
    EXPECT_EQ(big.Height(), 278);
    // A picture, not a blank: it has dark pixels and white ones.
    bool dark = false, white = false;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 66; ++x) {
            const TColor c = pixelAt(small, x, y);
            dark = dark || (c & 0xFF) < 100;
            white = white || c == clWhite;
        }
    EXPECT_TRUE(dark && white);
}

// The logo scaled to the header band: H pixels high and as wide as its shape makes that (66 x 70
// at its own size), its right edge on the page's.
struct LogoPlace {
    int left, width, height;
};

LogoPlace logoPlace(int header)
{
    const int width = static_cast<int>(std::lround(66.0 * header / 70.0));
    return {pageW - width, width, header};
}

// The logo as the page should show it at `l`: scaled from its 66 x 70 pixels.
void expectLogoAt(TBitmap& page, TBitmap& logo, const LogoPlace& l)
{
    TBitmap scaled;
    makeWhitePage(scaled, l.width, l.height);
    scaled.Canvas->CopyRect(TRect(0, 0, l.width, l.height), logo.Canvas, TRect(0, 0, 66, 70));
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x)
            ASSERT_EQ(pixelAt(page, l.left + x, y), pixelAt(scaled, x, y)) << x << ", " << y;
}

// Pages lay their content out from the header height, and the rule, frame and logo must sit on the
// page's edges exactly: on a page 2285 wide the frame's right edge is x 2283 and the logo, as high
// as the header band, ends at 2284. Without line distances nothing else is drawn below the header.
TEST_F(BorderTest, FrameRuleAndLogoSitOnThePageEdges)
{
    border.draw();
    const int header = border.getHeaderHeight();
    EXPECT_EQ(header, page.Canvas->TextHeight("FFF0005R") + 4);
    const LogoPlace l = logoPlace(header);
    expectLogoAt(page, logo, l);
    for (int x = 0; x < l.left; ++x) {
        EXPECT_EQ(pixelAt(page, x, 0), clBlack) << "top, x " << x;
        EXPECT_EQ(pixelAt(page, x, header + 2), clBlack) << "header rule, x " << x;
    }
    for (int x = 0; x <= pageW - 2; ++x) {
        EXPECT_EQ(pixelAt(page, x, header + 2), clBlack) << "header rule under the logo, x " << x;
        EXPECT_EQ(pixelAt(page, x, pageH - 2), clBlack) << "bottom, x " << x;
        EXPECT_EQ(pixelAt(page, x, pageH - 1), clWhite) << "below the bottom, x " << x;
    }
    for (int y = l.height; y <= pageH - 2; ++y) {
        EXPECT_EQ(pixelAt(page, 2283, y), clBlack) << "right, y " << y;
        EXPECT_EQ(pixelAt(page, 2284, y), clWhite) << "beyond the right, y " << y;
    }
    for (int y = 0; y <= pageH - 2; ++y)
        EXPECT_EQ(pixelAt(page, 0, y), clBlack) << "left, y " << y;
    for (int y = header + 3; y < pageH - 2; ++y)
        for (int x = 1; x < 2283; ++x)
            ASSERT_EQ(pixelAt(page, x, y), clWhite) << x << ", " << y;
}

// At its own 66 x 70 pixels the logo reached below the header band of a page of 150 or 300 dpi and
// covered the first block's text. Whatever the font the band is measured in (the page's
// resolution sets it), the logo stays inside the band, keeps its corner and its shape.
TEST_F(BorderTest, LogoStaysInsideTheHeaderBandAtEveryFontSize)
{
    for (int size : {4, 8, 12, 30, 60}) {
        SCOPED_TRACE(size);
        makeWhitePage(page, pageW, pageH);
        page.Canvas->Font->SetSize(size);
        std::vector<TRect> copies;
        {
            CanvasLogging logging;
            border.draw();
            for (const auto& log : logging.logs())
                for (const LoggedOp& op : log->ops)
                    if (op.op.kind == CanvasOp::Draw)
                        copies.push_back(op.to);
        }
        const int header = border.getHeaderHeight();
        ASSERT_EQ(copies.size(), 1u);
        const TRect to = copies[0];
        EXPECT_EQ(to.Right, pageW);
        EXPECT_EQ(to.Top, 0);
        EXPECT_EQ(to.Bottom, header) << "no lower than the band";
        EXPECT_NEAR((to.Right - to.Left) * 70.0 / to.Bottom, 66.0, 70.0 / to.Bottom) << "its shape";
    }
}

// A block at the bottom or the right gets its line along its inner edge, the vertical one from the
// header down; a distance off by one pixel cuts into the block.
TEST_F(BorderTest, OptionalLinesRunAlongTheBlocksInnerEdges)
{
    border.setBottomLineDist(100);
    border.setRightLineDist(300);
    border.draw();
    const int header = border.getHeaderHeight();
    for (int x = 0; x <= pageW - 2; ++x)
        EXPECT_EQ(pixelAt(page, x, pageH - 100), clBlack) << "bottom line, x " << x;
    for (int y = header; y <= pageH - 2; ++y)
        EXPECT_EQ(pixelAt(page, pageW - 300, y), clBlack) << "right line, y " << y;
    EXPECT_EQ(pixelAt(page, pageW - 300, header - 1), clWhite);
    EXPECT_EQ(pixelAt(page, pageW - 299, 200), clWhite);
    EXPECT_EQ(pixelAt(page, 500, pageH - 99), clWhite);
}

// The five header texts stand where the measured widths put them: the first pair at the left, the
// owner line 2 pixels before the logo, the second pair half the slack after the first pair. The
// reference page writes the same texts at the positions computed here.
TEST_F(BorderTest, HeaderTextsStandWhereTheSlackPutsThem)
{
    struct Case {
        const char* name;
        std::string texts[4];
    };
    const std::vector<Case> cases = {
        {"venue and page", {"Venue: ", "Main hall", "Page: ", "1/3"}},
        {"all empty", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWhitePage(page, pageW, pageH);
        border.setTexts(c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
        border.draw();

        TBitmap expected;
        makeWhitePage(expected, pageW, pageH);
        TCanvas* e = expected.Canvas;
        const int header = e->TextHeight("FFF0005R") + 4;
        e->MoveTo(0, 0);
        e->LineTo(pageW - 2, 0);
        e->LineTo(pageW - 2, pageH - 2);
        e->LineTo(0, pageH - 2);
        e->LineTo(0, 0);
        e->MoveTo(0, header + 2);
        e->LineTo(pageW - 1, header + 2);
        int t[4];
        for (int i = 0; i < 4; ++i)
            t[i] = e->TextWidth(c.texts[i]);
        const int owner = e->TextWidth("Printed with Plenaro");
        const LogoPlace l = logoPlace(header);
        const int slack = pageW - (t[0] + t[1] + t[2] + t[3] + owner + l.width);
        EXPECT_GE(slack, 0);
        const int second = static_cast<int>(t[0] + t[1] + slack * 0.5);
        e->TextOut(2, 2, c.texts[0]);
        e->TextOut(2 + t[0], 2, c.texts[1]);
        e->TextOut(second, 2, c.texts[2]);
        e->TextOut(second + t[2], 2, c.texts[3]);
        e->TextOut(l.left - owner - 2, 2, "Printed with Plenaro");
        e->CopyRect(TRect(l.left, 0, pageW, l.height), logo.Canvas, TRect(0, 0, 66, 70));
        EXPECT_TRUE(samePixels(page, expected));
    }
}

// A project name wider than the header ran over the second pair, the owner line and the logo: the
// values share the room the labels leave before the owner line, each pair a blank before the next
// text; a value that needs no more than half of it stays whole and the other is cut with an ellipsis,
// and the owner line and the logo keep their places.
TEST_F(BorderTest, LongHeaderValuesAreCutBeforeTheOwnerLine)
{
    const std::string longName(150, 'W');
    struct Case {
        const char* name;
        std::string texts[4];
        bool firstWhole;
        bool secondWhole;
    };
    const std::vector<Case> cases = {
        {"a long name alone", {"Venue: ", longName, "", ""}, false, true},
        {"a long name and a short second value", {"Venue: ", longName, "Patch conf.: ", "12Q4NC HF Norm LC"}, false,
         true},
        {"a short name and a long second value", {"Venue: ", "Main hall", "Patch conf.: ", longName}, true, false},
        {"two long values", {"Venue: ", longName, "Patch conf.: ", longName + "X"}, false, false},
    };
    const int blank = page.Canvas->TextWidth(" ");
    const LogoPlace l = logoPlace(border.getHeaderHeight());
    const int ownerX = l.left - page.Canvas->TextWidth("Printed with Plenaro") - 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWhitePage(page, pageW, pageH);
        CanvasLogging logging;
        border.setTexts(c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
        border.draw();
        std::vector<PlacedText> header;
        for (const auto& log : logging.logs()) {
            EXPECT_EQ(textLayoutFaults(*log), std::vector<std::string>{});
            for (const PlacedText& t : placedTexts(*log))
                if (t.box.Top < border.getHeaderHeight())
                    header.push_back(t);
        }
        // The texts left to right: the first pair, the second pair when it has texts, the owner line.
        std::sort(header.begin(), header.end(), [](const PlacedText& a, const PlacedText& b) {
            return a.box.Left < b.box.Left;
        });
        ASSERT_EQ(header.size(), c.texts[2].empty() ? 3u : 5u);
        EXPECT_EQ(header.back().text, "Printed with Plenaro");
        EXPECT_GE(header.back().box.Left, ownerX);
        for (std::size_t i = 0; i + 1 < header.size(); ++i)
            EXPECT_LE(header[i].box.Right + blank, header[i + 1].box.Left) << header[i].text;
        const auto standsAs = [](const std::string& printed, const std::string& text, bool whole) {
            if (whole)
                return printed == text;
            const std::string mark = "\xE2\x80\xA6";
            return printed.size() > mark.size() && printed.ends_with(mark) &&
                   text.starts_with(printed.substr(0, printed.size() - mark.size()));
        };
        EXPECT_TRUE(standsAs(header[1].text, c.texts[1], c.firstWhole)) << header[1].text;
        if (!c.texts[2].empty()) {
            EXPECT_TRUE(standsAs(header[3].text, c.texts[3], c.secondWhole)) << header[3].text;
        }
        expectLogoAt(page, logo, l);
    }
}

// A widget that changed the canvas font before the border is measured or drawn gets a header band
// of that font's height, and the rule moves with it.
TEST_F(BorderTest, HeaderHeightFollowsTheCanvasFont)
{
    const int before = border.getHeaderHeight();
    page.Canvas->Font->SetSize(20);
    const int after = border.getHeaderHeight();
    EXPECT_EQ(after, page.Canvas->TextHeight("FFF0005R") + 4);
    EXPECT_GT(after, before);
    border.draw();
    EXPECT_EQ(pixelAt(page, 10, after + 2), clBlack);
    EXPECT_EQ(pixelAt(page, 10, before + 2), clWhite);

    BorderPrnWdg unplaced;
    EXPECT_EQ(unplaced.getHeaderHeight(), 0);
    unplaced.draw();
}

} // namespace
