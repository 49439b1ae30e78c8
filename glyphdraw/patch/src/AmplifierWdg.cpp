#include <glyphdraw/AmplifierWdg.h>

#include <glyphdraw/AmplifierGlyphs.h>

#include <canvas/TBitmap.h>
#include <canvas/TCanvas.h>

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>
#include <modelcore/Q4NMDMixedArrayPatchConf.h>
#include <modelcore/Section.h>
#include <modelcore/SectionedCabinet.h>
#include <modelcore/SpeakerGroup.h>

#include <algorithm>

namespace {

// Amplifier glyphs are this size; the arrows fall back to theirs when a picture is missing.
constexpr int ampWidth = 101;
constexpr int arrowWidth = 11;
constexpr int arrowHeight = 36;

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
    glyph = nullptr;
    arrowGlyph = nullptr;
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
    return " Ct: " + std::to_string(ch.controller->index + 1) + "  " + "Ch: " + std::to_string(ch.channelIndex + 1);
}

std::string AmplifierWdg::sectionLine()
{
    Section* s = boAmplifier != nullptr ? sectionOf(boAmplifier->firstLoad) : nullptr;
    return s != nullptr ? " " + s->name + " " : std::string();
}

std::string AmplifierWdg::groupLine() { return {}; }

void AmplifierWdg::drawInOutStrings()
{
    TCanvas* canvas = deBitmap->Canvas;
    const std::string first = inputLine();
    const std::string second = sectionLine();
    if (!first.empty())
        canvas->TextOut(xDE2Canv(22), yDE2Canv(3), first);
    if (!second.empty())
        canvas->TextOut(xDE2Canv(22), yDE2Canv(17), second);
}

int AmplifierWdg::cabinetNumber(AcousticalSourceInput* output)
{
    Section* s = sectionOf(output);
    return s != nullptr && s->cabinet != nullptr ? s->cabinet->getCabinetIndex() + 1 : 0;
}

int AmplifierWdg::arrowX() const
{
    if (side == 0)
        return deLeft - widthOf(arrowGlyph, arrowWidth);
    const AmplifierGlyphs* g = amplifierGlyphs;
    return deLeft + widthOf(g != nullptr ? g->redAmpRight : nullptr, ampWidth);
}

std::string ThreeWayAmplifierWdg::cabinetLine()
{
    if (boAmplifier == nullptr)
        return {};
    std::string label;
    if (const int n = cabinetNumber(boAmplifier->firstLoad))
        label += " Cab.:" + std::to_string(n) + " ";
    if (const int n = cabinetNumber(boAmplifier->secondLoad))
        label += "& " + std::to_string(n) + " ";
    return label;
}

void ThreeWayAmplifierWdg::drawOutLabel()
{
    TCanvas* canvas = deBitmap->Canvas;
    const TColor saved = canvas->Brush->Color;
    const std::string label = cabinetLine();
    labelBrush(canvas, boAmplifier->groupParity);
    const int w = canvas->TextWidth(label);
    const int h = canvas->TextHeight(label);
    const int ax = arrowX();
    const int aw = widthOf(arrowGlyph, arrowWidth);
    const int x = side == 0 ? ax - w : ax + aw;
    const int y = centredTop(getDETop(), heightOf(arrowGlyph, arrowHeight), h);
    canvas->Draw(ax, getDETop(), arrowGlyph);
    if (!label.empty())
        canvas->TextOut(x, y, label);
    canvas->Brush->Color = saved;
}

std::string TwoWayAmplifierWdg::cabinetLine()
{
    if (boAmplifier == nullptr)
        return {};
    std::string label;
    if (const int n = cabinetNumber(boAmplifier->firstLoad))
        label += " Cab.:" + std::to_string(n) + " ";
    if (cabinetNumber(boAmplifier->secondLoad) != 0) {
        AcousticalSourceInput* last = boAmplifier->secondLoad;
        if (cabinetNumber(boAmplifier->thirdLoad) != 0)
            last = cabinetNumber(boAmplifier->fourthLoad) != 0 ? boAmplifier->fourthLoad : boAmplifier->thirdLoad;
        label += " to " + std::to_string(cabinetNumber(last)) + " ";
    }
    return label;
}

void TwoWayAmplifierWdg::drawOutLabel()
{
    TCanvas* canvas = deBitmap->Canvas;
    const TColor saved = canvas->Brush->Color;
    const std::string group = groupLine();
    const std::string cabinets = cabinetLine();
    labelBrush(canvas, boAmplifier->groupParity);
    const int w = std::max(canvas->TextWidth(group), canvas->TextWidth(cabinets));
    const int h = canvas->TextHeight(cabinets);
    const int blockHeight = group.empty() ? h : 2 * h;
    const int ax = arrowX();
    const int aw = widthOf(arrowGlyph, arrowWidth);
    const int x = side == 0 ? ax - w : ax + aw;
    const int y1 = centredTop(getDETop(), heightOf(arrowGlyph, arrowHeight), blockHeight);
    const int y2 = group.empty() ? y1 : y1 + h;
    canvas->Draw(ax, getDETop(), arrowGlyph);
    canvas->TextRect(TRect(x, y1, x + w, y1 + blockHeight), x, y1, group);
    canvas->TextRect(TRect(x, y2, x + w, y1 + blockHeight), x, y2, cabinets);
    canvas->Brush->Color = saved;
}

std::string Q4NMDMixedAmplifierWdg::groupLine()
{
    if (boAmplifier == nullptr || boAmplifier->channel == nullptr || boAmplifier->channel->controller == nullptr)
        return {};
    Section* s = sectionOf(boAmplifier->firstLoad);
    if (s == nullptr || s->cabinet == nullptr)
        return {};
    const auto* conf = dynamic_cast<const Q4NMDMixedArrayPatchConf*>(boAmplifier->channel->controller->patchConf);
    if (conf == nullptr || conf->secondSpeakerGroup == nullptr)
        return {};
    Entity* frame = s->cabinet->parent;
    auto* group = frame != nullptr ? dynamic_cast<SpeakerGroup*>(frame->parent) : nullptr;
    return group != nullptr ? " " + group->getName() : std::string();
}

namespace {

template <class S>
Section* as(AcousticalSourceInput* output)
{
    return dynamic_cast<S*>(output);
}

} // namespace

Section* Q4NCAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Section>(o); }
Section* Q4NAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Q4NSection>(o); }
Section* Q4NDAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Q4NDSection>(o); }
Section* Q4NDMixedAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Section>(o); }
Section* Q4NBAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Q4NBSection>(o); }
Section* Q4NBDMixedAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Section>(o); }
Section* Q4NMAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Q4NMSection>(o); }
Section* Q4NMDAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Q4NMDSection>(o); }
Section* Q4NMDMixedAmplifierWdg::sectionOf(AcousticalSourceInput* o) { return as<Section>(o); }
