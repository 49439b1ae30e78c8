#include "support/PatchScene.h"

#include <canvas/CanvasLog.h>

#include <modelcore/Channel.h>
#include <modelcore/Controller.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using patch_test::copiesOfWidth;
using patch_test::ofKind;

// A widget drawing onto a recorded bitmap, with amplifiers fed by a real configuration's channels
// and driving the sections of real cabinets standing alone.
class WidgetScene : public patch_test::PatchScene {
public:
    PatchConf* q4nc = nullptr;
    std::vector<std::unique_ptr<Cabinet>> cabs;
    std::unique_ptr<TBitmap> bitmap = std::make_unique<TBitmap>();

    void SetUp() override
    {
        PatchScene::SetUp();
        if (HasFatalFailure())
            return;
        q4nc = venue->patchConfs->add("Q4NCArrayPatchConf");
        ASSERT_NE(q4nc, nullptr);
        bitmap->SetSize(400, 120);
        bitmap->Canvas->Font->SetSize(8);
    }

    // The LF section of a cabinet at `index` of type `type`.
    Section* lf(int index, const char* type = "Q4NC")
    {
        cabs.emplace_back(patch_test::newCabinet(type));
        cabs.back()->setCabinetIndex(index);
        return dynamic_cast<SectionedCabinet&>(*cabs.back()).lfSection;
    }

    std::vector<CanvasOp> draw(AmplifierWdg& w, Amplifier* a, int side, bool arrow, int left = 150, int top = 40)
    {
        w.deBitmap = bitmap.get();
        w.setProps(a, side, arrow);
        w.setDELeft(left);
        w.setDETop(top);
        bitmap->Canvas->StartRecording();
        w.drawDE();
        return bitmap->Canvas->StopRecording();
    }
};

// The glyph by state and side, and the arrow only with an amplifier and the flag; a state or side
// outside what the configurations write draws the white glyph facing left without an arrow.
TEST_F(WidgetScene, GlyphAndArrowByStateAndSide)
{
    const AmplifierGlyphs& g = *amplifierGlyphs;
    struct Case {
        bool present;
        int state;
        int side;
        bool arrow;
        TBitmap* glyph;
        TBitmap* arrowGlyph;
    };
    const std::vector<Case> cases = {
        {false, 0, 0, true, g.whiteAmpLeft, nullptr},      {false, 1, 1, true, g.whiteAmpRight, nullptr},
        {true, 0, 0, true, g.redAmpLeft, g.redArrowLeft},  {true, 0, 1, false, g.redAmpRight, nullptr},
        {true, 1, 0, true, g.yellowAmpLeft, g.yellowArrowLeft}, {true, 1, 1, true, g.yellowAmpRight, g.yellowArrowRight},
        {true, 2, 0, true, g.whiteAmpLeft, g.yellowArrowLeft}, {true, 2, 1, true, g.whiteAmpRight, g.yellowArrowRight},
        {true, 3, 1, true, g.whiteAmpLeft, nullptr},       {true, -1, 0, true, g.whiteAmpLeft, nullptr},
        {true, 0, 2, true, g.whiteAmpLeft, nullptr},       {false, 0, -1, false, g.whiteAmpLeft, nullptr},
    };
    for (const Case& c : cases) {
        Amplifier a;
        a.groupParity = c.state;
        Q4NCAmplifierWdg w;
        const std::vector<CanvasOp> ops = draw(w, c.present ? &a : nullptr, c.side, c.arrow);
        const std::string what = "state " + std::to_string(c.state) + " side " + std::to_string(c.side);
        EXPECT_EQ(w.glyph, c.glyph) << what;
        EXPECT_EQ(w.arrowGlyph, c.arrowGlyph) << what;
        EXPECT_EQ(w.drawTexts, c.present) << what;
        const auto draws = ofKind(ops, CanvasOp::Draw);
        ASSERT_EQ(draws.size(), c.arrowGlyph != nullptr ? 2u : 1u) << what;
        EXPECT_EQ(draws[0].bitmap, c.glyph);
        EXPECT_EQ(draws[0].points[0], TPoint(150, 40));
        if (!c.present) {
            EXPECT_TRUE(ofKind(ops, CanvasOp::TextOut).empty()) << what;
        }
    }
}

// The panel's two lines at (left + 22, top + 3) and (left + 22, top + 17); an empty line leaves no mark.
TEST_F(WidgetScene, InOutTextsOnThePanel)
{
    Amplifier a;
    a.channel = q4nc->controllers[0]->channels[2];
    a.firstLoad = lf(0);
    Q4NCAmplifierWdg w;
    auto texts = ofKind(draw(w, &a, 0, false), CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, " Ct: 1  Ch: 3");
    EXPECT_EQ(texts[0].points[0], TPoint(172, 43));
    EXPECT_EQ(texts[1].text, " LF ");
    EXPECT_EQ(texts[1].points[0], TPoint(172, 57));
    a.channel = nullptr;
    texts = ofKind(draw(w, &a, 0, false), CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, " LF ");
}

