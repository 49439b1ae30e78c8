/*
 * Makes small drawings on a recorded bitmap and checks what the canvas log says about the texts in
 * them. In the table-driven test each case draws on a fresh page while a CanvasLogging object is
 * alive; the page's log is then found by its size and passed to textLayoutFaults, whose result is
 * counted. Many cases come in near pairs that differ in one thing, such as drawing order, brush
 * style or position, so that the count turns on that difference. The last test asks placedTexts
 * where a text stands after a scaled copy.
 */
#include <canvas/CanvasLog.h>
#include <canvas/Graphics.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

struct LayoutCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    // Draws on a 100 x 40 bitmap (and whatever it makes on the way).
    std::function<void(TBitmap&)> draw;
    // How many faults the page's own log holds.
    std::size_t faults;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be listed as
// the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextLayout : public ::testing::TestWithParam<LayoutCase> {};

// A print-out checked through the log must show every text whole and apart: the check has to tell
// a cut or crossed text from a text that only stands near a line or another text.
TEST_P(TextLayout, FaultsAreTheTextsThatAreCutOrCrossed)
{
    const LayoutCase& c = GetParam();
    // Declared before the page, so it is alive for all the drawing and is destroyed after the
    // bitmap.
    CanvasLogging logging;
    TBitmap page;
    page.SetSize(100, 40);
    c.draw(page);
    std::shared_ptr<const CanvasLog> pageLog;
    // A case may create further bitmaps, each with its own size, so the size identifies the page.
    // The last match wins: a helper bitmap of 100 x 40 in a new case could be taken for the page.
    for (const auto& log : logging.logs())
        if (log->width == 100 && log->height == 40)
            pageLog = log;
    ASSERT_TRUE(pageLog);
    const std::vector<std::string> faults = textLayoutFaults(*pageLog);
    // Joined only for the failure message, which then shows which texts were reported and not just
    // a wrong count.
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    EXPECT_EQ(faults.size(), c.faults) << all;
}

