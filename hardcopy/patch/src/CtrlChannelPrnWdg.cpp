/*
 * Prints one controller channel: its texts, five filter blocks and a disc coloured by the section
 * it feeds. setBoChannel copies the texts and derives the section, measure() sets the sizes, and
 * draw() uses both. measure() therefore has to run before draw(), and again when the target's font
 * changes, because the filter heights and the disc's place come from it.
 */
#include <hardcopy/CtrlChannelPrnWdg.h>

#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>

#include <canvas/TBitmap.h>

#include <vector>

namespace {

const std::string titlePrefix = "Channel ";
const std::string enabledText = "Enabled";
const std::string disabledText = "Disabled";
const std::string gainLabel = "Gain:";
const std::string gainTrimLabel = "Gain trim:";

} // namespace

CtrlChannelPrnWdg::CtrlChannelPrnWdg(const CtrlChannelType& type) : type(type) {}

CtrlChannelPrnWdg::~CtrlChannelPrnWdg() = default;

TColor CtrlChannelPrnWdg::discColour(int section) const
{
    // The last test keeps the index inside the three colours whatever sectionTypes says. For a
    // two-way type section 1 is red, while 2 and -1 are white.
    if (section < 0 || section >= type.sectionTypes || section >= 3)
        return clWhite;
    return type.discColours[section];
}

void CtrlChannelPrnWdg::setChannelNo(unsigned char n)
{
    numberText = std::string(1, static_cast<char>('0' + n));
}

void CtrlChannelPrnWdg::setBoChannel(Channel* channel)
{
    // A null channel leaves the earlier texts and section as they were.
    if (!channel)
        return;
    enabled = channel->enabled;
    gainText = hardcopy::ctrlDbText(channel->gain);
    gainTrimText = hardcopy::ctrlDbText(channel->gainTrim);
    // With fewer than five filters in the list, the remaining blocks keep what they held before.
    for (int i = 0; i < 5 && i < static_cast<int>(channel->psFilterList.size()); ++i)
        filterWdgs[i].setBoFilter(channel->psFilterList[i]);

    // Reset first, so that each early return below means "none or mixed" and not the previous
    // channel's section.
    sectionType = -1;
    const Controller* controller = channel->controller;
    PatchConf* conf = controller ? controller->patchConf : nullptr;
    if (!conf)
        return;
    // The channel is known by its controller and channel index, as the connections name it.
    std::vector<int> found;
    const int groups = conf->getAmpsModsGrpsNo();
    for (int g = 0; g < groups; ++g)
        for (int t = 0; t < type.sectionTypes; ++t) {
            // Set anew for each query, so that no answer carries over from the one before.
            int c = -1, k = -1;
            conf->getChannel2AmpConnection(c, k, g, t);
            if (c == controller->index && k == channel->channelIndex)
                found.push_back(t);
        }
    if (found.empty())
        return;
    // Comparing neighbours is enough to find a difference: sections 0, 0, 0 give 0, while 0, 2
    // leave -1 and a white disc.
    for (std::size_t i = 1; i < found.size(); ++i)
        if (found[i] != found[i - 1])
            return;
    sectionType = found.front();
}

void CtrlChannelPrnWdg::measure()
{
    if (!targetBitmap)
        return;
    TCanvas* canvas = targetBitmap->Canvas;
    layOutRows(*canvas, "PlGain tirm: ", " PlGain tirm: -30 ");
    titleX = frameGap(*canvas);
    int w = canvas->TextWidth(" PlGain tirm: -30.00");
    height = 5 * rowHeight;
    // w never shrinks: a wider filter raises it, a narrower one is widened to it. As the filters
    // measure the same samples, the first settles the width for all five.
    for (CtrlPSFilterPrnWdg& filter : filterWdgs) {
        filter.targetBitmap = targetBitmap;
        filter.measure();
        height += filter.getHeight();
        if (filter.getWidth() > w)
            w = filter.getWidth();
        if (filter.getWidth() < w)
            filter.setWidth(w);
    }
    width = w;
}

void CtrlChannelPrnWdg::draw()
{
    if (!targetBitmap)
        return;
    title = titlePrefix + numberText;
    rows.resize(3);
    rows[0] = {enabled ? enabledText : disabledText, ""};
    rows[1] = {gainLabel, gainText};
    rows[2] = {gainTrimLabel, gainTrimText};
    PrintingWdgBase::draw();
    drawFrame();

    TCanvas* canvas = targetBitmap->Canvas;
    // The filters start below five text lines: the title, three rows and a spare one.
    int y = 5 * canvas->TextHeight(" PlGain tirm: -30 ");
    for (int i = 0; i < 5; ++i) {
        CtrlPSFilterPrnWdg& filter = filterWdgs[i];
        filter.setLeft(xWdg2Canv(0));
        filter.setTop(yWdg2Canv(y));
        filter.setFilterNo(i + 1);
        filter.draw();
        y += filter.getHeight();
    }

    // The disc keeps clear of the frame, whose right line the next channel's title stands by.
    const int h = rowHeight;
    const int gap = frameGap(*canvas);
    // A square one row high in the top right corner: with width 200, gap 4 and rowHeight 16 it
    // spans 180 to 196 across and 4 to 20 down, in block coordinates.
    const TRect disc(xWdg2Canv(width - gap - h), yWdg2Canv(gap), xWdg2Canv(width - gap), yWdg2Canv(gap + h));
    const TColor pen = canvas->Pen->Color;
    const TColor brush = canvas->Brush->Color;
    // With the outline white too, a white disc leaves no mark on a white page.
    canvas->Pen->Color = clWhite;
    canvas->Brush->Color = discColour(sectionType);
    canvas->Ellipse(disc);
    canvas->Pen->Color = pen;
    canvas->Brush->Color = brush;
}