// The cells of the panel lines one drawing of the widget wrote on the scene's bitmap, as logged.
std::vector<LoggedOp> panelCells(const CanvasLogging& logging, int left)
{
    std::vector<LoggedOp> cells;
    for (const auto& log : logging.logs())
        for (const LoggedOp& op : log->ops)
            if (op.op.kind == CanvasOp::TextOut && op.op.points[0].X == left + 22)
                cells.push_back(op);
    return cells;
}

// Every panel line, for each controller and channel a configuration has, is written inside the
// panel: from x 22 to the panel's outline at x 80, where the connector's In or out label begins,
// and within its row. A font wider than the view's draws the line whole in a smaller size and
// leaves the canvas's font as it was. Guards the input line running into the In/out label of
// the glyph, which no check of the texts alone can see (those labels are part of the picture).
TEST_F(WidgetScene, PanelLinesStayInsideThePanel)
{
    struct Case {
        const char* font;
        int height;
    };
    const Case fonts[] = {{"the view's font", -11}, {"a wider font", -15}};
    for (const Case& f : fonts) {
        for (int side : {0, 1})
            for (Controller* k : q4nc->controllers) {
                if (k == nullptr)
                    continue;
                for (Channel* ch : k->channels) {
                    Amplifier a;
                    a.channel = ch;
                    a.firstLoad = lf(0);
                    Q4NCAmplifierWdg w;
                    bitmap->Canvas->Font->SetHeight(f.height);
                    std::vector<LoggedOp> cells;
                    {
                        CanvasLogging logging;
                        draw(w, &a, side, false);
                        cells = panelCells(logging, 150);
                    }
                    const std::string line = w.inputLine();
                    SCOPED_TRACE(std::string(f.font) + ": \"" + line + "\" side " + std::to_string(side));
                    EXPECT_EQ(bitmap->Canvas->Font->Height(), f.height) << "the font is restored";
                    ASSERT_EQ(cells.size(), 2u);
                    EXPECT_EQ(cells[0].op.text, line) << "the numbers are written whole";
                    EXPECT_EQ(cells[1].op.text, " LF ");
                    const int rowTops[2] = {40 + 3, 40 + 17};
                    for (int r = 0; r < 2; ++r) {
                        EXPECT_EQ(cells[r].cell.Left, 150 + 22);
                        EXPECT_LE(cells[r].cell.Right, 150 + 80);
                        EXPECT_EQ(cells[r].cell.Top, rowTops[r]);
                        EXPECT_LE(cells[r].cell.Bottom, rowTops[r] + 13);
                    }
                }
            }
    }
    bitmap->Canvas->Font->SetSize(8);
}

// Three-way labels name one or two cabinets; on side 0 the label ends at the arrow's left edge, on
// side 1 it starts at its right edge; its top is the arrow's middle less half the text, truncated.
TEST_F(WidgetScene, ThreeWayLabelBesideTheArrow)
{
    struct Case {
        std::vector<int> cabinets;
        int side;
        int state;
        const char* label;
    };
    const std::vector<Case> cases = {
        {{4}, 0, 0, " Cab.:5 "}, {{2, 3}, 1, 1, " Cab.:3 & 4 "}, {{9, 8}, 0, 1, " Cab.:10 & 9 "}, {{}, 0, 0, ""}};
    for (const Case& c : cases) {
        Amplifier a;
        a.groupParity = c.state;
        if (!c.cabinets.empty())
            a.firstLoad = lf(c.cabinets[0]);
        if (c.cabinets.size() > 1)
            a.secondLoad = lf(c.cabinets[1]);
        Q4NCAmplifierWdg w;
        bitmap->Canvas->Brush->Color = clWhite;
        const auto ops = draw(w, &a, c.side, true);
        const auto arrows = copiesOfWidth(ops, 11);
        ASSERT_EQ(arrows.size(), 1u) << c.label;
        const int ax = c.side == 0 ? 150 - 11 : 150 + 101;
        EXPECT_EQ(arrows[0].points[0], TPoint(ax, 40));
        std::vector<CanvasOp> labels;
        for (const CanvasOp& t : ofKind(ops, CanvasOp::TextOut))
            if (t.points[0].X < 150 || t.points[0].X >= 251)
                labels.push_back(t);
        if (std::string(c.label).empty()) {
            EXPECT_TRUE(labels.empty());
            continue;
        }
        ASSERT_EQ(labels.size(), 1u) << c.label;
        EXPECT_EQ(labels[0].text, c.label);
        const int w0 = bitmap->Canvas->TextWidth(c.label);
        const int h = bitmap->Canvas->TextHeight(c.label);
        EXPECT_EQ(labels[0].points[0].X, c.side == 0 ? ax - w0 : ax + 11) << c.label;
        EXPECT_EQ(labels[0].points[0].Y, static_cast<int>(40 + 18.0 - h * 0.5)) << c.label;
        EXPECT_EQ(labels[0].brushColor, c.state == 0 ? clRed : clSkyBlue);
        EXPECT_EQ(bitmap->Canvas->Brush->Color, clWhite) << "the brush is restored";
    }
}

