/*
 * Draws one amplifier slot: drawDE first picks the pictures from the shared glyph set, then draws
 * the glyph, the two panel lines and, when an arrow picture was chosen, the arrow with its cabinet
 * label. The base class holds what the slots have in common, while the three-way and two-way
 * classes word and place the label. The concrete classes at the end decide through sectionOf which
 * outputs count as connected, and every section name and cabinet number rests on that. Measuring
 * and drawing share arrowX and labelBox, so a change to either moves both alike.
 */
#include <glyphdraw/AmplifierWdg.h>

#include <glyphdraw/AmplifierGlyphs.h>

#include <canvas/TBitmap.h>
#include <canvas/TCanvas.h>
#include <canvas/TextFit.h>

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>
#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>
#include <modelcore/Section.h>
#include <modelcore/SectionedCabinet.h>
#include <modelcore/SpeakerGroup.h>

#include <algorithm>

namespace {

// Amplifier glyphs are this size; the arrows fall back to theirs when a picture is missing.
constexpr int ampWidth = 101;
constexpr int ampHeight = 37;
constexpr int arrowWidth = 11;
constexpr int arrowHeight = 36;

// The panel's two rows take their lines from x 22 to its right outline at x 80, each 13 pixels
// high above its divider (y 16) or its bottom outline (y 30); the connectors' In and out labels
// stand beyond.
constexpr int panelTextX = 22;
constexpr int panelTextWidth = 80 - panelTextX;
constexpr int panelRowHeight = 13;
// Smaller than this a panel line is no longer read; a line would rather be cut.
constexpr int smallestPanelFont = 6;

// The fallbacks keep positions and boxes the same when a picture is null.
int widthOf(const TBitmap* b, int fallback) { return b != nullptr ? b->Width() : fallback; }
int heightOf(const TBitmap* b, int fallback) { return b != nullptr ? b->Height() : fallback; }

// The label's brush by the amplifier's state; other states keep the brush.
void labelBrush(TCanvas* canvas, int state)
{
    if (state == 0)
        canvas->Brush->Color = clRed;
    else if (state == 1)
        canvas->Brush->Color = clSkyBlue;
}

// A block of text centred on the arrow's height; truncated toward zero as a whole.
int centredTop(int top, int arrow, int block) { return static_cast<int>(top + arrow * 0.5 - block * 0.5); }

// A panel line whole in its row: a face too wide for it is drawn a little smaller, so that the
// controller and channel numbers stay readable and keep off the connector labels; the canvas font
// is left as it was.
void panelText(TCanvas* canvas, int x, int y, const std::string& text)
{
    const int kept = canvas->Font->Height();
    // The font height may be negative, so the loop shrinks its magnitude and puts the sign back:
    // from -15 it tries -14, -13 and so on, down to -6 at the least. A font already at 6 or
    // smaller is not changed.
    const int sign = kept < 0 ? -1 : 1;
    int size = kept * sign;
    auto fits = [&] {
        return canvas->TextWidth(text) <= panelTextWidth && canvas->TextHeight(text) <= panelRowHeight;
    };
    while (!fits() && size > smallestPanelFont)
        canvas->Font->SetHeight(sign * --size);
    canvas->TextOut(x, y, fittedText(*canvas, text, panelTextWidth));
    // Without this the second panel line and the label would start from the shrunken font.
    canvas->Font->SetHeight(kept);
}

TRect united(const TRect& a, const TRect& b)
{
    return TRect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom));
}

} // namespace

AmplifierWdg::~AmplifierWdg() = default;

void AmplifierWdg::setProps(Amplifier* amplifier, int s, bool arrow)
{
    boAmplifier = amplifier;
    side = s;
    hasArrow = arrow;
}

void AmplifierWdg::loadGlyph()
{
    // Cleared before any return, so a widget reused for another slot never keeps the previous
    // slot's pictures.
    glyph = nullptr;
    arrowGlyph = nullptr;
    // Set ahead of the glyph set test: the texts are still written when there are no pictures.
    drawTexts = boAmplifier != nullptr;
    const AmplifierGlyphs* g = amplifierGlyphs;
    if (g == nullptr)
        return;
    const bool right = side == 1;
    if (boAmplifier == nullptr) {
        glyph = right ? g->whiteAmpRight : g->whiteAmpLeft;
        return;
    }
    const int state = boAmplifier->groupParity;
    // From here on state is 0 to 2 and side is 0 or 1, so the default case below means state 2.
    // The return leaves the arrow null.
    if ((side != 0 && side != 1) || state < 0 || state > 2) {
        glyph = g->whiteAmpLeft;
        return;
    }
    switch (state) {
    case 0:
        glyph = right ? g->redAmpRight : g->redAmpLeft;
        break;
    case 1:
        glyph = right ? g->yellowAmpRight : g->yellowAmpLeft;
        break;
    default:
        glyph = right ? g->whiteAmpRight : g->whiteAmpLeft;
        break;
    }
    // Reached only with an amplifier, so a non-null arrowGlyph implies a non-null boAmplifier;
    // drawOutLabel relies on this when it reads groupParity. States 1 and 2 share the sky-blue
    // arrow.
    if (hasArrow) {
        if (state == 0)
            arrowGlyph = right ? g->redArrowRight : g->redArrowLeft;
        else
            arrowGlyph = right ? g->yellowArrowRight : g->yellowArrowLeft;
    }
}