// The clear brush leaves what lies under the letters visible. The style is not restored, so later
// drawing on the same canvas is clear as well.
void clearText(TCanvas* c, int x, int y, const char* text)
{
    c->Brush->Style = bsClear;
    c->TextOut(x, y, text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayout,
    ::testing::Values(
        LayoutCase{"TextInside", [](TBitmap& b) { b.Canvas->TextOut(2, 2, "Cab 1"); }, 0},
        LayoutCase{"TextPastTheRightEdge", [](TBitmap& b) { b.Canvas->TextOut(80, 2, "Ctrl.: 1"); }, 1},
        LayoutCase{"TextsSideBySide",
                   [](TBitmap& b) {
                       b.Canvas->TextOut(2, 2, "ab");
                       // Starts exactly where the first text ends: touching is not crossing.
                       b.Canvas->TextOut(2 + b.Canvas->TextWidth("ab"), 2, "cd");
                   },
                   0},
        LayoutCase{"TextsOverEachOther",
                   [](TBitmap& b) {
                       clearText(b.Canvas, 2, 2, "Q4NMDMixed");
                       // The first text starts at 2 and runs beyond 40. The pair counts as one
                       // fault, not one for each text.
                       clearText(b.Canvas, 40, 2, "5");
                   },
                   1},
        LayoutCase{"TheSameTextDrawnTwice",
                   [](TBitmap& b) {
                       b.Canvas->TextOut(2, 2, "12");
                       b.Canvas->TextOut(2, 2, "12");
                   },
                   0},
        LayoutCase{"LineAcrossAText",
                   [](TBitmap& b) {
                       b.Canvas->TextOut(2, 2, "Meas. units");
                       b.Canvas->MoveTo(20, 0);
                       b.Canvas->LineTo(20, 40);
                   },
                   1},
        LayoutCase{"LineUnderACellThatCoversIt",
                   [](TBitmap& b) {
                       b.Canvas->MoveTo(20, 0);
                       b.Canvas->LineTo(20, 40);
                       // A filled brush makes the text paint its whole cell, which hides the line
                       // drawn earlier. The same line drawn after the text is a fault.
                       b.Canvas->Brush->Color = clWhite;
                       b.Canvas->TextOut(2, 2, "Meas. units");
                   },
                   0},
        LayoutCase{"ClearTextOverALine",
                   [](TBitmap& b) {
                       b.Canvas->MoveTo(20, 0);
                       b.Canvas->LineTo(20, 40);
                       clearText(b.Canvas, 2, 2, "Meas. units");
                   },
                   1},
        LayoutCase{"FrameAroundItsText",
                   [](TBitmap& b) {
                       b.Canvas->Brush->Style = bsClear;
                       b.Canvas->Rectangle(0, 0, 60, 20);
                       b.Canvas->TextOut(3, 3, "LF");
                   },
                   0},
        LayoutCase{"FrameThroughItsText",
                   [](TBitmap& b) {
                       b.Canvas->Brush->Style = bsClear;
                       b.Canvas->TextOut(3, 3, "15.0 dBu");
                       b.Canvas->Rectangle(0, 0, 25, 20);
                   },
                   1},
        LayoutCase{"TextCutByItsClip", [](TBitmap& b) { b.Canvas->TextRect(TRect(0, 0, 20, 20), 2, 2, "HF NORMAL"); }, 1},
        LayoutCase{"PageClearedBetweenTwoDrawings",
                   [](TBitmap& b) {
                       b.Canvas->TextOut(2, 2, "page 1");
                       b.Canvas->Brush->Color = clWhite;
                       // Covers the whole page, so the first text is gone and cannot cross the
                       // second one at the same place.
                       b.Canvas->FillRect(TRect(0, 0, 100, 40));
                       b.Canvas->TextOut(2, 2, "page 2");
                   },
                   0},
        LayoutCase{"CopyOverAWholePageText",
                   [](TBitmap& b) {
                       TBitmap table;
                       table.SetSize(80, 20);
                       table.Canvas->TextOut(1, 1, "Ctrl.: 8");
                       clearText(b.Canvas, 10, 2, "Ct: 1");
                       // The copy covers 80 x 20 and hides the page text entirely, bringing a text
                       // of its own; this counts as replacing it. A copy without any text over a
                       // whole page text is a fault.
                       b.Canvas->Draw(0, 0, &table);
                   },
                   0},
        LayoutCase{"CopyOverPartOfAPageText",
                   [](TBitmap& b) {
                       TBitmap table;
                       table.SetSize(50, 20);
                       table.Canvas->TextOut(1, 1, "Ctrl.: 8");
                       clearText(b.Canvas, 10, 2, "Ct: 1  Ch: 3");
                       // The copy starts at 12 but the text at 10, so a strip of two pixels stays
                       // visible and the text is cut.
                       b.Canvas->Draw(12, 0, &table);
                   },
                   1},
        LayoutCase{"PictureOverAWholePageText",
                   [](TBitmap& b) {
                       TBitmap logo;
                       logo.SetSize(66, 30);
                       clearText(b.Canvas, 10, 2, "0.00");
                       b.Canvas->Draw(0, 0, &logo);
                   },
                   1},
        LayoutCase{"PictureOverPartOfAPageText",
                   [](TBitmap& b) {
                       TBitmap logo;
                       logo.SetSize(66, 30);
                       clearText(b.Canvas, 40, 2, "Q4NMD");
                       b.Canvas->CopyRect(TRect(0, 0, 60, 20), logo.Canvas, TRect(0, 0, 66, 30));
                   },
                   1},
        LayoutCase{"PictureBesideAPageText",
                   [](TBitmap& b) {
                       TBitmap logo;
                       logo.SetSize(20, 20);
                       clearText(b.Canvas, 2, 2, "Printed with");
                       b.Canvas->Draw(2 + b.Canvas->TextWidth("Printed with") + 2, 0, &logo);
                   },
                   0},
        LayoutCase{"PageTextOverACopiedText",
                   [](TBitmap& b) {
                       TBitmap table;
                       table.SetSize(50, 20);
                       table.Canvas->TextOut(1, 1, "Ctrl.: 8");
                       b.Canvas->Draw(12, 0, &table);
                       // Drawn after the copy and clear, so it runs through the copied text, which
                       // begins at 12 + 1 = 13.
                       clearText(b.Canvas, 10, 2, "Ct: 1  Ch: 3");
                   },
                   1},
        LayoutCase{"CutBesideFreeSpace", [](TBitmap& b) { b.Canvas->TextOut(2, 2, fittedText(*b.Canvas, "Q4NC HF", 20)); },
                   1},
        LayoutCase{"CutBeforeTheNextText",
                   [](TBitmap& b) {
                       // Shortened to 30 pixels from 2, the text ends by 32, just before its
                       // neighbour at 34, which accounts for the cut.
                       b.Canvas->TextOut(2, 2, fittedText(*b.Canvas, "Q4NC HF Normal", 30));
                       b.Canvas->TextOut(34, 2, "LC");
                   },
                   0},
        LayoutCase{"CutBeforeThePageEdge",
                   [](TBitmap& b) { b.Canvas->TextOut(2, 2, fittedText(*b.Canvas, "Q4NBDMixedSpeakerArray 16", 60)); },
                   0},
        LayoutCase{"CutBeforeAPicture",
                   [](TBitmap& b) {
                       TBitmap glyph;
                       glyph.SetSize(10, 10);
                       b.Canvas->TextOut(2, 2, fittedText(*b.Canvas, "Q4NC HF", 20));
                       // The same shortened text with nothing beside it is a fault; here the
                       // picture at 30 limits its room, as a text would.
                       b.Canvas->Draw(30, 0, &glyph);
                   },
                   0},
        LayoutCase{"CopyScaledPastThePage",
                   [](TBitmap& b) {
                       TBitmap table;
                       table.SetSize(50, 20);
                       table.Canvas->TextOut(30, 1, "HF");
                       // 50 x 20 becomes 100 x 40, so the text at 30 lands at 20 + 2 * 30 = 80
                       // and, twice as wide, passes the page edge at 100.
                       b.Canvas->StretchDraw(TRect(20, 0, 120, 40), &table);
                   },
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

// The texts of a bitmap copied onto a page stand where the copy put them, scaled with it.
TEST(TextLayoutPlaces, CopiedTextsLandWhereTheCopyPutsThem)
{
    CanvasLogging logging;
    TBitmap page;
    page.SetSize(200, 100);
    {
        // The inner scope destroys the source bitmap before the logs are read, so the page's log
        // must still give the copied text.
        TBitmap table;
        table.SetSize(50, 20);
        table.Canvas->TextOut(0, 0, "LF");
        page.Canvas->StretchDraw(TRect(100, 50, 200, 90), &table);
    }
    std::vector<PlacedText> placed;
    for (const auto& log : logging.logs())
        if (log->width == 200)
            placed = placedTexts(*log);
    // Stops the test here on a wrong count, since the checks below index the first element.
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].text, "LF");
    EXPECT_GE(placed[0].box.Left, 100);
    EXPECT_GE(placed[0].box.Top, 50);
    // At double scale the box may be under 40 wide, which leaves the unscaled text less than 20.
    EXPECT_LT(placed[0].box.Right, 140);
    EXPECT_EQ(placed[0].via, 0);
}

}  // namespace