// A font with a 13-pixel cell puts a label 11 pixels below the top, not 12: the half pixel is
// cut off; a label 18 pixels down or rounded to 12 would stand off the arrow's middle.
TEST_F(WidgetScene, LabelTopIsTruncated)
{
    bitmap->Canvas->Font->SetHeight(-12);
    ASSERT_EQ(bitmap->Canvas->TextHeight("H"), 13);
    Amplifier a;
    a.firstLoad = lf(0);
    Q4NCAmplifierWdg w;
    const auto ops = draw(w, &a, 1, true, 100, 7);
    const auto texts = ofKind(ops, CanvasOp::TextOut);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().points[0].Y, 7 + 11);
    // With a negative top the whole is truncated toward zero, as a float: -20 + 11.5 gives -8.
    const auto up = ofKind(draw(w, &a, 1, true, 100, -20), CanvasOp::TextOut);
    EXPECT_EQ(up.back().points[0].Y, -8);
}

// Two-way labels: the first and the last connected cabinet; the brush of state 2 keeps the canvas's.
TEST_F(WidgetScene, TwoWayLabelFirstToLast)
{
    struct Case {
        std::vector<int> cabinets;
        const char* label;
    };
    const std::vector<Case> cases = {
        {{6}, " Cab.:7 "}, {{2, 3}, " Cab.:3  to 4 "}, {{0, 1, 2, 3}, " Cab.:1  to 4 "}, {{0, 1, 2}, " Cab.:1  to 3 "}};
    for (const Case& c : cases) {
        Amplifier a;
        a.groupParity = 2;
        AcousticalSourceInput** outs[4] = {&a.firstLoad, &a.secondLoad, &a.thirdLoad, &a.fourthLoad};
        for (std::size_t i = 0; i < c.cabinets.size(); ++i)
            *outs[i] = lf(c.cabinets[i], "Q4NM");
        Q4NMAmplifierWdg w;
        bitmap->Canvas->Brush->Color = clWhite;
        const auto rects = ofKind(draw(w, &a, 0, true), CanvasOp::TextRect);
        ASSERT_EQ(rects.size(), 2u) << c.label;
        EXPECT_EQ(rects[0].text, "");
        EXPECT_EQ(rects[1].text, c.label);
        const int width = bitmap->Canvas->TextWidth(c.label);
        const int h = bitmap->Canvas->TextHeight(c.label);
        const int top = static_cast<int>(40 + 18.0 - h * 0.5);
        EXPECT_EQ(rects[1].points[0], TPoint(139 - width, top));
        EXPECT_EQ(rects[1].points[1], TPoint(139, top + h));
        EXPECT_EQ(rects[1].brushColor, clWhite);
    }
}

// A widget reads only the sections of its family's class: a Q4NM widget finds nothing on a Q4NC
// cabinet, rather than naming a cabinet of a configuration it does not draw.
TEST_F(WidgetScene, SectionsOfAnotherClassAreNotRead)
{
    Amplifier a;
    a.firstLoad = lf(3, "Q4NC");
    Q4NMAmplifierWdg m;
    EXPECT_EQ(m.sectionLine(), "");
    EXPECT_EQ(m.cabinetLine(), "");
    Q4NCAmplifierWdg c;
    c.setProps(&a, 0, true);
    EXPECT_EQ(c.cabinetLine(), " Cab.:4 ");
}

// A missing picture draws nothing in its place and no text is lost for it.
TEST_F(WidgetScene, MissingGlyphDrawsNothingThere)
{
    TBitmap* keep = amplifierGlyphs->redAmpLeft;
    amplifierGlyphs->redAmpLeft = nullptr;
    Amplifier a;
    a.channel = q4nc->controllers[0]->channels[0];
    Q4NCAmplifierWdg w;
    const auto ops = draw(w, &a, 0, true);
    amplifierGlyphs->redAmpLeft = keep;
    ASSERT_EQ(ofKind(ops, CanvasOp::Draw).size(), 1u);
    EXPECT_EQ(ofKind(ops, CanvasOp::Draw)[0].bitmap, amplifierGlyphs->redArrowLeft);
    EXPECT_EQ(ofKind(ops, CanvasOp::TextOut).front().text, " Ct: 1  Ch: 1");
}

} // namespace