void AmplifierWdg::drawDE()
{
    if (deBitmap == nullptr)
        return;
    // Chosen anew at each drawing, because the amplifier's state, side or arrow flag may have
    // changed since the last one.
    loadGlyph();
    if (glyph != nullptr)
        deBitmap->Canvas->Draw(xDE2Canv(0), yDE2Canv(0), glyph);
    if (drawTexts)
        drawInOutStrings();
    if (arrowGlyph != nullptr)
        drawOutLabel();
}

std::string AmplifierWdg::inputLine()
{
    if (boAmplifier == nullptr || boAmplifier->channel == nullptr || boAmplifier->channel->controller == nullptr)
        return {};
    const Channel& ch = *boAmplifier->channel;
    // Both indices count from 0 and are shown from 1: controller index 0 with channelIndex 3 gives
    // " Ct: 1  Ch: 4".
    return " Ct: " + std::to_string(ch.controller->index + 1) + "  " + "Ch: " + std::to_string(ch.channelIndex + 1);
}

std::string AmplifierWdg::sectionLine()
{
    // Only the first output names the section, even when the amplifier feeds several.
    Section* s = boAmplifier != nullptr ? sectionOf(boAmplifier->firstLoad) : nullptr;
    return s != nullptr ? " " + s->name + " " : std::string();
}

std::string AmplifierWdg::groupLine() { return {}; }

void AmplifierWdg::drawInOutStrings()
{
    TCanvas* canvas = deBitmap->Canvas;
    const std::string first = inputLine();
    const std::string second = sectionLine();
    // Rows start at y 3 and 17; with 13 pixels each they end at 16 and 30, on the divider and the
    // bottom outline.
    if (!first.empty())
        panelText(canvas, xDE2Canv(panelTextX), yDE2Canv(3), first);
    if (!second.empty())
        panelText(canvas, xDE2Canv(panelTextX), yDE2Canv(17), second);
}

TRect AmplifierWdg::drawnBox()
{
    // The box depends on the current pictures, so it must not use those left from an earlier slot.
    loadGlyph();
    TRect box(deLeft, deTop, deLeft + widthOf(glyph, ampWidth), deTop + heightOf(glyph, ampHeight));
    // Measuring the label needs a canvas, so without a bitmap the box is the glyph alone, even if
    // an arrow was chosen.
    if (arrowGlyph == nullptr || deBitmap == nullptr)
        return box;
    const int ax = arrowX();
    box = united(box, TRect(ax, deTop, ax + widthOf(arrowGlyph, arrowWidth), deTop + heightOf(arrowGlyph, arrowHeight)));
    const TRect label = labelBox();
    return label.Width() > 0 ? united(box, label) : box;
}

int AmplifierWdg::cabinetNumber(AcousticalSourceInput* output)
{
    Section* s = sectionOf(output);
    // Cabinet indices count from 0, so adding 1 leaves 0 free to mean no cabinet; the label code
    // uses the result directly as a condition.
    return s != nullptr && s->cabinet != nullptr ? s->cabinet->getCabinetIndex() + 1 : 0;
}

int AmplifierWdg::arrowX() const
{
    // With deLeft 200 and pictures of the usual size, the arrow stands at 189 for side 0 and at
    // 301 for side 1.
    if (side == 0)
        return deLeft - widthOf(arrowGlyph, arrowWidth);
    const AmplifierGlyphs* g = amplifierGlyphs;
    // Takes the red glyph's width whatever the state, so right-hand arrows line up in one column.
    return deLeft + widthOf(g != nullptr ? g->redAmpRight : nullptr, ampWidth);
}

std::string ThreeWayAmplifierWdg::cabinetLine()
{
    if (boAmplifier == nullptr)
        return {};
    std::string label;
    // Cabinets 3 and 4 give " Cab.:3 & 4 ". An unconnected output adds nothing, so the label can
    // be empty.
    if (const int n = cabinetNumber(boAmplifier->firstLoad))
        label += " Cab.:" + std::to_string(n) + " ";
    if (const int n = cabinetNumber(boAmplifier->secondLoad))
        label += "& " + std::to_string(n) + " ";
    return label;
}

TRect ThreeWayAmplifierWdg::labelBox()
{
    TCanvas* canvas = deBitmap->Canvas;
    const std::string label = cabinetLine();
    const int w = canvas->TextWidth(label);
    const int h = canvas->TextHeight(label);
    // The label touches the arrow's outer edge. With the arrow at 189 and a text 60 wide, side 0
    // spans 129 to 189; with the arrow at 301, side 1 starts at 312.
    const int x = side == 0 ? arrowX() - w : arrowX() + widthOf(arrowGlyph, arrowWidth);
    // For a top of 50, an arrow 36 high and a text 14 high this gives 50 + 18 - 7 = 61.
    const int y = centredTop(getDETop(), heightOf(arrowGlyph, arrowHeight), h);
    return TRect(x, y, x + w, y + h);
}

void ThreeWayAmplifierWdg::drawOutLabel()
{
    TCanvas* canvas = deBitmap->Canvas;
    // The canvas is shared with whatever else draws on the bitmap, so the brush colour is put back
    // at the end.
    const TColor saved = canvas->Brush->Color;
    const std::string label = cabinetLine();
    labelBrush(canvas, boAmplifier->groupParity);
    const TRect box = labelBox();
    canvas->Draw(arrowX(), getDETop(), arrowGlyph);
    if (!label.empty())
        canvas->TextOut(box.Left, box.Top, label);
    canvas->Brush->Color = saved;
}

std::string TwoWayAmplifierWdg::cabinetLine()
{
    if (boAmplifier == nullptr)
        return {};
    std::string label;
    if (const int n = cabinetNumber(boAmplifier->firstLoad))
        label += " Cab.:" + std::to_string(n) + " ";
    // The range ends at the last output connected without a gap: the fourth counts only if the
    // third is connected too. Cabinets 5, 6 and 7 with no fourth give " Cab.:5  to 7 ".
    if (cabinetNumber(boAmplifier->secondLoad) != 0) {
        AcousticalSourceInput* last = boAmplifier->secondLoad;
        if (cabinetNumber(boAmplifier->thirdLoad) != 0)
            last = cabinetNumber(boAmplifier->fourthLoad) != 0 ? boAmplifier->fourthLoad : boAmplifier->thirdLoad;
        label += " to " + std::to_string(cabinetNumber(last)) + " ";
    }
    return label;
}

TRect TwoWayAmplifierWdg::labelBox()
{
    TCanvas* canvas = deBitmap->Canvas;
    const std::string group = groupLine();
    const std::string cabinets = cabinetLine();
    // Both lines share one box, so it takes the wider of the two.
    const int w = std::max(canvas->TextWidth(group), canvas->TextWidth(cabinets));
    const int h = canvas->TextHeight(cabinets);
    const int blockHeight = group.empty() ? h : 2 * h;
    const int x = side == 0 ? arrowX() - w : arrowX() + widthOf(arrowGlyph, arrowWidth);
    const int y1 = centredTop(getDETop(), heightOf(arrowGlyph, arrowHeight), blockHeight);
    return TRect(x, y1, x + w, y1 + blockHeight);
}

void TwoWayAmplifierWdg::drawOutLabel()
{
    TCanvas* canvas = deBitmap->Canvas;
    const TColor saved = canvas->Brush->Color;
    const std::string group = groupLine();
    const std::string cabinets = cabinetLine();
    labelBrush(canvas, boAmplifier->groupParity);
    const TRect block = labelBox();
    // Without a group line the cabinets take the top of the block; otherwise they stand one line
    // lower, matching the height labelBox reserved.
    const int y2 = group.empty() ? block.Top : block.Top + canvas->TextHeight(cabinets);
    canvas->Draw(arrowX(), getDETop(), arrowGlyph);
    canvas->TextRect(block, block.Left, block.Top, group);
    canvas->TextRect(TRect(block.Left, y2, block.Right, block.Bottom), block.Left, y2, cabinets);
    canvas->Brush->Color = saved;
}

std::string Q4NMDMixedAmplifierWdg::groupLine()
{
    if (boAmplifier == nullptr || boAmplifier->channel == nullptr || boAmplifier->channel->controller == nullptr)
        return {};
    Section* s = sectionOf(boAmplifier->firstLoad);
    if (s == nullptr || s->cabinet == nullptr)
        return {};
    // The array's and the stack's configuration alike: the line tells a pair's two groups apart.
    const PatchConf* conf = boAmplifier->channel->controller->patchConf;
    // With a single speaker group there is nothing to tell apart, so the line stays empty and the
    // label keeps one row.
    if (conf == nullptr || conf->getSecondSpeakerGroup() == nullptr)
        return {};
    // The group is two levels above the cabinet. A missing parent, or one of another class, gives
    // no line.
    Entity* frame = s->cabinet->parent;
    auto* group = frame != nullptr ? dynamic_cast<SpeakerGroup*>(frame->parent) : nullptr;
    return group != nullptr ? " " + group->getName() : std::string();
}

namespace {

// The cast gives null for a null output and for one of another class, which callers treat as not
// connected.
template <class S>
Section* as(AcousticalSourceInput* output)
{
    return dynamic_cast<S*>(output);
}

} // namespace

// Casting to Section accepts sections of every derived class, as the mixed widgets do; the others
// take only their own family's section, so an output of another family shows neither name nor
// number.
Section* Q4NCAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Section>(o); }
Section* Q4NAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Q4NSection>(o); }
Section* Q4NDAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Q4NDSection>(o); }
Section* Q4NDMixedAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Section>(o); }
Section* Q4NBAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Q4NBSection>(o); }
Section* Q4NBDMixedAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Section>(o); }
Section* Q4NMAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Q4NMSection>(o); }
Section* Q4NMDAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Q4NMDSection>(o); }
Section* Q4NMDMixedAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Section>(o); }
